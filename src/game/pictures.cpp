// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pictures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>
#include <vector>

#include "game/internal/bevel.h"

namespace game {
namespace {

using platform::RgbColour;
using platform::TBitmap;
using platform::TColor;
using platform::TRect;

constexpr TColor Black = RgbColour(0, 0, 0);
constexpr TColor Grey = RgbColour(128, 128, 128);

void Fill(TBitmap& picture, const TRect& area, TColor colour) {
  picture.Canvas.Brush.Color = colour;
  picture.Canvas.Brush.Style = platform::bsSolid;
  picture.Canvas.FillRect(area);
}

// Squared paper: a line of the given colour every pitch pixels across the area, the lines
// passing through (phaseX, phaseY).
struct Paper {
  TColor ground;
  TColor line;
  int pitch;
  int phaseX;
  int phaseY;

  bool OnLine(int position, int phase) const {
    return ((position - phase) % pitch + pitch) % pitch == 0;
  }

  void Lay(TBitmap& picture, const TRect& area) const {
    Fill(picture, area, ground);
    for (int y = area.Top; y < area.Bottom; ++y) {
      for (int x = area.Left; x < area.Right; ++x) {
        if (OnLine(x, phaseX) || OnLine(y, phaseY)) picture.SetPixel(x, y, line);
      }
    }
  }
};

// A set of pixels, built from shapes that are tested at each pixel's centre (x + 0.5, y + 0.5),
// then painted in one colour.
class PixelMask {
 public:
  // A shape's test, and the pixels beyond which it never holds: only those are tested.
  struct Shape {
    std::function<bool(double x, double y)> test;
    TRect bounds;
    bool operator()(double x, double y) const { return test(x, y); }
  };

  PixelMask(int width, int height)
      : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}

  bool Has(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[Index(x, y)];
  }
  void Set(int x, int y, bool on = true) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) bits_[Index(x, y)] = on;
  }

  void Add(const Shape& inside) { Apply(inside, true); }
  void Remove(const Shape& inside) { Apply(inside, false); }
  void AddRect(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x)
        Set(x, y);
    }
  }

  // The pixels outside the mask that touch it along an edge: a one-pixel outline around it.
  PixelMask Rim() const {
    PixelMask rim(width_, height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!Has(x, y) && (Has(x - 1, y) || Has(x + 1, y) || Has(x, y - 1) || Has(x, y + 1))) {
          rim.Set(x, y);
        }
      }
    }
    return rim;
  }

  // The pixels of the mask whose neighbour at (dx, dy) lies outside it.
  PixelMask Edge(int dx, int dy) const {
    PixelMask edge(width_, height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x)
        edge.Set(x, y, Has(x, y) && !Has(x + dx, y + dy));
    }
    return edge;
  }

  PixelMask Shifted(int dx, int dy) const {
    PixelMask shifted(width_, height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x)
        shifted.Set(x + dx, y + dy, Has(x, y));
    }
    return shifted;
  }

  // Copies the left half onto the right, so that the mask is exactly symmetric.
  void MirrorLeftToRight() {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_ / 2; ++x)
        Set(width_ - 1 - x, y, Has(x, y));
    }
  }
  // Copies the top half onto the bottom.
  void MirrorTopToBottom() {
    for (int y = 0; y < height_ / 2; ++y) {
      for (int x = 0; x < width_; ++x)
        Set(x, height_ - 1 - y, Has(x, y));
    }
  }

  // The smallest rectangle holding every pixel of the mask.
  TRect Bounds() const {
    TRect bounds{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!Has(x, y)) continue;
        bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                  std::max(bounds.Bottom, y + 1)};
      }
    }
    return bounds;
  }

  void Paint(TBitmap& picture, TColor colour) const {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (Has(x, y)) picture.SetPixel(x, y, colour);
      }
    }
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  void Apply(const Shape& inside, bool on) {
    const int bottom = std::min(inside.bounds.Bottom, height_);
    const int right = std::min(inside.bounds.Right, width_);
    for (int y = std::max(inside.bounds.Top, 0); y < bottom; ++y) {
      for (int x = std::max(inside.bounds.Left, 0); x < right; ++x) {
        if (inside(x + 0.5, y + 0.5)) Set(x, y, on);
      }
    }
  }

  int width_;
  int height_;
  std::vector<unsigned char> bits_;
};

// The pixels whose centres can lie within the bounds given, and one more on every side.
TRect Covering(double left, double top, double right, double bottom) {
  return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
          static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

PixelMask::Shape Ellipse(double centreX, double centreY, double radiusX, double radiusY) {
  return {[=](double x, double y) {
            const double u = (x - centreX) / radiusX;
            const double v = (y - centreY) / radiusY;
            return u * u + v * v <= 1.0;
          },
          Covering(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY)};
}

// Points no further than halfWidth from the segment from (ax, ay) to (bx, by).
PixelMask::Shape Segment(double ax, double ay, double bx, double by, double halfWidth) {
  return {[=](double x, double y) {
            const double dx = bx - ax;
            const double dy = by - ay;
            const double t =
                std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            const double ex = x - (ax + t * dx);
            const double ey = y - (ay + t * dy);
            return ex * ex + ey * ey <= halfWidth * halfWidth;
          },
          Covering(std::min(ax, bx) - halfWidth, std::min(ay, by) - halfWidth,
                   std::max(ax, bx) + halfWidth, std::max(ay, by) + halfWidth)};
}

// Inside the polygon whose corners are given clockwise on screen (y pointing down).
PixelMask::Shape ConvexPolygon(std::vector<std::pair<double, double>> corners) {
  const auto [left, right] =
      std::minmax_element(corners.begin(), corners.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto [top, bottom] =
      std::minmax_element(corners.begin(), corners.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; });
  const TRect bounds = Covering(left->first, top->second, right->first, bottom->second);
  return {[corners = std::move(corners)](double x, double y) {
            for (std::size_t i = 0; i < corners.size(); ++i) {
              const auto [ax, ay] = corners[i];
              const auto [bx, by] = corners[(i + 1) % corners.size()];
              if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0) return false;
            }
            return true;
          },
          bounds};
}

// The cube's three layers as three 3 x 3 grids, each shifted up and to the right of the one in
// front of it. A grid is four lines each way, pitch pixels apart; the front grid's frame is
// doubled outwards. Each grid hides the grids behind it by clearing its square first, and short
// diagonals join the outer corners of neighbouring grids, as the board joins its layers.
struct LayerMotif {
  int pitch;
  int line;  // width of every line
  int shift;
  TColor frame;
  TColor gridLine;
  TColor diagonal;
  std::function<void(const TRect& square)> clear;

  // Width and height of the whole motif.
  int Extent() const { return 3 * pitch + 2 * line + 2 * shift; }

  void Draw(TBitmap& picture, int left, int top) const {
    // The front grid's first lines sit one line width in from the motif's left and bottom.
    const int frontX = left + line;
    const int frontY = top + 2 * shift;
    for (int layer = 2; layer >= 0; --layer) {
      const int x = frontX + layer * shift;
      const int y = frontY - layer * shift;
      if (layer > 0) DrawDiagonals(picture, x - shift, y + shift);
      DrawGrid(picture, x, y, layer == 0);
    }
  }

 private:
  void DrawGrid(TBitmap& picture, int x, int y, bool front) const {
    const int span = 3 * pitch + line;
    const int outset = front ? line : 0;
    clear({x - outset, y - outset, x + span + outset, y + span + outset});
    for (int k = 1; k <= 2; ++k) {
      Fill(picture, {x + k * pitch, y, x + k * pitch + line, y + span}, gridLine);
      Fill(picture, {x, y + k * pitch, x + span, y + k * pitch + line}, gridLine);
    }
    const TRect outer{x - outset, y - outset, x + span + outset, y + span + outset};
    const int thickness = line + outset;
    Fill(picture, {outer.Left, outer.Top, outer.Right, outer.Top + thickness}, frame);
    Fill(picture, {outer.Left, outer.Bottom - thickness, outer.Right, outer.Bottom}, frame);
    Fill(picture, {outer.Left, outer.Top, outer.Left + thickness, outer.Bottom}, frame);
    Fill(picture, {outer.Right - thickness, outer.Top, outer.Right, outer.Bottom}, frame);
  }

  // From the top-left and bottom-right corners of the grid at (x, y) to those of the grid
  // behind it, drawn before both grids so that their frames cover the ends.
  void DrawDiagonals(TBitmap& picture, int x, int y) const {
    const int far = 3 * pitch;
    for (int step = 1; step < shift; ++step) {
      Fill(picture, {x + step, y - step, x + step + line, y - step + line}, diagonal);
      Fill(picture, {x + far + step, y + far - step, x + far + step + line, y + far - step + line},
           diagonal);
    }
  }
};

// Draws into a fresh picture and hands it over in one change, so a bitmap on show repaints once.
template <class Drawing>
void Produce(TBitmap& bitmap, int width, int height, TColor ground, Drawing draw) {
  TBitmap picture(width, height, ground);
  draw(picture);
  bitmap.Assign(picture);
}

// ---- New game --------------------------------------------------------------------------------

constexpr int NewGamePitch = 14;
constexpr int PaperPitch = 7;

void DrawNewGame(TBitmap& picture) {
  LayerMotif motif{NewGamePitch, 1, PaperPitch, Black, Grey, Grey, {}};
  const int left = (NewGamePictureWidth - motif.Extent()) / 2;
  const int top = (NewGamePictureHeight - motif.Extent()) / 2;
  // The paper's lines run along the grid lines and halve each cell.
  const Paper paper{NewGameGround, RgbColour(222, 222, 207), PaperPitch, left + 1, top};
  motif.clear = [&](const TRect& square) { paper.Lay(picture, square); };
  paper.Lay(picture, {ButtonBevelWidth, ButtonBevelWidth, NewGamePictureWidth - ButtonBevelWidth,
                      NewGamePictureHeight - ButtonBevelWidth});
  motif.Draw(picture, left, top);
}

// ---- Take back -------------------------------------------------------------------------------

constexpr TColor ArrowLight = RgbColour(255, 222, 96);
constexpr TColor ArrowDark = RgbColour(214, 150, 0);

void DrawTakeBack(TBitmap& picture) {
  constexpr int width = TakeBackPictureWidth;
  constexpr int height = TakeBackPictureHeight;
  // The paper's lines lie symmetric about the picture's middle, like the arrow.
  const Paper paper{TakeBackGround, RgbColour(223, 223, 209), PaperPitch, 1, 5};
  paper.Lay(picture, {ButtonBevelWidth, ButtonBevelWidth, width - ButtonBevelWidth,
                      height - ButtonBevelWidth});

  // The upper half, mirrored: a head with 45-degree edges from a two-row tip, and the shaft.
  constexpr int tipX = 9;
  constexpr int headRows = 22;   // half the head's height
  constexpr int shaftRows = 11;  // half the shaft's height
  constexpr int tailX = 57;
  constexpr int middle = height / 2;
  PixelMask arrow(width, height);
  for (int x = tipX; x < tipX + headRows; ++x) {
    arrow.AddRect(x, middle - 1 - (x - tipX), x + 1, middle);
  }
  arrow.AddRect(tipX + headRows, middle - shaftRows, tailX, middle);
  arrow.MirrorTopToBottom();

  arrow.Rim().Paint(picture, Black);
  arrow.Paint(picture, ArrowFill);
  arrow.Edge(0, -1).Paint(picture, ArrowLight);
  arrow.Edge(0, 1).Paint(picture, ArrowDark);
}

// ---- Analyse ---------------------------------------------------------------------------------

constexpr TColor Filament = RgbColour(96, 64, 0);
constexpr TColor BaseGrey = RgbColour(168, 168, 168);
constexpr TColor ThreadGrey = RgbColour(104, 104, 104);

void DrawAnalyse(TBitmap& picture) {
  constexpr int width = AnalysePictureWidth;
  constexpr int height = AnalysePictureHeight;
  constexpr double centreX = width / 2.0;
  constexpr double glassY = 33.0;
  constexpr double glassRadius = 13.0;

  // Seven rays: straight up, and on each side slanting up, level and slanting down.
  PixelMask rays(width, height);
  for (double degrees : {-90.0, -135.0, 180.0, 135.0}) {
    const double angle = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    rays.Add(Segment(centreX + 18 * c, glassY + 18 * s, centreX + 24 * c, glassY + 24 * s, 1.0));
  }
  rays.MirrorLeftToRight();

  // The glass: a globe on a neck that narrows down to the screw base.
  constexpr double neckTop = glassY + 8;
  constexpr double neckBottom = glassY + 18;
  PixelMask glass(width, height);
  glass.Add(Ellipse(centreX, glassY, glassRadius, glassRadius));
  glass.Add(ConvexPolygon({{centreX - 10, neckTop},
                           {centreX + 10, neckTop},
                           {centreX + 7, neckBottom},
                           {centreX - 7, neckBottom}}));
  glass.MirrorLeftToRight();

  // The screw base, as wide as the neck's bottom, and the contact below it.
  constexpr int baseTop = static_cast<int>(neckBottom);
  constexpr int baseBottom = baseTop + 11;
  constexpr int baseLeft = 22;
  constexpr int tipLeft = 26;
  PixelMask base(width, height);
  base.AddRect(baseLeft, baseTop, width - baseLeft, baseBottom);
  PixelMask tip(width, height);
  tip.AddRect(tipLeft, baseBottom, width - tipLeft, baseBottom + 3);

  rays.Rim().Paint(picture, Black);
  rays.Paint(picture, BulbGlass);
  glass.Rim().Paint(picture, Black);
  glass.Paint(picture, BulbGlass);

  // A gleam on the upper left of the globe.
  PixelMask gleam(width, height);
  gleam.Add({[&](double x, double y) {
               const double dx = x - centreX;
               const double dy = y - glassY;
               const double r = std::hypot(dx, dy);
               return r >= 8.0 && r <= 10.0 && dx < -2.0 && dy < -2.0;
             },
             Covering(centreX - 10, glassY - 10, centreX, glassY)});
  gleam.Paint(picture, platform::clWhite);

  // The filament: two wires up from the base, joined by a zigzag coil of 45-degree steps.
  constexpr int wireX = 25;  // the left wire; the right one is its mirror image
  constexpr int coilTop = static_cast<int>(glassY) - 2;
  constexpr int coilRise[5] = {2, 1, 0, 1, 2};  // rows below coilTop, from the left wire inwards
  PixelMask filament(width, height);
  filament.AddRect(wireX, coilTop + coilRise[0], wireX + 1, baseTop);
  for (int step = 0; step < 5; ++step) {
    filament.Set(wireX + step, coilTop + coilRise[step]);
  }
  filament.MirrorLeftToRight();
  filament.Paint(picture, Filament);

  base.Rim().Paint(picture, Black);
  base.Paint(picture, BaseGrey);
  for (int thread = baseTop + 2; thread < baseBottom; thread += 3) {
    Fill(picture, {baseLeft, thread, width - baseLeft, thread + 1}, ThreadGrey);
  }
  tip.Rim().Paint(picture, Black);
  tip.Paint(picture, ThreadGrey);
}

// ---- Logo ------------------------------------------------------------------------------------

constexpr int Stroke = 4;
constexpr int AscenderTop = 4;
constexpr int XHeightTop = 12;
constexpr int Baseline = 30;  // the first row below the letters
constexpr int LetterGap = 4;
constexpr int Depth = 3;  // of the letters' extrusion, down and to the right

// An elliptic ring one stroke wide whose outer edge touches the given pixel edges.
PixelMask::Shape Ring(double left, double top, double right, double bottom) {
  const double cx = (left + right) / 2;
  const double cy = (top + bottom) / 2;
  const double rx = (right - left) / 2;
  const double ry = (bottom - top) / 2;
  const auto outer = Ellipse(cx, cy, rx, ry);
  const auto inner = Ellipse(cx, cy, rx - Stroke, ry - Stroke);
  return {[=](double x, double y) { return outer(x, y) && !inner(x, y); }, outer.bounds};
}

// "Terlino" in geometric letters; returns the mask of the letters' faces.
PixelMask Lettering(int width, int height) {
  PixelMask letters(width, height);
  int x = 0;
  // T
  letters.AddRect(x, AscenderTop, x + 20, AscenderTop + Stroke);
  letters.AddRect(x + 8, AscenderTop, x + 12, Baseline);
  x += 20 + LetterGap - 2;  // the e tucks in under the T's bar
  // e
  {
    const double left = x;
    const auto ring = Ring(left, XHeightTop, left + 18, Baseline);
    letters.Add({[=](double px, double py) {
                   return ring(px, py) && !(px > left + 11 && py > 21 && py < 25.5);
                 },
                 ring.bounds});
    letters.AddRect(x + 1, 19, x + 17, 22);
    x += 18 + LetterGap;
  }
  // r
  {
    letters.AddRect(x, XHeightTop, x + Stroke, Baseline);
    const double left = x;
    const auto ring = Ring(left, XHeightTop, left + 20, XHeightTop + 20);
    letters.Add({[=](double px, double py) { return ring(px, py) && px < left + 10 && py < 22; },
                 ring.bounds});
    letters.AddRect(x + 10, XHeightTop, x + 13, XHeightTop + Stroke);
    x += 13 + LetterGap;
  }
  // l
  letters.AddRect(x, AscenderTop, x + Stroke, Baseline);
  x += Stroke + LetterGap;
  // i
  letters.AddRect(x, XHeightTop, x + Stroke, Baseline);
  letters.AddRect(x, AscenderTop + 1, x + Stroke, AscenderTop + 1 + Stroke);
  x += Stroke + LetterGap;
  // n
  {
    letters.AddRect(x, XHeightTop, x + Stroke, Baseline);
    const double left = x;
    const auto ring = Ring(left, XHeightTop, left + 16, XHeightTop + 16);
    letters.Add(
        {[=](double px, double py) { return ring(px, py) && py < XHeightTop + 8; }, ring.bounds});
    letters.AddRect(x + 16 - Stroke, XHeightTop + 8, x + 16, Baseline);
    x += 16 + LetterGap;
  }
  // o
  letters.Add(Ring(x, XHeightTop, x + 19, Baseline));
  return letters;
}

void DrawLogo(TBitmap& picture) {
  constexpr int width = LogoPictureWidth;
  constexpr int height = LogoPictureHeight;
  const PixelMask drafted = Lettering(width, height);
  const TRect bounds = drafted.Bounds();
  const int inkWidth = bounds.Right - bounds.Left + Depth;
  const PixelMask face = drafted.Shifted((width - inkWidth) / 2 - bounds.Left, 0);

  constexpr TColor depthShades[Depth] = {RgbColour(150, 150, 150), RgbColour(180, 180, 180),
                                         RgbColour(208, 208, 208)};
  for (int step = Depth; step >= 1; --step) {
    face.Shifted(step, step).Paint(picture, depthShades[step - 1]);
  }
  face.Paint(picture, RgbColour(72, 72, 72));
  face.Edge(-1, 0).Paint(picture, RgbColour(112, 112, 112));
  face.Edge(0, -1).Paint(picture, RgbColour(112, 112, 112));
}

// ---- Icon ------------------------------------------------------------------------------------

constexpr int IconGridPitch = 7;
constexpr int IconShift = 3;

// The motif's measures at a menu size, chosen so that it fills the icon with lines of one pixel
// and cells of more than one: 16 -> 15, 24 -> 23, 48 -> 45 pixels.
struct IconMeasures {
  int size;
  int pitch;
  int shift;
};
constexpr IconMeasures MenuIconMeasures[] = {{16, 3, 2}, {24, 5, 3}, {48, 11, 5}};
static_assert(std::size(MenuIconMeasures) == std::size(MenuIconSizes));

}  // namespace

void DrawNewGamePicture(TBitmap& bitmap) {
  Produce(bitmap, NewGamePictureWidth, NewGamePictureHeight, NewGameGround, DrawNewGame);
}

void DrawTakeBackPicture(TBitmap& bitmap) {
  Produce(bitmap, TakeBackPictureWidth, TakeBackPictureHeight, TakeBackGround, DrawTakeBack);
}

void DrawAnalysePicture(TBitmap& bitmap) {
  Produce(bitmap, AnalysePictureWidth, AnalysePictureHeight, AnalyseGround, DrawAnalyse);
}

void DrawLogoPicture(TBitmap& bitmap) {
  Produce(bitmap, LogoPictureWidth, LogoPictureHeight, LogoGround, DrawLogo);
}

void DrawIconPicture(TBitmap& bitmap, int size) {
  const auto measures = std::find_if(std::begin(MenuIconMeasures), std::end(MenuIconMeasures),
                                     [size](const IconMeasures& m) { return m.size == size; });
  const bool menuSize = measures != std::end(MenuIconMeasures);
  assert(menuSize || (size >= IconPictureSize && size % IconPictureSize == 0));
  const int scale = menuSize ? 1 : size / IconPictureSize;
  const TColor face = size == IconPictureSize ? IconTransparentColour : IconFace;
  Produce(bitmap, size, size, IconTransparentColour, [&](TBitmap& picture) {
    const LayerMotif motif{menuSize ? measures->pitch : IconGridPitch * scale,
                           scale,
                           menuSize ? measures->shift : IconShift * scale,
                           Black,
                           Grey,
                           Grey,
                           [&](const TRect& square) { Fill(picture, square, face); }};
    // Spare design pixels go to the right and the top, so the bottom-left stays the transparent
    // colour while the front grid sits close to that corner.
    const int spare = (size - motif.Extent()) / scale;
    motif.Draw(picture, spare / 2 * scale, (spare + 1) / 2 * scale);
  });
}

}  // namespace game
