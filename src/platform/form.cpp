// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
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
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/internal/accessible_controls.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/key_events.h"
#include "platform/internal/native_events.h"
#include "platform/internal/qt_mouse_events.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/scaling.h"
#include "platform/internal/self_describing.h"
#include "platform/internal/transparency.h"
#include "platform/internal/widgets.h"
#include "platform/internal/window_placement.h"

namespace platform {

namespace detail {

// The window and its client area. Besides the form's events it watches its native window for
// exposes, which are the window system's paint requests for the paint boxes. To screen readers
// it is a frame, not Qt's filler, so that their key for a window's title finds it.
class FormView final : public QWidget, public QAbstractNativeEventFilter, public SelfDescribing {
 public:
  explicit FormView(TForm& form) : form_(form) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  QAccessibleInterface* NewAccessibleInterface() override { return NewWindowInterface(this); }

  // Another client can destroy the window (xdotool windowclose, a window manager's kill) and
  // Qt takes no notice; the form then closes as by its close box, or the program would run on
  // without a window. The window manager's request to close it (a pager's, wmctrl -c) Qt drops
  // while a dialog is open over it, and the person's close would be lost: the dialog closes
  // first, then the form, as by its close box.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const std::optional<WId> destroyed = DestroyedNativeWindow(eventType, message);
    if (destroyed && *destroyed == internalWinId()) {
      QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    if (destroyed) popUps_.erase(*destroyed);
    WatchPopUps(eventType, message);
    if (!AsksToCloseNativeWindow(eventType, message, internalWinId())) return false;
    QWidget* const modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this) return false;
    modal->close();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return true;
  }

  TForm& Form() const { return form_; }
  WindowPlacement& Placement() { return placement_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != watchedWindow_) return false;
    if (event->type() == QEvent::Expose && watchedWindow_->isExposed()) {
      const QRegion area = ExposedArea(*static_cast<QExposeEvent*>(event));
      if (!UncoveredByAPopUp(area)) form_.ExposeControls({area});
    }
    return false;
  }

  // The native window exists from here on, and its first expose is still to come.
  void showEvent(QShowEvent*) override {
    QWindow* window = windowHandle();
    if (window && window != watchedWindow_) {
      window->installEventFilter(this);
      watchedWindow_ = window;
    }
    placement_.Shown(window);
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

  // A press on the client area that no control takes, as on the margins or the status line.
  void mousePressEvent(QMouseEvent* event) override {
    const std::optional<TMouseButton> button = MouseButtonOf(event->button());
    if (!button || !form_.OnMouseDown) return;
    const QPoint at = event->position().toPoint();
    form_.OnMouseDown(*button, ShiftStateOf(*event), DesignPosition(at.x(), form_.zoom_),
                      DesignPosition(at.y(), form_.zoom_));
  }

  // With key preview the application has already shown the key to the form.
  void keyPressEvent(QKeyEvent* event) override {
    const bool previewed = form_.KeyPreview() && ApplicationPreviewsKeys();
    if (!previewed && DeliverKey(form_, *event)) return;
    QWidget::keyPressEvent(event);
  }

 private:
  // A pop-up of the program's own, a tip or a menu, that goes or moves uncovers what it lay on,
  // and an X server without a compositor then exposes that part of the window, in the events of
  // the same request. Nothing the paint boxes drew there was lost to another window: Qt shows the
  // part again from its backing store, and the paint boxes are asked for nothing, so that a hint
  // or a menu that lay on a paint box takes nothing it drew away with it, as a menu that saves
  // what lies beneath it takes none. The server's exposures of the window come in
  // runs, one for each change, each of which Qt hands on as one expose, in their order.
  void WatchPopUps(const QByteArray& eventType, const void* message) {
    const std::optional<std::uint16_t> sequence = NativeRequestSequence(eventType, message);
    if (!sequence) return;
    // A pop-up's window may be gone on Qt's side by the time the server reports it unmapped.
    if (const std::optional<WId> mapped = NativeWindowMapped(eventType, message);
        mapped && IsPopUp(*mapped))
      popUps_.insert(*mapped);
    if (const std::optional<WId> changed = NativeWindowUnmappedOrReconfigured(eventType, message);
        changed && (popUps_.contains(*changed) || IsPopUp(*changed))) {
      popUpSequence_ = sequence;
      return;
    }
    if (popUpSequence_ != sequence) popUpSequence_.reset();
    const std::optional<NativeExposure> exposed = NativeWindowExposed(eventType, message);
    if (!exposed || exposed->window != internalWinId()) return;
    const double ratio = devicePixelRatioF();
    const QRectF area(exposed->area);
    run_.area += QRectF(area.topLeft() / ratio, area.size() / ratio).toAlignedRect();
    run_.byPopUp = run_.byPopUp || popUpSequence_.has_value();
    if (!exposed->last) return;
    // The pop-up's exposures are over; another client's change may come while the program asks the
    // server nothing more, with the same sequence.
    popUpSequence_.reset();
    runs_.push_back(std::exchange(run_, {}));
    // Runs Qt never handed on, as while the window was unmapped, are forgotten in the end.
    constexpr std::size_t MostRuns = 16;
    if (runs_.size() > MostRuns) runs_.pop_front();
  }

  // Whether Qt's expose is a run of exposures a pop-up brought about: the latest run that covers
  // it, as a run Qt never handed on on its own, such as the first expose of a window that was
  // resized before it painted, may cover the whole window. Qt's own exposes, of the whole window,
  // match no run; a run before the one matched was never handed on.
  bool UncoveredByAPopUp(const QRegion& area) {
    const auto latest = std::find_if(runs_.rbegin(), runs_.rend(), [&area](const ExposureRun& r) {
      return (area - r.area).isEmpty();
    });
    if (latest == runs_.rend()) return false;
    const auto run = std::prev(latest.base());
    const bool byPopUp = run->byPopUp;
    runs_.erase(runs_.begin(), std::next(run));
    return byPopUp;
  }

  static bool IsPopUp(WId window) {
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [window](const QWindow* shown) {
      const Qt::WindowType type = shown->type();
      return (type == Qt::ToolTip || type == Qt::Popup) && shown->handle() != nullptr &&
             shown->winId() == window;
    });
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
  // The pop-ups' windows the server has mapped, and the request that took one away or moved it,
  // while the server's events still come from it.
  std::set<WId> popUps_;
  std::optional<std::uint16_t> popUpSequence_;
  struct ExposureRun {
    QRegion area;  // in the widget's pixels
    bool byPopUp = false;
  };
  ExposureRun run_;  // the one still coming in
  std::deque<ExposureRun> runs_;
  WindowPlacement placement_{form_, *this};
};

}  // namespace detail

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
  view_->Placement().PositionSet(left_, top_);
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

TControl* TForm::ActiveControl() const {
  const QWidget* focused = WidgetOf(*this)->focusWidget();
  for (TControl* control : controls_)
    if (focused != nullptr && WidgetOf(*control) == focused) return control;
  return nullptr;
}

void TForm::Show() {
  if (view_->isVisible()) {
    view_->raise();
    view_->activateWindow();
  } else {
    view_->Placement().ShowRequested();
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

TForm* detail::WidgetAccess::FormOf(const QWidget* window) {
  const auto* view = dynamic_cast<const FormView*>(window);
  return view ? &view->Form() : nullptr;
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

void TForm::ApplyTabOrder() {
  std::vector<TControl*> stops;
  for (TControl* control : controls_)
    if (control->TabStop() && WidgetOf(*control)) stops.push_back(control);
  std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(WidgetOf(*stops[i - 1]), WidgetOf(*stops[i]));
}

}  // namespace platform
