// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/native_events.h"

#include <xcb/xcb.h>

#include <cstdint>

namespace platform {

namespace {

// The top bit of an event's type marks one sent by another client.
constexpr std::uint8_t SentByClient = 0x80;

bool IsX11Event(const QByteArray& eventType, const void* message, std::uint8_t type) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  return (event->response_type & ~SentByClient) == type;
}

}  // namespace

std::optional<WId> DestroyedNativeWindow(const QByteArray& eventType, const void* message) {
  if (!IsX11Event(eventType, message, XCB_DESTROY_NOTIFY)) return std::nullopt;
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
  if (!(event->response_type & SentByClient)) return std::nullopt;
  return NativePlace{event->window, QPoint(event->x, event->y)};
}

std::optional<std::uint16_t> NativeRequestSequence(const QByteArray& eventType,
                                                   const void* message) {
  if (eventType != "xcb_generic_event_t") return std::nullopt;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~SentByClient) == XCB_KEYMAP_NOTIFY) return std::nullopt;
  return event->sequence;
}

std::optional<WId> NativeWindowMapped(const QByteArray& eventType, const void* message) {
  if (!IsX11Event(eventType, message, XCB_MAP_NOTIFY)) return std::nullopt;
  return static_cast<const xcb_map_notify_event_t*>(message)->window;
}

std::optional<WId> NativeWindowUnmappedOrReconfigured(const QByteArray& eventType,
                                                      const void* message) {
  if (IsX11Event(eventType, message, XCB_UNMAP_NOTIFY))
    return static_cast<const xcb_unmap_notify_event_t*>(message)->window;
  if (IsX11Event(eventType, message, XCB_CONFIGURE_NOTIFY)) {
    const auto* event = static_cast<const xcb_configure_notify_event_t*>(message);
    if (!(event->response_type & SentByClient)) return event->window;
  }
  return std::nullopt;
}

std::optional<NativeExposure> NativeWindowExposed(const QByteArray& eventType,
                                                  const void* message) {
  if (!IsX11Event(eventType, message, XCB_EXPOSE)) return std::nullopt;
  const auto* event = static_cast<const xcb_expose_event_t*>(message);
  return NativeExposure{event->window, QRect(event->x, event->y, event->width, event->height),
                        event->count == 0};
}

}  // namespace platform
