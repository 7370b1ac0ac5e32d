#include "platform/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt_bridge.h"
#include "platform/qt_mouse_events.h"

namespace platform {

namespace detail {

// Shows the paint box's surface. A paint runs OnPaint only while a window-system request is
// pending (needsPaint_, set by a show of the widget, by the form on an expose or a restore, or
// by Invalidate); every other paint, such as the one scheduled by drawing on the canvas or
// one for a picture lying on top, copies the surface and nothing more.
class PaintBoxView final : public QWidget {
 public:
  PaintBoxView(TPaintBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

  void RequestPaint() {
    needsPaint_ = true;
    update();
  }

  void SurfaceChanged(const TRect& area) {
    const QRect changed(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1));
    if (insideOnPaint_) {
      drawnDuringOnPaint_ += changed;
    } else {
      update(changed);
    }
  }

 protected:
  void showEvent(QShowEvent*) override { needsPaint_ = true; }

  void paintEvent(QPaintEvent* event) override {
    if (needsPaint_ && box_.OnPaint) {
      needsPaint_ = false;
      insideOnPaint_ = true;
      drawnDuringOnPaint_ = QRegion();
      box_.OnPaint();
      insideOnPaint_ = false;
      // This paint only reaches its own region; what OnPaint drew beyond it is copied later.
      const QRegion beyond = drawnDuringOnPaint_ - event->region();
      if (!beyond.isEmpty()) update(beyond);
    }
    needsPaint_ = false;
    QPainter painter(this);
    const QImage& surface = box_.Canvas.Surface();
    for (const QRect& rect : event->region())
      painter.drawImage(rect.topLeft(), surface, rect);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (box_.OnMouseMove) {
      const QPoint at = PositionOf(*event);
      box_.OnMouseMove(ShiftStateOf(*event), at.x(), at.y());
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    const auto button = MouseButtonOf(event->button());
    if (button && box_.OnMouseDown) {
      const QPoint at = PositionOf(*event);
      box_.OnMouseDown(*button, ShiftStateOf(*event), at.x(), at.y());
    }
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const auto button = MouseButtonOf(event->button());
    if (button && box_.OnMouseUp) {
      const QPoint at = PositionOf(*event);
      box_.OnMouseUp(*button, ShiftStateOf(*event), at.x(), at.y());
    }
  }

 private:
  TPaintBox& box_;
  bool needsPaint_ = false;
  bool insideOnPaint_ = false;
  QRegion drawnDuringOnPaint_;
};

}  // namespace detail

TPaintBox::TPaintBox(TForm* owner)
    : TControl(owner), Canvas(DefaultSize, DefaultSize, owner->Color()) {
  Canvas.Font = owner->Font();
  view_ = new detail::PaintBoxView(*this, OwnerWidget());
  Canvas.Changed = [this](const TRect& area) { view_->SurfaceChanged(area); };
  Attach(view_);
}

TPaintBox::~TPaintBox() {
  Canvas.Changed = nullptr;
  DestroyWidget();
}

void TPaintBox::Invalidate() {
  view_->RequestPaint();
}

void TPaintBox::Resized() {
  Canvas.Resize(Width(), Height(), Owner().Color());
  Invalidate();
}

}  // namespace platform
