// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the window system's own events, which Qt passes to native event filters first.

#include <QByteArray>
#include <QWidget>
#include <optional>

namespace platform {

// The X11 window that an event reports destroyed, or nothing for every other event.
std::optional<WId> DestroyedNativeWindow(const QByteArray& eventType, const void* message);
// The X11 window whose property an event reports changed, or nothing for every other event.
std::optional<WId> NativeWindowWithChangedProperty(const QByteArray& eventType,
                                                   const void* message);

}  // namespace platform
