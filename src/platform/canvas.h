// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas: pen, brush, font and a current position, drawing onto a surface of pixels that
// belongs to a control or a bitmap. Shapes are drawn without antialiasing, pixel by pixel;
// only the glyphs of text may be smoothed.

#include <functional>
#include <memory>
#include <string>

#include "platform/colours.h"
#include "platform/geometry.h"

namespace platform {

enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// Height > 0 is the full character cell in pixels: ascent plus descent, internal leading
// included. Height < 0 is the character height without internal leading, i.e. the pixel size
// of the em: -13 is 10 points at 96 pixels per inch. Height 0 picks the default, -13.
struct TFont {
  std::string Name = "Arial";
  int Height = -13;
  TColor Color = clWindowText;
};

class TCanvas {
 public:
  TCanvas(int width, int height, TColor fill = clWhite);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;

  void MoveTo(int x, int y);
  // Draws from PenPos to (x, y) with the pen, the pixel (x, y) itself left out, then moves
  // PenPos there. A zero-length line draws nothing.
  void LineTo(int x, int y);
  // Fills columns Left..Right-1 and rows Top..Bottom-1 with the brush; nothing for bsClear.
  void FillRect(const TRect& rect);
  // The top-left corner of the first character cell goes to (x, y), so the baseline lies at
  // y + ascent. With bsSolid the cell rectangle of the whole text is filled with the brush
  // first; with bsClear only the glyphs are painted. PenPos does not move.
  void TextOut(int x, int y, const std::string& text);
  // Makes ready what TextOut needs for text in the current font, the font at its size and its
  // glyphs at the canvas's scale, so that the first TextOut of it is as quick as the next;
  // draws nothing and tells the owner nothing.
  void PrepareText(const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  // How much of rect a clip leaves to drawing now: a paint is clipped to the area the window
  // system asked for, and the rest keeps what it showed. Without a clip, all of it.
  enum class TReach { Nothing, Part, Whole };
  TReach Reach(const TRect& rect) const;

  // clInvalid outside the surface; writes outside it are dropped.
  TColor Pixels(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);

  int Width() const;
  int Height() const;

 private:
  struct Impl;
  // The platform's own sources reach the surface, its size and the owner's hook
  // (canvas_surface.h).
  friend class CanvasAccess;

  void Notify(const TRect& area);

  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
