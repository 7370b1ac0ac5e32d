// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface on the form. Its canvas draws straight onto the surface, and every drawing
// call only schedules the surface to be copied to the screen. OnPaint runs only when the window
// system asks for the control to be painted: when it is first shown, when the window is
// exposed again (uncovered, mapped, restored from minimised) or when Invalidate asks as if that
// had happened. The request is remembered and served by the next paint, which runs OnPaint
// with the canvas clipped to the area asked for, so that only what was exposed is drawn anew,
// and then copies the surface, one surface pixel to one screen pixel.

#include <functional>
#include <optional>

#include "platform/accessible_parts.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/geometry.h"
#include "platform/input.h"

namespace platform {

namespace detail {
class PaintBoxView;
}

class TPaintBox : public TControl {
 public:
  // The canvas starts with the form's font and is filled with the form's colour.
  explicit TPaintBox(TForm* owner);
  ~TPaintBox() override;

  TCanvas Canvas;

  std::function<void()> OnPaint;
  // Positions are in paint-box pixels; while a button is held they can lie outside the box,
  // negative ones included.
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  // The pointer came over the box, also without moving, as when the window appears or is
  // uncovered under it; positions as OnMouseMove's.
  std::function<void(int x, int y)> OnMouseEnter;

  // Where the pointer rests, in paint-box pixels, while it lies over the box and nothing
  // covers the box there; otherwise nothing.
  std::optional<TPoint> PointerPosition() const;

  // Requests a paint of the whole box as the window system would: the next paint runs
  // OnPaint.
  void Invalidate();

  // Makes the parts of the drawing readable to screen readers, as groups of parts on the box.
  // Their texts are read anew once each drawing on the canvas is done, and each change of a
  // part's name or description is told on that part.
  void SetAccessibleParts(TAccessibleParts parts);
  // The part the keyboard is on, told as the focus while the box has the keyboard's focus; -1
  // for none. Parts count from 0, as in TAccessibleParts.
  void SetFocusedPart(int part);

 private:
  friend class detail::PaintBoxView;

  void Resized() override;
  void ScaleChanged() override;
  void FormFontChanged(const TFont& font) override;
  // The window system asks for the part of the form's client area given to be painted anew;
  // OnPaint runs with the canvas clipped to the part that lies on the box.
  void FormExposed(const TExposedArea& clientArea) override;

  detail::PaintBoxView* view_ = nullptr;
};

}  // namespace platform
