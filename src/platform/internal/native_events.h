// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the window system's own events, which Qt passes to native event filters first.

#include <QByteArray>
#include <QPoint>
#include <QWidget>
#include <optional>

namespace platform {

// The X11 window that an event reports destroyed, or nothing for every other event.
std::optional<WId> DestroyedNativeWindow(const QByteArray& eventType, const void* message);
// Whether an event is the window manager's request to close the X11 window given, as its close
// box, a pager or wmctrl -c sends it (WM_DELETE_WINDOW).
bool AsksToCloseNativeWindow(const QByteArray& eventType, const void* message, WId window);
// The X11 window whose property an event reports changed, or nothing for every other event.
std::optional<WId> NativeWindowWithChangedProperty(const QByteArray& eventType,
                                                   const void* message);

struct NativePlace {
  WId window;
  QPoint corner;  // of the client area, in the root window's device pixels
};
// Where a window manager tells a client its window now stands, after moving it: the X11 window
// and its place on the screen; nothing for every other event. The server's own reports count from
// the frame, which only the window manager knows.
std::optional<NativePlace> NativeWindowPlaced(const QByteArray& eventType, const void* message);

}  // namespace platform
