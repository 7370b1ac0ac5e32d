// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture on the form: shows its bitmap from the control's top-left corner, each bitmap pixel
// on the block of device pixels that the form's canvases give a design pixel, so that its lines
// are as wide as theirs at any scale or zoom; repaints whenever the bitmap changes.

#include <functional>

#include "platform/bitmap.h"
#include "platform/control.h"

namespace platform {

namespace detail {
class ImageView;
}

class TImage : public TControl {
 public:
  explicit TImage(TForm* owner);
  ~TImage() override;

  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }

  // With AutoSize the control takes the size of its bitmap.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // With Transparent the pixels in the colour of the bitmap's bottom-left pixel are not
  // drawn, so whatever lies beneath shows through.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // A press and release of the left button on the picture, or Space or Enter while it has the
  // focus; the second click of a double click does not count. A press of another button goes to
  // the form's OnMouseDown, as a press where no control lies.
  std::function<void()> OnClick;

 private:
  friend class detail::ImageView;

  void BitmapChanged();
  void FitToBitmap();
  void Resized() override;
  void ScaleChanged() override;
  void BoundsApplied() override;
  void FocusChanged() override;

  TBitmap bitmap_;
  bool autoSize_ = false;
  bool transparent_ = false;
  detail::ImageView* view_ = nullptr;
};

}  // namespace platform
