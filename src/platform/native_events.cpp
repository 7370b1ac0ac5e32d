// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/native_events.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// The top bit of an event's type marks one sent by another client.
constexpr std::uint8_t SentByClient = 0x80;

// Masks off the sent bit, so an event matches whether the server or another client sent it: a sent
// ConfigureNotify arrives as 22 + 128 = 150 and still compares equal to 22. The functions below
// cast the message to the event's own struct only after this returned true.
bool IsX11Event(const QByteArray& eventType, const void* message, std::uint8_t type) {
  // Must come before the cast: under another window system the message points to a different
  // structure.
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  return (event->response_type & ~SentByClient) == type;
}

// Waits for the server's answer, a full round trip. The 0 has the server create a name it does not
// know yet, so XCB_ATOM_NONE comes back only when the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  // xcb allocates the reply with malloc and leaves it to the caller to free.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

bool AsksToCloseNativeWindow(const QByteArray& eventType, const void* message, WId window) {
  if (!IsX11Event(eventType, message, XCB_CLIENT_MESSAGE)) return false;
  const auto* event = static_cast<const xcb_client_message_event_t*>(message);
  // Only format 32 lays the message's data out as the 32-bit values read below.
  if (event->window != window || event->format != 32) return false;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return false;
  // Asked of the server once, when the first message comes.
  static const xcb_atom_t protocols = Atom(x11->connection(), "WM_PROTOCOLS");
  static const xcb_atom_t deleteWindow = Atom(x11->connection(), "WM_DELETE_WINDOW");
  // The message's type says only that some window manager protocol is meant; the first data value
  // names which, so a ping or a focus offer is not taken for a close.
  return protocols != XCB_ATOM_NONE && event->type == protocols &&
         event->data.data32[0] == deleteWindow;
}

std::optional<WId> DestroyedNativeWindow(const QByteArray& eventType, const void* message) {
  if (!IsX11Event(eventType, message, XCB_DESTROY_NOTIFY)) return std::nullopt;
  // The window destroyed, which is not the event field's window when the notice went to its
  // parent.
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
  // The sent bit alone tells the two kinds of ConfigureNotify apart.
  // NativeWindowUnmappedOrReconfigured takes those without it, so no such event is reported by
  // both.
  if (!(event->response_type & SentByClient)) return std::nullopt;
  return NativePlace{event->window, QPoint(event->x, event->y)};
}

std::optional<std::uint16_t> NativeRequestSequence(const QByteArray& eventType,
                                                   const void* message) {
  if (eventType != "xcb_generic_event_t") return std::nullopt;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // A KeymapNotify has key states where other events have the sequence number, and they would be
  // read as one.
  if ((event->response_type & ~SentByClient) == XCB_KEYMAP_NOTIFY) return std::nullopt;
  // Only the low 16 bits of the request's number, so after 65535 it starts again at 0.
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
  // count is how many exposures of the same change still follow: three parts arrive with 2, 1 and
  // 0, and the last is the one with 0.
  return NativeExposure{event->window, QRect(event->x, event->y, event->width, event->height),
                        event->count == 0};
}

}  // namespace platform
