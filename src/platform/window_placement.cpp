// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "platform/form.h"
#include "platform/internal/native_events.h"
#include "platform/internal/scaling.h"
#include "platform/internal/screen_fit.h"

namespace platform {

namespace {

// A frame such as common window managers draw, for the time before the window has its own.
const QMargins AssumedFrame(1, 30, 1, 1);

// The frame's extents as the window system tells them now (a widget's own frame geometry follows
// a change only at the next move or resize). Any client may set them on our window: extents that
// are negative, or together as wide or as high as the screen, are a mistake and count as no
// frame, so that the board stays usable and no sum of them overflows.
QMargins CurrentFrameMargins(const QWindow& window) {
  const QMargins margins = window.frameMargins();
  const QRect screen = window.screen() ? window.screen()->geometry() : QRect();
  const auto sum = [](int a, int b) { return std::int64_t{a} + std::int64_t{b}; };
  const bool sane = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
                    margins.bottom() >= 0 &&
                    sum(margins.left(), margins.right()) < screen.width() &&
                    sum(margins.top(), margins.bottom()) < screen.height();
  return sane ? margins : QMargins();
}

// Wayland tells a client nothing of the panels around its output, so Qt gives the whole output
// as free; room is kept for a panel as high as common desktops draw them (GNOME's 32 pixels,
// Plasma's 44). A Wayland compositor places the window clear of its panels, so the room is only
// taken off the height; through XWayland, whose outputs are named so, the window stands where it
// is put, unless a window manager tells the work area, so it keeps clear of the top and the bottom.
constexpr int UnknownPanelRoom = 48;

QRect FreeArea(const QScreen& screen) {
  QRect area = screen.availableGeometry();
  if (area != screen.geometry()) return area;
  if (QGuiApplication::platformName().startsWith("wayland"))
    area.setHeight(std::max(area.height() - UnknownPanelRoom, 1));
  else if (screen.name().startsWith("XWAYLAND") && area.height() > 2 * UnknownPanelRoom)
    area.adjust(0, UnknownPanelRoom, 0, -UnknownPanelRoom);
  return area;
}

// Before the window manager has framed it, a window has, as far as Qt knows, no screen of its
// own: the screen is the one under its corner.
const QScreen& ScreenOpenedOn(const QWidget& view) {
  const QScreen* screen = QGuiApplication::screenAt(view.geometry().topLeft());
  return screen ? *screen : *view.screen();
}

bool OnSomeScreen(const QRect& frame) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen* screen) {
    return screen->availableGeometry().intersects(frame);
  });
}

QRect CurrentFrame(const QWidget& view) {
  const QWindow* window = view.windowHandle();
  return window ? view.geometry().marginsAdded(CurrentFrameMargins(*window)) : view.frameGeometry();
}

}  // namespace

namespace detail {

WindowPlacement::WindowPlacement(TForm& form, QWidget& view) : form_(form), view_(view) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

// Where monitors stand side by side the whole screen's corner is that of the leftmost one, or of
// none; the place counts from the primary monitor's corner, as on the desktops this window was
// first made for, so that the window opens where the person works.
void WindowPlacement::PositionSet(int left, int top) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  view_.move((primary ? primary->geometry().topLeft() : QPoint()) + QPoint(left, top));
}

// A window too large for its screen never shows at its full size first. Before the window manager
// has framed it, a window has neither a frame nor, as far as Qt knows, a screen of its own: the
// screen is the one under its corner. Its place is then the frame's corner, where the window
// manager will put the frame, so the frame assumed grows from there.
void WindowPlacement::ShowRequested() {
  if (view_.frameGeometry() != view_.geometry()) return;
  const QRect client = view_.geometry();
  const QRect frame(client.topLeft(), client.size().grownBy(AssumedFrame));
  ZoomAndMoveToFit(ScreenOpenedOn(view_), frame, AssumedFrame);
}

bool ShowsAtFullSize(const QWidget& view) {
  if (QGuiApplication::screens().isEmpty()) return false;
  const QSize framed = view.size().grownBy(AssumedFrame);
  const QSize room = FreeArea(ScreenOpenedOn(view)).size();
  return framed.width() <= room.width() && framed.height() <= room.height();
}

// The form's filter on the window was installed first, so this one sees each event before it: the
// window is fitted before the controls paint what an expose asks for.
void WindowPlacement::Shown(QWindow* window) {
  if (window && window != window_) {
    window->installEventFilter(this);
    connect(window, &QWindow::screenChanged, this, &WindowPlacement::ScreenChanged);
    window_ = window;
  }
  framedBy_.reset();
}

bool WindowPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  const std::optional<NativePlace> placed = NativeWindowPlaced(eventType, message);
  if (placed && placed->window == view_.internalWinId()) placedAt_ = placed->corner;
  // A window manager may tell the frame's extents, a property of the window, after the last move
  // or resize it caused; Qt reads them anew once it has handled this event.
  const std::optional<WId> changed = NativeWindowWithChangedProperty(eventType, message);
  if (changed && *changed == view_.internalWinId()) {
    QMetaObject::invokeMethod(this, &WindowPlacement::FrameMayHaveChanged, Qt::QueuedConnection);
  }
  return false;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)
    FrameMayHaveChanged();
  return false;
}

// Qt keeps the window's size in device pixels as it crosses to a screen of another scale, and
// counts its place on the screen it left; the window takes its size at the new scale instead and
// stays where the window manager dropped it.
void WindowPlacement::ScreenChanged() {
  QWindow* window = view_.windowHandle();
  if (window == nullptr) return;
  const QScreen& screen = *window->screen();
  const QMargins margins = CurrentFrameMargins(*window);
  QPoint client = window->geometry().topLeft();
  if (const std::optional<QPoint>& placed = placedAt_) {
    // Qt counts a screen's pixels from its corner, which stays where the window system has it.
    const QPointF origin = screen.geometry().topLeft();
    client = (origin + (QPointF(*placed) - origin) / screen.devicePixelRatio()).toPoint();
  }
  const auto clientSize = [this] {
    return QSize(DeviceEdge(form_.ClientWidth(), form_.zoom_),
                 DeviceEdge(form_.ClientHeight(), form_.zoom_));
  };
  const QRect frame(client - QPoint(margins.left(), margins.top()), clientSize().grownBy(margins));
  if (const std::optional<QPoint> corner = ZoomToFit(screen, frame, margins))
    client = *corner + QPoint(margins.left(), margins.top());
  // The client's place, not the frame's, which Qt would take as measured on the other screen; and
  // the size, which Qt would keep in device pixels.
  window->setGeometry(QRect(client, clientSize()));
  // The frame measures anew at the new scale; that is no reason to fit the window again.
  framedBy_ = margins;
  form_.RescaleControls();
}

// Whether the window fits can only be told once the window manager has framed it, which may be
// after the first expose; the window is fitted again whenever its frame changes, but not when the
// user merely moves it. A window that stands on no screen at all, as Qt's -geometry can place it
// after the fitting, is brought back.
void WindowPlacement::FrameMayHaveChanged() {
  if (!window_ || !window_->isVisible()) return;
  const QMargins frame = CurrentFrameMargins(*window_);
  // The window's own geometry, which is the fresher while the widget still counts on the screen
  // the window has just left.
  if (framedBy_ == frame && OnSomeScreen(window_->geometry().marginsAdded(frame))) return;
  framedBy_ = frame;
  const QWindow* window = view_.windowHandle();
  ZoomAndMoveToFit(*view_.screen(), CurrentFrame(view_),
                   window ? CurrentFrameMargins(*window) : QMargins());
}

std::optional<QPoint> WindowPlacement::ZoomToFit(const QScreen& screen, const QRect& frame,
                                                 const QMargins& margins) {
  const std::optional<ScreenPlacement> placement =
      FitInside(FreeArea(screen), frame, margins, QSize(form_.ClientWidth(), form_.ClientHeight()),
                form_.zoom_);
  if (!placement) return std::nullopt;
  form_.SetZoom(placement->zoom);
  return placement->frameCorner;
}

// Shrinks or grows the window, frame included, to the largest zoom up to 1 at which it fits the
// screen's free area, moves it inside, and has the controls follow the zoom and the screen's pixel
// ratio.
void WindowPlacement::ZoomAndMoveToFit(const QScreen& screen, const QRect& frame,
                                       const QMargins& margins) {
  if (const std::optional<QPoint> corner = ZoomToFit(screen, frame, margins)) view_.move(*corner);
  form_.RescaleControls();
}

}  // namespace detail

}  // namespace platform
