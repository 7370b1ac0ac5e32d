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

#include "platform/qt_bridge.h"
#include "platform/scaling.h"

namespace platform {

struct TCanvas::Impl {
  // The design pixels, which Pixels reads and every drawing call writes; and, at a scale other
  // than 1, the same drawing at the screen's resolution, which is what the screen shows.
  QImage surface;
  double scale = 1.0;
  QImage device;
  std::optional<QRegion> clip;
  std::optional<QRegion> deviceClip;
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

  bool Writable(int x, int y) const {
    return x >= 0 && y >= 0 && x < surface.width() && y < surface.height() &&
           (!clip || clip->contains(QPoint(x, y)));
  }

  bool Scaled() const { return !device.isNull(); }

  // Fills the device pixels of the design rectangle, which lies inside what may be drawn.
  void FillDevice(const TRect& design, QRgb rgb) {
    const QRect block = DeviceRect(design, scale) & device.rect();
    for (int row = block.top(); row <= block.bottom(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(device.scanLine(row));
      std::fill(line + block.left(), line + block.right() + 1, rgb);
    }
  }

  void Plot(int x, int y, QRgb rgb) {
    if (!Writable(x, y)) return;
    reinterpret_cast<QRgb*>(surface.scanLine(y))[x] = rgb;
    if (Scaled()) FillDevice({x, y, x + 1, y + 1}, rgb);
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

  // The glyphs drawn again at the device's resolution, through the scale rather than enlarged
  // from the design pixels, so that they come out as sharp as the screen allows.
  void DeviceText(const QRect& cell, const TBrush& brush, const TFont& wanted, const QString& text,
                  int ascent) {
    QPainter painter(&device);
    if (deviceClip) painter.setClipRegion(*deviceClip);
    if (brush.Style == bsSolid) {
      for (const QRect& part : Reachable(cell))
        FillDevice(FromQRect(part), ToQRgb(brush.Color));
    }
    painter.scale(scale, scale);
    painter.setFont(FontFor(wanted));
    painter.setPen(ToQColor(wanted.Color));
    painter.drawText(QPoint(cell.left(), cell.top() + ascent), text);
  }

  void SetScale(double wanted) {
    if (wanted == scale) return;
    scale = wanted;
    device = scale == 1.0 ? QImage() : EnlargedPicture(surface, scale);
    deviceClip.reset();
    if (clip && Scaled()) deviceClip = DeviceRegion(*clip, scale);
  }

  // The part of the rectangle that drawing may change.
  QRegion Reachable(const QRect& rect) const {
    const QRect inside = rect & surface.rect();
    return clip ? *clip & inside : QRegion(inside);
  }
};

namespace {

QImage BlankSurface(int width, int height, TColor fill) {
  QImage surface(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  surface.fill(ToQRgb(fill));
  return surface;
}

bool Inside(const QImage& surface, int x, int y) {
  return x >= 0 && y >= 0 && x < surface.width() && y < surface.height();
}

}  // namespace

TCanvas::TCanvas(int width, int height, TColor fill) : impl_(std::make_unique<Impl>()) {
  impl_->surface = BlankSurface(width, height, fill);
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y) {
  PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = PenPos;
  PenPos = {x, y};
  if (from.X == x && from.Y == y) return;

  // Bresenham over all octants; the loop test comes before the plot, so the end is left out.
  const int width = std::max(Pen.Width, 1);
  const QRgb rgb = ToQRgb(Pen.Color);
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
  const int reach = width / 2 + 1;
  Notify({std::min(from.X, x) - reach, std::min(from.Y, y) - reach, std::max(from.X, x) + reach,
          std::max(from.Y, y) + reach});
}

void TCanvas::FillRect(const TRect& rect) {
  if (Brush.Style == bsClear || rect.Left >= rect.Right || rect.Top >= rect.Bottom) return;
  const QRegion area = impl_->Reachable(ToQRect(rect));
  if (area.isEmpty()) return;
  const QRgb rgb = ToQRgb(Brush.Color);
  for (const QRect& part : area) {
    for (int row = part.top(); row <= part.bottom(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(impl_->surface.scanLine(row));
      std::fill(line + part.left(), line + part.right() + 1, rgb);
    }
    if (impl_->Scaled()) impl_->FillDevice(FromQRect(part), rgb);
  }
  Notify(FromQRect(area.boundingRect()));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  QImage& surface = impl_->surface;
  if (surface.isNull() || text.empty()) return;
  const QString qtText = QString::fromStdString(text);
  const QFontMetrics metrics = impl_->MetricsFor(Font);
  const int width = metrics.horizontalAdvance(qtText);
  const int height = metrics.ascent() + metrics.descent();
  {
    QPainter painter(&surface);
    if (impl_->clip) painter.setClipRegion(*impl_->clip);
    if (Brush.Style == bsSolid) painter.fillRect(x, y, width, height, ToQColor(Brush.Color));
    painter.setFont(impl_->FontFor(Font));
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), qtText);
  }
  if (impl_->Scaled()) {
    impl_->DeviceText(QRect(x, y, width, height), Brush, Font, qtText, metrics.ascent());
  }
  // Glyphs may reach a little beyond their advance, such as the tail of a "j" or an "f".
  const int overhang = height / 4 + 1;
  Notify({x - overhang, y, x + width + overhang, y + height});
}

int TCanvas::TextWidth(const std::string& text) const {
  return impl_->MetricsFor(Font).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const {
  const QFontMetrics metrics = impl_->MetricsFor(Font);
  return metrics.ascent() + metrics.descent();
}

TColor TCanvas::Pixels(int x, int y) const {
  const QImage& surface = impl_->surface;
  if (!Inside(surface, x, y)) return clInvalid;
  return FromQRgb(reinterpret_cast<const QRgb*>(surface.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
  if (!impl_->Writable(x, y)) return;
  impl_->Plot(x, y, ToQRgb(colour));
  Notify({x, y, x + 1, y + 1});
}

int TCanvas::Width() const {
  return impl_->surface.width();
}

int TCanvas::Height() const {
  return impl_->surface.height();
}

void TCanvas::Resize(int width, int height, TColor fill) {
  QImage resized = BlankSurface(width, height, fill);
  if (!impl_->surface.isNull() && !resized.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(QPoint(0, 0), impl_->surface);
  }
  impl_->surface = resized;
  if (impl_->Scaled()) impl_->device = EnlargedPicture(resized, impl_->scale);
  Notify({0, 0, resized.width(), resized.height()});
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
};

QImage& SurfaceOf(TCanvas& canvas) {
  return CanvasAccess::Of(canvas).surface;
}

const QImage& SurfaceOf(const TCanvas& canvas) {
  return CanvasAccess::Of(canvas).surface;
}

void SetChangeHook(TCanvas& canvas, std::function<void(const TRect& area)> hook) {
  CanvasAccess::Of(canvas).changed = std::move(hook);
}

void SetClip(TCanvas& canvas, const QRegion& clip) {
  auto& impl = CanvasAccess::Of(canvas);
  impl.clip = clip;
  if (impl.Scaled()) impl.deviceClip = DeviceRegion(clip, impl.scale);
}

void ClearClip(TCanvas& canvas) {
  CanvasAccess::Of(canvas).clip.reset();
  CanvasAccess::Of(canvas).deviceClip.reset();
}

void SetDeviceScale(TCanvas& canvas, double scale) {
  CanvasAccess::Of(canvas).SetScale(scale);
}

double DeviceScaleOf(const TCanvas& canvas) {
  return CanvasAccess::Of(canvas).scale;
}

const QImage& DeviceSurfaceOf(const TCanvas& canvas) {
  const auto& impl = CanvasAccess::Of(canvas);
  return impl.Scaled() ? impl.device : impl.surface;
}

}  // namespace platform
