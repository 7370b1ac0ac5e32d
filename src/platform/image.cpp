// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt_bridge.h"
#include "platform/qt_mouse_events.h"

namespace platform {

namespace detail {

// Paints the bitmap, or its copy without the background colour when the image is transparent;
// the widget fills no background of its own, so the controls beneath show through.
class ImageView final : public QWidget {
 public:
  ImageView(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

  void PictureChanged() {
    withoutBackground_ = QImage();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = SurfaceOf(image_.Bitmap().Canvas);
    if (picture.isNull()) return;
    QPainter painter(this);
    if (!image_.Transparent()) {
      painter.drawImage(QPoint(0, 0), picture);
      return;
    }
    if (withoutBackground_.isNull()) withoutBackground_ = WithoutBackground(picture);
    painter.drawImage(QPoint(0, 0), withoutBackground_);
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
  TImage& image_;
  QImage withoutBackground_;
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

void TImage::Resized() {
  FitToBitmap();
}

}  // namespace platform
