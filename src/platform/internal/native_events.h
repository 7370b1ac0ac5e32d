// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the window system's own events, which Qt passes to native event filters first.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>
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

// The sequence number of the program's last request the server had carried out when it sent the
// X11 event: the one that brought the event about, when the program's own request did. Nothing for
// every other event, and for the one X11 event that carries none.
std::optional<std::uint16_t> NativeRequestSequence(const QByteArray& eventType,
                                                   const void* message);
// The X11 window that an event reports mapped, or nothing for every other event.
std::optional<WId> NativeWindowMapped(const QByteArray& eventType, const void* message);
// The X11 window that an event reports unmapped or moved or resized by the server, or nothing for
// every other event.
std::optional<WId> NativeWindowUnmappedOrReconfigured(const QByteArray& eventType,
                                                      const void* message);

struct NativeExposure {
  WId window;
  QRect area;  // in the window's device pixels
  bool last;   // of the parts one change uncovered
};
// A part of an X11 window that the server reports uncovered, or nothing for every other event.
std::optional<NativeExposure> NativeWindowExposed(const QByteArray& eventType, const void* message);

}  // namespace platform
