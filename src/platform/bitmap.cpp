#include "platform/bitmap.h"

#include <QImage>

namespace platform {

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height, TColor fill) : Canvas(width, height, fill) {
  Canvas.Changed = [this](const TRect&) { Changed(); };
}

void TBitmap::SetSize(int width, int height, TColor fill) {
  if (width == Width() && height == Height()) return;
  Canvas.Resize(width, height, fill);
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  Canvas.Surface() = source.Canvas.Surface().copy();
  Changed();
}

void TBitmap::Changed() {
  if (OnChange) OnChange();
}

}  // namespace platform
