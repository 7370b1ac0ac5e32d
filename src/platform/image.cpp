// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "platform/form.h"
#include "platform/internal/accessible_controls.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/qt_mouse_events.h"
#include "platform/internal/scaling.h"
#include "platform/internal/self_describing.h"
#include "platform/internal/transparency.h"
#include "platform/internal/widgets.h"

namespace platform {

namespace {
// Client pixels: the line's width and how far in it runs, clear of a three-pixel bevel.
constexpr int FocusLine = 2;
constexpr int FocusInset = 5;
}  // namespace

namespace detail {

// Paints the bitmap, or its copy without the background colour when the image is transparent;
// the widget fills no background of its own, so the controls beneath show through.
class ImageView final : public QWidget, public SelfDescribing {
 public:
  ImageView(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

  QAccessibleInterface* NewAccessibleInterface() override {
    return NewPictureInterface(
        this, [this] { return static_cast<bool>(image_.OnClick); },
        [this] {
          if (image_.OnClick) image_.OnClick();
        });
  }

  void PictureChanged() {
    shown_ = QImage();
    update();
  }

  void Rescale(double deviceScale) {
    CoverPicture();
    if (deviceScale == deviceScale_) return;
    deviceScale_ = deviceScale;
    PictureChanged();
  }

  // The control's bounds, rounded to client pixels, can leave the widget a device pixel or two
  // short of the picture on its grid; it grows to show the picture whole.
  void CoverPicture() {
    const double ratio = devicePixelRatioF();
    const auto covering = [&](int length) {
      return static_cast<int>(std::ceil(DeviceEdge(length, image_.DeviceScale()) / ratio));
    };
    const QSize covered =
        size().expandedTo(QSize(covering(image_.Width()), covering(image_.Height())));
    if (covered != size()) resize(covered);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = SurfaceOf(image_.Bitmap().Canvas);
    if (picture.isNull()) return;
    QPainter painter(this);
    if (!image_.Transparent() && deviceScale_ == 1.0) {
      painter.drawImage(QPoint(0, 0), picture);
    } else {
      if (shown_.isNull()) shown_ = ForDevice(picture);
      painter.drawImage(QPointF(0, 0), shown_);
    }
    if (image_.ShowsFocus()) DrawFocus(painter);
  }

  // The focus that came by Tab, drawn on the picture as a dotted line just inside its bevel, in
  // the desktop's colour for the focus.
  void DrawFocus(QPainter& painter) const {
    QPen pen(palette().color(QPalette::Highlight), FocusLine, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = FocusInset * image_.Zoom();
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
      if (!event->isAutoRepeat() && image_.OnClick) image_.OnClick();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  // The other buttons' presses are the form's, as on a spot no control covers, for its menu.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      pressed_ = true;
    } else {
      event->ignore();
    }
  }

  // The second press of a double click arms no click.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      pressed_ = false;
    } else {
      event->ignore();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const bool click = pressed_ && rect().contains(PositionOf(*event));
    pressed_ = false;
    if (click && image_.OnClick) image_.OnClick();
  }

 private:
  // The picture as the screen shows it: without its background when transparent, and on a
  // scaled or shrunk screen on the device grid the canvases draw on, so that its bevels come out
  // as wide as theirs.
  QImage ForDevice(const QImage& picture) const {
    const QImage drawn = image_.Transparent() ? WithoutBackground(picture) : picture;
    QImage scaled = deviceScale_ == 1.0 ? drawn : OnDeviceGrid(drawn, deviceScale_);
    scaled.setDevicePixelRatio(devicePixelRatioF());
    return scaled;
  }

  TImage& image_;
  double deviceScale_ = 1.0;
  QImage shown_;
  bool pressed_ = false;
};

}  // namespace detail

TImage::TImage(TForm* owner) : TControl(owner) {
  view_ = new detail::ImageView(*this, WidgetOf(Owner()));
  bitmap_.onChange_ = [this] { BitmapChanged(); };
  AttachWidget(*this, view_);
}

TImage::~TImage() {
  bitmap_.onChange_ = nullptr;
  DestroyWidget();
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToBitmap();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  view_->PictureChanged();
}

void TImage::BitmapChanged() {
  FitToBitmap();
  view_->PictureChanged();
}

void TImage::FitToBitmap() {
  if (autoSize_ && bitmap_.Width() > 0 && bitmap_.Height() > 0) {
    SetBounds(Left(), Top(), bitmap_.Width(), bitmap_.Height());
  }
}

void TImage::ScaleChanged() {
  view_->Rescale(DeviceScale());
}

void TImage::BoundsApplied() {
  if (view_) view_->CoverPicture();
}

void TImage::FocusChanged() {
  view_->update();
}

void TImage::Resized() {
  FitToBitmap();
}

}  // namespace platform
