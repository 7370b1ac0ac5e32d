// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/native_events.h"

#include <xcb/xcb.h>

#include <cstdint>

namespace platform {

namespace {

// The top bit of an event's type marks one sent by another client.
constexpr std::uint8_t SentByClient = 0x80;

// The name is tested first because only under it does message point to an xcb event, which makes
// the cast valid. The sent-by-client bit is masked off, so type matches the server's own events
// and sent ones alike.
bool IsX11Event(const QByteArray& eventType, const void* message, std::uint8_t type) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  return (event->response_type & ~SentByClient) == type;
}

}  // namespace

std::optional<WId> DestroyedNativeWindow(const QByteArray& eventType, const void* message) {
  if (!IsX11Event(eventType, message, XCB_DESTROY_NOTIFY)) return std::nullopt;
  // The event field of this struct can name the parent that asked for the notice; window is the
  // one destroyed.
  return static_cast<const xcb_destroy_notify_event_t*>(message)->window;
}

std::optional<WId> NativeWindowWithChangedProperty(const QByteArray& eventType,
                                                   const void* message) {
  if (!IsX11Event(eventType, message, XCB_PROPERTY_NOTIFY)) return std::nullopt;
  return static_cast<const xcb_property_notify_event_t*>(message)->window;
}

std::optional<NativePlace> NativeWindowPlaced(const QByteArray& eventType, const void* message) {
  if (!IsX11Event(eventType, message, XCB_CONFIGURE_NOTIFY)) return std::nullopt;
  const auto* event = static_cast<const xcb_configure_notify_event_t*>(message);
  // IsX11Event lets both kinds through, so the bit is tested here: type 22 with it set, 0x96, goes
  // on, while a plain 22 gives nothing.
  if (!(event->response_type & SentByClient)) return std::nullopt;
  return NativePlace{event->window, QPoint(event->x, event->y)};
}

}  // namespace platform
