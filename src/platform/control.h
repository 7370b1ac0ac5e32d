// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common part of the controls on a form: bounds in client pixels, cursor and hint. A
// control is created with its form as owner ("new TPaintBox(this)" inside the form), becomes
// a child of the form's client area above every control created before it, and is destroyed
// with the form unless deleted earlier.

#include <functional>
#include <memory>
#include <string>

#include "platform/cursors.h"
#include "platform/geometry.h"

namespace platform {

class TForm;
struct TFont;
struct TExposedArea;

namespace detail {
struct WidgetAccess;
class FocusWatch;
}  // namespace detail

class TControl {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // The hint is shown as a tool tip while ShowHint is on.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);
  // Where the hint depends on the part of the control the pointer rests on: the hint at a point,
  // in the control's pixels, asked when the pointer comes to rest there while ShowHint is on, in
  // place of Hint. On a control that follows the pointer, as the paint box does, it is asked
  // again as the pointer moves while it shows, so that it changes from one part to the next at
  // once; an empty text shows none and takes a shown one away.
  std::function<std::string(TPoint at)> HintAt;
  // What a screen reader calls the control; nothing on the screen shows it.
  void SetAccessibleName(const std::string& name);

  TForm& Owner() const { return owner_; }
  // A point of the control, in its pixels, as a point of the screen, for a menu to open there.
  TPoint ClientToScreen(TPoint point) const;

  // Tab and Shift+Tab stop at the controls with TabStop on, in the order of their TabOrder (then
  // of creation), round the form; a click gives no control the focus.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder);
  bool Focused() const;
  // Gives the control the focus, now or when its window is next activated; it is not drawn.
  void SetFocus();
  // The focus came to the control, or left it, by Tab or Shift+Tab. Neither runs when the window
  // is activated or deactivated, a menu opens, or the program moves the focus.
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

 protected:
  // The usual size of a control before its bounds are set.
  static constexpr int DefaultSize = 105;

  explicit TControl(TForm* owner);
  // Derived destructors call this first, so that the widget never outlives what it shows.
  void DestroyWidget();
  virtual void Resized() {}
  // Client pixels per design pixel of the form: below 1 when the window shrank to fit.
  double Zoom() const;
  // Device pixels per design pixel: the zoom times the screen's device-pixel ratio.
  double DeviceScale() const;
  // The zoom or the screen's pixel ratio may have changed: the widget has its new bounds.
  virtual void ScaleChanged() {}
  // The widget has just taken the control's bounds, rounded to client pixels.
  virtual void BoundsApplied() {}
  // Whether the control has the focus and got it from the keyboard: the only time a control
  // draws it.
  bool ShowsFocus() const;
  virtual void FocusChanged() {}

 private:
  friend class TForm;
  friend struct detail::WidgetAccess;
  friend class detail::FocusWatch;
  struct Widget;  // the Qt widget behind the control, which only the platform's sources see

  // What the form tells its controls: its font was set, or the window system wants the given
  // part of the client area painted afresh (uncovered, mapped, restored from minimised). Most
  // controls ignore both.
  virtual void FormFontChanged(const TFont&) {}
  virtual void FormExposed(const TExposedArea&) {}
  void ApplyHint();
  void ApplyAccessibleName();
  void ApplyBounds();
  void Rescale();
  // From the widget's focus events: in or out, and whether Tab or Shift+Tab moved it.
  void FocusMoved(bool in, bool byTab);

  TForm& owner_;
  std::unique_ptr<Widget> widget_;
  int left_ = 0;
  int top_ = 0;
  int width_ = DefaultSize;
  int height_ = DefaultSize;
  TCursor cursor_ = crDefault;
  std::string hint_;
  bool showHint_ = false;
  std::string accessibleName_;
  bool tabStop_ = false;
  int tabOrder_ = 0;
  bool focusFromKeyboard_ = false;
};

}  // namespace platform
