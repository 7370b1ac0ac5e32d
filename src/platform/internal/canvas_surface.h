// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels behind a canvas, for the controls that show them, the bitmaps that copy and save
// them, and the tests that read them. They reach the canvas's hidden state, so canvas.cpp
// defines them beside the class.

#include <QImage>
#include <QRegion>
#include <functional>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace platform {

// At the canvas's device scale.
QImage& SurfaceOf(TCanvas& canvas);
const QImage& SurfaceOf(const TCanvas& canvas);
// Makes a copy of picture the canvas's pixels, at scale 1; the owner hears of nothing.
void TakeOverPixels(TCanvas& canvas, const QImage& picture);
// For the owner of the surface, not for drawing code: makes a surface of the new size that keeps
// the overlapping pixels and fills the rest, and tells the owner of the whole canvas.
void ResizeSurface(TCanvas& canvas, int width, int height, TColor fill);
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

}  // namespace platform
