// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/internal/canvas_surface.h"
#include "platform/internal/qt_font.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/scaling.h"

namespace platform {

struct TCanvas::Impl {
  // The pixels at the device's resolution, one block of device pixels for each design pixel
  // (a single pixel at scale 1), which Pixels reads back by the block's first pixel. Only text
  // is drawn through the scale, so that its glyphs come out as sharp as the screen allows.
  QImage surface;
  int width = 0;
  int height = 0;
  TColor ground = clWhite;
  double scale = 1.0;
  std::optional<QRegion> clip;        // in design pixels
  std::optional<QRegion> deviceClip;  // the same in device pixels
  std::function<void(const TRect& area)> changed;
  // The Qt font of the last text, kept because the same font often writes many texts in a row.
  std::string fontName;
  int fontHeight = 0;
  QFont font;
  bool fontKnown = false;

  const QFont& FontFor(const TFont& wanted) {
    if (!fontKnown || wanted.Name != fontName || wanted.Height != fontHeight) {
      font = ToQFont(wanted);
      fontName = wanted.Name;
      fontHeight = wanted.Height;
      fontKnown = true;
    }
    return font;
  }

  QFontMetrics MetricsFor(const TFont& wanted) {
    const QFont& qtFont = FontFor(wanted);
    return surface.isNull() ? QFontMetrics(qtFont) : QFontMetrics(qtFont, &surface);
  }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  bool Writable(int x, int y) const {
    return Inside(x, y) && (!clip || clip->contains(QPoint(x, y)));
  }

  // A surface of the design size at the current scale, all of it ground.
  void MakeSurface(int designWidth, int designHeight) {
    width = std::max(designWidth, 0);
    height = std::max(designHeight, 0);
    surface = QImage(DeviceEdge(width, scale), DeviceEdge(height, scale), QImage::Format_RGB32);
    surface.fill(ToQRgb(ground));
    deviceClip.reset();
    if (clip) deviceClip = DeviceRegion(*clip, scale);
  }

  // Fills the device pixels of the design rectangle, which lies inside what may be drawn.
  void Fill(const TRect& design, QRgb rgb) { FillDevice(DeviceRect(design, scale), rgb); }

  // Fills the device pixels of the rectangle that lie on the surface. The rows are reached
  // through one detach of the surface, not one for each row: at 200 % a grid's line of one pixel
  // is hundreds of rows of two.
  void FillDevice(const QRect& device, QRgb rgb) {
    const QRect block = device & surface.rect();
    if (block.isEmpty()) return;
    uchar* const bits = surface.bits();
    const qsizetype stride = surface.bytesPerLine();
    for (int row = block.top(); row <= block.bottom(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
      std::fill(line + block.left(), line + block.right() + 1, rgb);
    }
  }

  void Plot(int x, int y, QRgb rgb) {
    if (Writable(x, y)) Fill({x, y, x + 1, y + 1}, rgb);
  }

  // Paints the square dot of a pen of the given width whose centre is (x, y); width 1 is the
  // single pixel (x, y).
  void PlotDot(int x, int y, int width, QRgb rgb) {
    const int first = -(width - 1) / 2;
    for (int dy = first; dy < first + width; ++dy) {
      for (int dx = first; dx < first + width; ++dx)
        Plot(x + dx, y + dy, rgb);
    }
  }

  // Paints the dots of a pen of the given width whose centres fill the rectangle, as PlotDot on
  // each of them would, row by row: where a shrunk scale leaves a pixel no column or row of its
  // own, the last one keeps one, as a pixel plotted alone does.
  void PlotDots(const QRect& centres, int width, QRgb rgb) {
    const int first = -(width - 1) / 2;
    const QRect dots = centres.adjusted(first, first, first + width - 1, first + width - 1);
    const auto blocks = [this](int firstPixel, int lastPixel) {
      return std::pair{DeviceEdge(firstPixel, scale), std::max(DeviceEdge(lastPixel + 1, scale),
                                                               DeviceEdge(lastPixel, scale) + 1)};
    };
    for (const QRect& part : Reachable(dots)) {
      const auto [left, right] = blocks(part.left(), part.right());
      const auto [top, bottom] = blocks(part.top(), part.bottom());
      FillDevice(QRect(left, top, right - left, bottom - top), rgb);
    }
  }

  // The part of the rectangle that drawing may change.
  QRegion Reachable(const QRect& rect) const {
    const QRect inside = rect & QRect(0, 0, width, height);
    return clip ? *clip & inside : QRegion(inside);
  }
};

TCanvas::TCanvas(int width, int height, TColor fill) : impl_(std::make_unique<Impl>()) {
  impl_->ground = fill;
  impl_->MakeSurface(width, height);
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y) {
  PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = PenPos;
  PenPos = {x, y};
  if (from.X == x && from.Y == y) return;

  const int width = std::max(Pen.Width, 1);
  const QRgb rgb = ToQRgb(Pen.Color);
  const int reach = width / 2 + 1;
  const TRect touched{std::min(from.X, x) - reach, std::min(from.Y, y) - reach,
                      std::max(from.X, x) + reach, std::max(from.Y, y) + reach};
  if (from.X == x || from.Y == y) {
    // The dots of a straight line, from its start up to the one before its end, make one band:
    // grids and bevels are straight lines, filled row by row, not dot by dot.
    const int endX = x - (x > from.X) + (x < from.X), endY = y - (y > from.Y) + (y < from.Y);
    impl_->PlotDots(QRect(QPoint(std::min(from.X, endX), std::min(from.Y, endY)),
                          QPoint(std::max(from.X, endX), std::max(from.Y, endY))),
                    width, rgb);
    Notify(touched);
    return;
  }
  // Bresenham over all octants; the loop test comes before the plot, so the end is left out.
  const int dx = std::abs(x - from.X);
  const int dy = -std::abs(y - from.Y);
  const int stepX = from.X < x ? 1 : -1;
  const int stepY = from.Y < y ? 1 : -1;
  int error = dx + dy;
  int cx = from.X;
  int cy = from.Y;
  while (cx != x || cy != y) {
    impl_->PlotDot(cx, cy, width, rgb);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += stepX;
    }
    if (twice <= dx) {
      error += dx;
      cy += stepY;
    }
  }
  Notify(touched);
}

void TCanvas::FillRect(const TRect& rect) {
  if (Brush.Style == bsClear || rect.Left >= rect.Right || rect.Top >= rect.Bottom) return;
  const QRegion area = impl_->Reachable(ToQRect(rect));
  if (area.isEmpty()) return;
  for (const QRect& part : area)
    impl_->Fill(FromQRect(part), ToQRgb(Brush.Color));
  Notify(FromQRect(area.boundingRect()));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (impl_->surface.isNull() || text.empty()) return;
  const QString qtText = QString::fromStdString(text);
  const QFontMetrics metrics = impl_->MetricsFor(Font);
  const int width = metrics.horizontalAdvance(qtText);
  const int height = metrics.ascent() + metrics.descent();
  if (Brush.Style == bsSolid) {
    for (const QRect& part : impl_->Reachable(QRect(x, y, width, height)))
      impl_->Fill(FromQRect(part), ToQRgb(Brush.Color));
  }
  {
    QPainter painter(&impl_->surface);
    if (impl_->deviceClip) painter.setClipRegion(*impl_->deviceClip);
    painter.scale(impl_->scale, impl_->scale);
    painter.setFont(impl_->FontFor(Font));
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), qtText);
  }
  // Glyphs may reach a little beyond their advance, such as the tail of a "j" or an "f".
  const int overhang = height / 4 + 1;
  Notify({x - overhang, y, x + width + overhang, y + height});
}

// Qt keeps the glyphs it has drawn for each font and transformation, whatever picture they went
// to, so drawing the text on a scratch picture of its size is enough.
void TCanvas::PrepareText(const std::string& text) {
  if (text.empty()) return;
  const QString qtText = QString::fromStdString(text);
  const QFontMetrics metrics = impl_->MetricsFor(Font);
  const double scale = impl_->scale;
  QImage scratch(std::max(DeviceEdge(metrics.horizontalAdvance(qtText), scale), 1),
                 std::max(DeviceEdge(metrics.ascent() + metrics.descent(), scale), 1),
                 QImage::Format_RGB32);
  QPainter painter(&scratch);
  painter.scale(scale, scale);
  painter.setFont(impl_->FontFor(Font));
  painter.setPen(ToQColor(Font.Color));
  painter.drawText(QPoint(0, metrics.ascent()), qtText);
}

int TCanvas::TextWidth(const std::string& text) const {
  return impl_->MetricsFor(Font).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const {
  const QFontMetrics metrics = impl_->MetricsFor(Font);
  return metrics.ascent() + metrics.descent();
}

TCanvas::TReach TCanvas::Reach(const TRect& rect) const {
  if (!impl_->clip) return TReach::Whole;
  const QRegion asked(ToQRect(rect));
  const QRegion left = asked - *impl_->clip;
  if (left.isEmpty()) return TReach::Whole;
  return left == asked ? TReach::Nothing : TReach::Part;
}

TColor TCanvas::Pixels(int x, int y) const {
  if (!impl_->Inside(x, y)) return clInvalid;
  const QPoint first = DeviceRect({x, y, x + 1, y + 1}, impl_->scale).topLeft();
  return FromQRgb(
      reinterpret_cast<const QRgb*>(impl_->surface.constScanLine(first.y()))[first.x()]);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
  if (!impl_->Writable(x, y)) return;
  // At scale 1, where the pictures set thousands of pixels one by one, a pixel is its own block.
  if (impl_->scale == 1.0)
    reinterpret_cast<QRgb*>(impl_->surface.scanLine(y))[x] = ToQRgb(colour);
  else
    impl_->Plot(x, y, ToQRgb(colour));
  Notify({x, y, x + 1, y + 1});
}

int TCanvas::Width() const {
  return impl_->width;
}

int TCanvas::Height() const {
  return impl_->height;
}

void TCanvas::Notify(const TRect& area) {
  const auto& changed = impl_->changed;
  if (!changed) return;
  if (!impl_->clip) {
    changed(area);
    return;
  }
  const QRect reached = ToQRect(area) & impl_->clip->boundingRect();
  if (!reached.isEmpty()) changed(FromQRect(reached));
}

class CanvasAccess {
 public:
  static TCanvas::Impl& Of(const TCanvas& canvas) { return *canvas.impl_; }
  static void Notify(TCanvas& canvas, const TRect& area) { canvas.Notify(area); }
};

QImage& SurfaceOf(TCanvas& canvas) {
  return CanvasAccess::Of(canvas).surface;
}

const QImage& SurfaceOf(const TCanvas& canvas) {
  return CanvasAccess::Of(canvas).surface;
}

void TakeOverPixels(TCanvas& canvas, const QImage& picture) {
  auto& impl = CanvasAccess::Of(canvas);
  impl.scale = 1.0;
  impl.surface = picture.convertToFormat(QImage::Format_RGB32);
  impl.width = picture.width();
  impl.height = picture.height();
}

void ResizeSurface(TCanvas& canvas, int width, int height, TColor fill) {
  auto& impl = CanvasAccess::Of(canvas);
  const QImage before = impl.surface;
  impl.ground = fill;
  impl.MakeSurface(width, height);
  if (!before.isNull() && !impl.surface.isNull()) {
    QPainter painter(&impl.surface);
    painter.drawImage(QPoint(0, 0), before);
  }
  CanvasAccess::Notify(canvas, {0, 0, impl.width, impl.height});
}

void SetChangeHook(TCanvas& canvas, std::function<void(const TRect& area)> hook) {
  CanvasAccess::Of(canvas).changed = std::move(hook);
}

void SetClip(TCanvas& canvas, const QRegion& clip) {
  auto& impl = CanvasAccess::Of(canvas);
  impl.clip = clip;
  impl.deviceClip = DeviceRegion(clip, impl.scale);
}

void ClearClip(TCanvas& canvas) {
  CanvasAccess::Of(canvas).clip.reset();
  CanvasAccess::Of(canvas).deviceClip.reset();
}

void SetDeviceScale(TCanvas& canvas, double scale) {
  auto& impl = CanvasAccess::Of(canvas);
  if (scale == impl.scale) return;
  impl.scale = scale;
  impl.MakeSurface(impl.width, impl.height);
}

double DeviceScaleOf(const TCanvas& canvas) {
  return CanvasAccess::Of(canvas).scale;
}

}  // namespace platform
