// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/key_preview.h"
#include "platform/internal/native_events.h"
#include "platform/internal/qt_keys.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/scaling.h"
#include "platform/internal/screen_fit.h"
#include "platform/internal/widgets.h"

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

constexpr char Backspace = '\b';
constexpr char ControlBackspace = 127;

// The character a key press types, as a byte; Backspace is 8 and Delete types none. As on
// Windows, Alt combinations type nothing and Ctrl+Backspace types DEL, although X11 reports
// Backspace's 8 for both.
std::optional<char> TypedCharacter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Delete || (event.modifiers() & Qt::AltModifier)) return std::nullopt;
  if (event.key() == Qt::Key_Backspace) {
    return (event.modifiers() & Qt::ControlModifier) ? ControlBackspace : Backspace;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  if (text.size() != 1 || text.at(0).unicode() > 0xFF) return std::nullopt;
  return static_cast<char>(text.at(0).unicode());
}

}  // namespace

namespace detail {

// The window and its client area. Besides the form's events it watches its native window for
// exposes, which are the window system's paint requests for the paint boxes.
class FormView final : public QWidget, public QAbstractNativeEventFilter {
 public:
  explicit FormView(TForm& form) : form_(form) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  // Another client can destroy the window (xdotool windowclose, a window manager's kill) and
  // Qt takes no notice; the form then closes as by its close box, or the program would run on
  // without a window.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const std::optional<WId> destroyed = DestroyedNativeWindow(eventType, message);
    if (destroyed && *destroyed == internalWinId()) {
      QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    const std::optional<NativePlace> placed = NativeWindowPlaced(eventType, message);
    if (placed && placed->window == internalWinId()) placedAt_ = placed->corner;
    // A window manager may tell the frame's extents, a property of the window, after the last
    // move or resize it caused; Qt reads them anew once it has handled this event.
    const std::optional<WId> changed = NativeWindowWithChangedProperty(eventType, message);
    if (changed && *changed == internalWinId()) {
      QMetaObject::invokeMethod(this, &FormView::FitWhenFramed, Qt::QueuedConnection);
    }
    return false;
  }

  // True when a handler swallowed the key by setting it to 0: the key first, then the character.
  bool DeliverKeyPress(QKeyEvent& event) {
    if (DeliverKeyDown(form_, event)) return true;
    const std::optional<char> typed = TypedCharacter(event);
    if (!typed || !form_.OnKeyPress) return false;
    char key = *typed;
    form_.OnKeyPress(key);
    if (key != 0) return false;
    event.accept();
    return true;
  }

  TForm& Form() const { return form_; }

  // Shrinks or grows the window, frame included, to the largest zoom up to 1 at which it fits
  // the screen's free area, and moves it inside. frame is the window's outer rectangle as it
  // stands, margins what the frame adds around the client area.
  void FitInto(const QScreen& screen, const QRect& frame, const QMargins& margins) {
    const std::optional<ScreenPlacement> placement =
        FitInside(FreeArea(screen), frame, margins, QSize(form_.clientWidth_, form_.clientHeight_),
                  form_.zoom_);
    if (placement) {
      form_.SetZoom(placement->zoom);
      move(placement->frameCorner);
    }
    form_.RescaleControls();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != watchedWindow_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) FitWhenFramed();
    if (type == QEvent::Expose && watchedWindow_->isExposed())
      form_.ExposeControls({ExposedArea(*static_cast<QExposeEvent*>(event))});
    return false;
  }

  // The native window exists from here on, and its first expose is still to come.
  void showEvent(QShowEvent*) override {
    QWindow* window = windowHandle();
    if (window && window != watchedWindow_) {
      window->installEventFilter(this);
      connect(window, &QWindow::screenChanged, this, &FormView::FollowScreen);
      watchedWindow_ = window;
    }
    framedBy_.reset();
    form_.RescaleControls();
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      const auto* change = static_cast<QWindowStateChangeEvent*>(event);
      if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
        form_.ExposeControls({rect()});
      }
      // The window has one size. The decoration Qt draws itself on Wayland offers maximising all
      // the same, and a compositor may maximise or fill the screen on its own; the window returns
      // to its size.
      static constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
      if (windowState() & Enlarged) {
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Enlarged); }, Qt::QueuedConnection);
      }
    }
    QWidget::changeEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    bool canClose = true;
    if (form_.OnCloseQuery) form_.OnCloseQuery(canClose);
    if (!canClose) {
      event->ignore();
      return;
    }
    event->accept();
    if (form_.OnClose) form_.OnClose();
    if (Application->MainForm() == &form_) Application->Terminate();
  }

  // With key preview the application has already shown the key to the form.
  void keyPressEvent(QKeyEvent* event) override {
    const bool previewed = form_.KeyPreview() && ApplicationPreviewsKeys();
    if (!previewed && DeliverKeyPress(*event)) return;
    QWidget::keyPressEvent(event);
  }

 private:
  // Qt keeps the window's size in device pixels as it crosses to a screen of another scale, and
  // counts its place on the screen it left; the window takes its size at the new scale instead and
  // stays where the window manager dropped it.
  void FollowScreen() {
    QWindow* window = windowHandle();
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
      return QSize(DeviceEdge(form_.clientWidth_, form_.zoom_),
                   DeviceEdge(form_.clientHeight_, form_.zoom_));
    };
    const QRect frame(client - QPoint(margins.left(), margins.top()),
                      clientSize().grownBy(margins));
    const std::optional<ScreenPlacement> placement =
        FitInside(FreeArea(screen), frame, margins, QSize(form_.clientWidth_, form_.clientHeight_),
                  form_.zoom_);
    if (placement) {
      form_.SetZoom(placement->zoom);
      client = placement->frameCorner + QPoint(margins.left(), margins.top());
    }
    // The client's place, not the frame's, which Qt would take as measured on the other screen;
    // and the size, which Qt would keep in device pixels.
    window->setGeometry(QRect(client, clientSize()));
    // The frame measures anew at the new scale; that is no reason to fit the window again.
    framedBy_ = margins;
    form_.RescaleControls();
  }

  // Whether the window fits can only be told once the window manager has framed it, which may be
  // after the first expose; the window is fitted again whenever its frame changes, but not when
  // the user merely moves it. A window that stands on no screen at all, as Qt's -geometry can
  // place it after the fitting, is brought back.
  void FitWhenFramed() {
    if (!watchedWindow_ || !watchedWindow_->isVisible()) return;
    const QMargins frame = CurrentFrameMargins(*watchedWindow_);
    // The window's own geometry, which is the fresher while the widget still counts on the
    // screen the window has just left.
    if (framedBy_ == frame && OnSomeScreen(watchedWindow_->geometry().marginsAdded(frame))) return;
    framedBy_ = frame;
    form_.FitToScreen();
  }

  // Qt's widgets no longer need the exposed area, since their backing store keeps the pixels,
  // so Qt marks it deprecated; the paint boxes draw straight on their surface and need it. An
  // expose without an area exposes the whole window.
  QRegion ExposedArea(const QExposeEvent& event) const {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion area = event.region();
    QT_WARNING_POP
    return area.isEmpty() ? QRegion(rect()) : area;
  }

  TForm& form_;
  QPointer<QWindow> watchedWindow_;
  std::optional<QMargins> framedBy_;
  // Where the window manager last put the client area, in the screen's device pixels; Qt's own
  // idea of it, in its pixels, lags behind a move to a screen of another scale.
  std::optional<QPoint> placedAt_;
};

}  // namespace detail

bool PreviewKeyPress(QWidget* receiver, QKeyEvent* event) {
  auto* view = dynamic_cast<detail::FormView*>(receiver->window());
  if (view == nullptr || !view->Form().KeyPreview()) return false;
  return view->DeliverKeyPress(*event);
}

TForm::TForm() : view_(new detail::FormView(*this)) {
  SetColor(color_);
  ApplyFrame();
}

TForm::~TForm() {
  while (!controls_.empty())
    delete controls_.back();
  delete view_;
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  view_->setWindowTitle(QString::fromStdString(caption_));
  // Taskbars and pagers that name a minimised window read its icon name, which X leaves empty
  // unless it is set apart from the title.
  view_->setWindowIconText(QString::fromStdString(caption_));
}

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  ApplyFrame();
}

void TForm::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  // Where monitors stand side by side the whole screen's corner is that of the leftmost one, or
  // of none; the place counts from the primary monitor's corner, as on the desktops this window
  // was first made for, so that the window opens where the person works.
  const QScreen* primary = QGuiApplication::primaryScreen();
  view_->move((primary ? primary->geometry().topLeft() : QPoint()) + QPoint(left_, top_));
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle) {
  borderStyle_ = borderStyle;
  ApplyFrame();
}

void TForm::SetBorderIcons(TBorderIcons borderIcons) {
  borderIcons_ = borderIcons;
  ApplyFrame();
}

void TForm::SetColor(TColor colour) {
  color_ = colour;
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Window, ToQColor(color_));
  view_->setPalette(palette);
  view_->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  for (TControl* control : controls_)
    control->FormFontChanged(font_);
}

void TForm::SetIcon(std::span<const TBitmap> renditions, bool transparent) {
  QIcon icon;
  for (const TBitmap& picture : renditions) {
    const QImage& surface = SurfaceOf(picture.Canvas);
    icon.addPixmap(QPixmap::fromImage(transparent ? WithoutBackground(surface) : surface));
  }
  view_->setWindowIcon(icon);
}

void TForm::Show() {
  if (view_->isVisible()) {
    view_->raise();
    view_->activateWindow();
  } else if (view_->frameGeometry() == view_->geometry()) {
    FitBeforeFramed();
  }
  view_->show();
}

void TForm::Hide() {
  view_->hide();
}

void TForm::Close() {
  view_->close();
}

bool TForm::Visible() const {
  return view_->isVisible();
}

QWidget* detail::WidgetAccess::Of(const TForm& form) {
  return form.view_;
}

void TForm::Created() {
  if (OnCreate) OnCreate();
}

void TForm::ApplyFrame() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_.Contains(biSystemMenu)) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
  }
  // Changing the flags of a shown window hides it.
  const bool shown = view_->isVisible();
  if (view_->windowFlags() != flags) view_->setWindowFlags(flags);
  view_->setFixedSize(DeviceEdge(clientWidth_, zoom_), DeviceEdge(clientHeight_, zoom_));
  if (shown && !view_->isVisible()) view_->show();
}

void TForm::FitToScreen() {
  const QWindow* window = view_->windowHandle();
  view_->FitInto(*view_->screen(), CurrentFrame(*view_),
                 window ? CurrentFrameMargins(*window) : QMargins());
}

// Before its first show a window has neither a frame nor, as far as Qt knows, a screen of its
// own: the screen is the one under its corner. Its place is then the frame's corner, where the
// window manager will put the frame, so the frame assumed grows from there.
void TForm::FitBeforeFramed() {
  const QRect client = view_->geometry();
  const QScreen* screen = QGuiApplication::screenAt(client.topLeft());
  const QRect frame(client.topLeft(), client.size().grownBy(AssumedFrame));
  view_->FitInto(screen ? *screen : *view_->screen(), frame, AssumedFrame);
}

void TForm::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  ApplyFrame();
}

void TForm::RescaleControls() {
  for (TControl* control : controls_)
    control->Rescale();
}

void TForm::ExposeControls(const TExposedArea& area) {
  for (TControl* control : controls_)
    control->FormExposed(area);
}

}  // namespace platform
