// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include <QImage>
#include <QString>

#include "platform/internal/canvas_surface.h"
#include "platform/internal/transparency.h"

namespace platform {

// Keeps a picture on its own canvas and passes the changes that canvas reports, from drawing or
// resizing, on to onChange_.
TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height, TColor fill) : Canvas(width, height, fill) {
  // Capturing this is sound because a bitmap can be neither copied nor moved.
  SetChangeHook(Canvas, [this](const TRect&) { Changed(); });
}

void TBitmap::SetSize(int width, int height, TColor fill) {
  // At an unchanged size the pixels stay, fill is ignored and onChange_ is not called.
  if (width == Width() && height == Height()) return;
  ResizeSurface(Canvas, width, height, fill);
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  TakeOverPixels(Canvas, SurfaceOf(source.Canvas));
  // TakeOverPixels swaps the surface without calling the canvas's hook, so the change is reported
  // here.
  Changed();
}

bool TBitmap::SaveToPngFile(const std::string& path, bool transparent) const {
  const QImage& surface = SurfaceOf(Canvas);
  const QImage picture = transparent ? WithoutBackground(surface) : surface;
  return picture.save(QString::fromStdString(path), "PNG");
}

void TBitmap::Changed() {
  if (onChange_) onChange_();
}

}  // namespace platform
