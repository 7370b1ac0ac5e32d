// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An off-screen picture with its own canvas, as the images show them and as window icons use.

#include <functional>
#include <string>

#include "platform/canvas.h"

namespace platform {

class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height, TColor fill = clWhite);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return Canvas.Width(); }
  int Height() const { return Canvas.Height(); }
  // Keeps the pixels that still fit and fills the new area.
  void SetSize(int width, int height, TColor fill = clWhite);
  // Takes over the size and every pixel of source.
  void Assign(const TBitmap& source);

  TColor Pixels(int x, int y) const { return Canvas.Pixels(x, y); }
  void SetPixel(int x, int y, TColor colour) { Canvas.SetPixel(x, y, colour); }

  // Writes the picture as a PNG file; with transparent, the pixels in the colour of the
  // bottom-left pixel are left out, as a transparent image shows them. False when the file
  // cannot be written.
  bool SaveToPngFile(const std::string& path, bool transparent = false) const;

  TCanvas Canvas;

 private:
  // The image showing the bitmap hears of every change of size or pixels.
  friend class TImage;
  std::function<void()> onChange_;

  void Changed();
};

}  // namespace platform
