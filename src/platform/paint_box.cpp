// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint_box.h"

#include <QCursor>
#include <QEnterEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <utility>

#include "platform/form.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/drawn_parts_accessibility.h"
#include "platform/internal/qt_mouse_events.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/scaling.h"
#include "platform/internal/self_describing.h"
#include "platform/internal/widgets.h"
#include "platform/internal/window_placement.h"

namespace platform {

namespace detail {

// Shows the paint box's surface. A paint runs OnPaint only while a window-system request is
// pending (requested_, the area asked for by a show of the widget, by the form on an expose
// or a restore, or by Invalidate), with the canvas clipped to that area, so that the pixels
// around it stay as they were drawn; every other paint, such as the one scheduled by drawing
// on the canvas or one for a picture lying on top, copies the surface and nothing more.
class PaintBoxView final : public QWidget, public SelfDescribing {
 public:
  PaintBoxView(TPaintBox& box, QWidget* parent)
      : QWidget(parent), box_(box), accessibility_(*this, [this] { return Zoom(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

  QAccessibleInterface* NewAccessibleInterface() override {
    return accessibility_.NewBoxInterface();
  }
  DrawnPartsAccessibility& Accessibility() { return accessibility_; }

  void RequestPaint(const QRegion& area) {
    const QRegion inside = area & rect();
    if (inside.isEmpty()) return;
    requested_ += inside;
    update(inside);
  }

  // area is in design pixels, like everything the canvas does.
  void SurfaceChanged(const TRect& area) {
    const QRect changed = ToWidget(ToQRect(area));
    accessibility_.DrawingChanged();
    if (insideOnPaint_) {
      drawnDuringOnPaint_ += changed;
    } else {
      update(changed);
    }
  }

  // Follows the form's zoom and the screen's pixel ratio; a canvas at a new scale starts blank,
  // so it is painted afresh, as after an expose.
  void Rescale(double deviceScale) {
    if (deviceScale == DeviceScaleOf(box_.Canvas)) return;
    SetDeviceScale(box_.Canvas, deviceScale);
    RequestPaint(rect());
  }

 protected:
  void showEvent(QShowEvent*) override { requested_ = rect(); }

  // Qt's own handlers repaint the whole widget for a focus it would draw; the box draws none of
  // its own, as what shows the focus is drawn on the canvas, so they would only send the whole
  // surface to the screen again, as the first click does when it activates the window.
  void focusInEvent(QFocusEvent*) override { accessibility_.FocusArrived(); }
  void focusOutEvent(QFocusEvent*) override {}

  void paintEvent(QPaintEvent* event) override {
    const QRegion requested = std::exchange(requested_, QRegion());
    if (!requested.isEmpty() && box_.OnPaint) {
      insideOnPaint_ = true;
      drawnDuringOnPaint_ = QRegion();
      SetClip(box_.Canvas, ToDesign(requested));
      box_.OnPaint();
      ClearClip(box_.Canvas);
      insideOnPaint_ = false;
      // This paint only reaches its own region; what OnPaint drew beyond it is copied later.
      const QRegion beyond = drawnDuringOnPaint_ - event->region();
      if (!beyond.isEmpty()) update(beyond);
    }
    QPainter painter(this);
    const QImage& surface = SurfaceOf(box_.Canvas);
    const double ratio = devicePixelRatioF();
    // The painter then measures in the screen's pixels, like the surface, and Qt copies each
    // row as it stands instead of taking the scaled way through every pixel.
    if (ratio != 1.0) painter.scale(1 / ratio, 1 / ratio);
    // Where a shrunk window rounds the box's edges onto its own pixels, the box may be a column or
    // a row wider than its surface: that part shows the form's colour, as the box's surround does.
    const QRegion onSurface(surface.rect());
    for (const QRect& rect : event->region()) {
      const QRect shown = ratio == 1.0 ? rect : Covering(rect, ratio);
      painter.drawImage(shown.topLeft(), surface, shown);
      for (const QRect& beyond : QRegion(shown) - onSurface)
        painter.fillRect(beyond, ToQColor(box_.Owner().Color()));
    }
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (box_.OnMouseMove) {
      const QPoint at = ToDesign(event->position());
      box_.OnMouseMove(ShiftStateOf(*event), at.x(), at.y());
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    const auto button = MouseButtonOf(event->button());
    if (button && box_.OnMouseDown) {
      const QPoint at = ToDesign(event->position());
      box_.OnMouseDown(*button, ShiftStateOf(*event), at.x(), at.y());
    }
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

  void enterEvent(QEnterEvent* event) override {
    if (box_.OnMouseEnter) {
      const QPoint at = ToDesign(event->position());
      box_.OnMouseEnter(at.x(), at.y());
    }
  }

 private:
  // The widget measures in client pixels, the canvas in design pixels; they differ only while
  // the window is shrunk to fit its screen.
  double Zoom() const { return box_.Zoom(); }

  // The smallest rectangle of whole pixels that covers the rectangle scaled by the factor.
  static QRect Covering(const QRect& rect, double factor) {
    return QRectF(rect.x() * factor, rect.y() * factor, rect.width() * factor,
                  rect.height() * factor)
        .toAlignedRect();
  }

  QRect ToWidget(const QRect& design) const {
    return Zoom() == 1.0 ? design : Covering(design, Zoom());
  }

  QRegion ToDesign(const QRegion& widget) const {
    return Zoom() == 1.0 ? widget : DesignRegion(widget, Zoom());
  }

  QPoint ToDesign(const QPointF& at) const {
    if (Zoom() == 1.0) return at.toPoint();
    return QPoint(DesignPosition(static_cast<int>(std::floor(at.x())), Zoom()),
                  DesignPosition(static_cast<int>(std::floor(at.y())), Zoom()));
  }

  TPaintBox& box_;
  QRegion requested_;
  bool insideOnPaint_ = false;
  QRegion drawnDuringOnPaint_;
  DrawnPartsAccessibility accessibility_;
};

}  // namespace detail

TPaintBox::TPaintBox(TForm* owner)
    : TControl(owner), Canvas(DefaultSize, DefaultSize, owner->Color()) {
  Canvas.Font = owner->Font();
  view_ = new detail::PaintBoxView(*this, WidgetOf(Owner()));
  SetChangeHook(Canvas, [this](const TRect& area) { view_->SurfaceChanged(area); });
  AttachWidget(*this, view_);
}

TPaintBox::~TPaintBox() {
  SetChangeHook(Canvas, nullptr);
  DestroyWidget();
}

void TPaintBox::Invalidate() {
  view_->RequestPaint(view_->rect());
}

std::optional<TPoint> TPaintBox::PointerPosition() const {
  // Over a control lying on the box, or another window, the box is not under the pointer.
  if (!view_->underMouse()) return std::nullopt;
  const QPoint at = view_->mapFromGlobal(QCursor::pos());
  if (!view_->rect().contains(at)) return std::nullopt;
  return TPoint{at.x(), at.y()};
}

void TPaintBox::SetAccessibleParts(TAccessibleParts parts) {
  view_->Accessibility().SetParts(std::move(parts));
}

void TPaintBox::SetFocusedPart(int part) {
  view_->Accessibility().SetFocusedPart(part);
}

void TPaintBox::FormFontChanged(const TFont& font) {
  Canvas.Font = font;
}

void TPaintBox::FormExposed(const TExposedArea& clientArea) {
  view_->RequestPaint(clientArea.region.translated(-view_->pos()));
}

void TPaintBox::ScaleChanged() {
  view_->Rescale(DeviceScale());
}

void TPaintBox::Resized() {
  // Made at the scale the box will show at, as far as it is known before the window shows, so
  // that showing it at 200 % makes no second surface: the screen's, unless the window is too
  // large for it and shrinks when it shows.
  if (detail::ShowsAtFullSize(*view_->window())) SetDeviceScale(Canvas, DeviceScale());
  ResizeSurface(Canvas, Width(), Height(), Owner().Color());
  Invalidate();
}

}  // namespace platform
