// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/form.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/qt_mouse_events.h"
#include "platform/internal/scaling.h"
#include "platform/internal/widgets.h"

namespace platform {

namespace detail {

// Paints the bitmap, or its copy without the background colour when the image is transparent;
// the widget fills no background of its own, so the controls beneath show through.
class ImageView final : public QWidget {
 public:
  ImageView(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

  void PictureChanged() {
    shown_ = QImage();
    update();
  }

  void Rescale(double deviceScale) {
    if (deviceScale == deviceScale_) return;
    deviceScale_ = deviceScale;
    PictureChanged();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = SurfaceOf(image_.Bitmap().Canvas);
    if (picture.isNull()) return;
    QPainter painter(this);
    if (!image_.Transparent() && deviceScale_ == 1.0) {
      painter.drawImage(QPoint(0, 0), picture);
      return;
    }
    if (shown_.isNull()) shown_ = ForDevice(picture);
    painter.drawImage(QPointF(0, 0), shown_);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressed_ = true;
  }

  // The second press of a double click arms no click.
  void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const bool click = pressed_ && rect().contains(PositionOf(*event));
    pressed_ = false;
    if (click && image_.OnClick) image_.OnClick();
  }

 private:
  // The picture as the screen shows it: without its background when transparent, and with
  // every pixel a sharp block of device pixels on a scaled screen, as Qt's nearest-pixel
  // scaling makes it. A window shrunk to fit cannot give every pixel its own, so there the
  // picture is averaged down instead, which keeps its thin lines faintly rather than dropping
  // some of them.
  QImage ForDevice(const QImage& picture) const {
    const QImage drawn = image_.Transparent() ? WithoutBackground(picture) : picture;
    QImage scaled = drawn;
    if (deviceScale_ != 1.0) {
      const Qt::TransformationMode mode =
          deviceScale_ > 1.0 ? Qt::FastTransformation : Qt::SmoothTransformation;
      scaled = drawn.scaled(DeviceEdge(drawn.width(), deviceScale_),
                            DeviceEdge(drawn.height(), deviceScale_), Qt::IgnoreAspectRatio, mode);
    }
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

void TImage::Resized() {
  FitToBitmap();
}

}  // namespace platform
