// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the layer's types meet Qt's: shared by the platform's own sources and its tests. Code
// above the platform never includes this header; the public headers stay free of Qt.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>

#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/control.h"
#include "platform/cursors.h"
#include "platform/form.h"

class QKeyEvent;
class QWidget;

namespace platform {

// A part of a form's client area that the window system wants painted afresh.
struct TExposedArea {
  QRegion region;
};

namespace detail {
// The widgets behind forms and controls, which their public headers leave unnamed.
struct WidgetAccess {
  static QWidget* Of(const TForm& form);
  static QWidget* Of(const TControl& control);
  static void Attach(TControl& control, QWidget* widget);
};
}  // namespace detail

// The Qt window of a form, which is also its client area.
inline QWidget* WidgetOf(const TForm& form) {
  return detail::WidgetAccess::Of(form);
}
// The Qt widget behind a control; none before the control attached one or after it was
// destroyed.
inline QWidget* WidgetOf(const TControl& control) {
  return detail::WidgetAccess::Of(control);
}
// Gives a control its widget, already a child of its form's widget, and applies the control's
// properties to it.
inline void AttachWidget(TControl& control, QWidget* widget) {
  detail::WidgetAccess::Attach(control, widget);
}

QRgb ToQRgb(TColor colour);
QColor ToQColor(TColor colour);
TColor FromQRgb(QRgb rgb);
// A rectangle's right and bottom edges lie outside it; a QRect's inside.
QRect ToQRect(const TRect& rect);
TRect FromQRect(const QRect& rect);

// The Qt font for a font description; a positive height is met by the pixel size whose
// ascent plus descent comes nearest to it.
QFont ToQFont(const TFont& font);
// That pixel size: of the sizes 1..cellHeight the one whose cell (ascent + descent) is nearest
// to cellHeight, the smaller one on a tie.
int PixelSizeForCell(const QString& family, int cellHeight);

void ApplyCursor(QWidget& widget, TCursor cursor);

// The pixels behind a canvas, at its device scale, for the controls that show them and the
// tests that read them.
QImage& SurfaceOf(TCanvas& canvas);
const QImage& SurfaceOf(const TCanvas& canvas);
// Makes a copy of picture the canvas's pixels, at scale 1; the owner hears of nothing.
void TakeOverPixels(TCanvas& canvas, const QImage& picture);
// The owner of a canvas hears of every drawing call through its hook, with the area the call
// may have touched; a canvas has one owner, so a new hook replaces the old one.
void SetChangeHook(TCanvas& canvas, std::function<void(const TRect& area)> hook);
// While a clip is set, drawing calls change only the pixels inside it; Pixels still reads the
// whole surface.
void SetClip(TCanvas& canvas, const QRegion& clip);
void ClearClip(TCanvas& canvas);

// The canvas's scale, device pixels per design pixel, 1 unless set. A canvas at another scale
// draws every design pixel as its block of device pixels and its text at the device's
// resolution; a new scale starts the surface afresh, all ground, so the owner will want the
// canvas drawn again.
void SetDeviceScale(TCanvas& canvas, double scale);
double DeviceScaleOf(const TCanvas& canvas);

// A copy of picture in which the pixels of the bottom-left pixel's colour are transparent.
QImage WithoutBackground(const QImage& picture);

// The form's key preview, called by the application for every key press before it is
// delivered; true when the form's handler swallowed the key.
bool PreviewKeyPress(QWidget* receiver, QKeyEvent* event);
// Whether the running Qt application gives forms their key preview; when some other code made
// the Qt application, forms fall back to the characters that reach them.
bool ApplicationPreviewsKeys();

}  // namespace platform
