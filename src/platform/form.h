// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window whose client area holds the controls it owns. Properties take effect at
// once. A form made by TApplication::CreateForm gets OnCreate run after the application's
// reference to it is set, so the handler can already use that reference.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/flag_set.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace platform {

class TControl;
class TApplication;
struct TExposedArea;

namespace detail {
class FormView;
class WindowPlacement;
struct WidgetAccess;
}  // namespace detail

// The one frame a form has: a title bar over a client area of fixed size.
enum TFormBorderStyle { bsSingle };
// The minimise box appears only together with the system menu (and its close box).
enum TBorderIcon { biSystemMenu, biMinimize };
using TBorderIcons = TFlagSet<TBorderIcon>;

class TForm {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientSize(int width, int height);
  // The outer top-left corner of the window, frame included, counted from the primary
  // monitor's top-left corner. Until one of them is set the window system places the window.
  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetPosition(int left, int top);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle borderStyle);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons borderIcons);
  TColor Color() const { return color_; }
  void SetColor(TColor colour);
  // The form font is the one its paint boxes draw with: they take it on creation and
  // whenever it is set again.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  // With KeyPreview on, OnKeyDown and OnKeyPress see every key before the control that has the
  // focus; without it, only the keys that reach the form itself.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  // The window icon in one or more sizes, of which the window system shows the one that suits
  // its panel and scale; with transparent, the pixels in the colour of each bitmap's
  // bottom-left pixel are left out.
  void SetIcon(std::span<const TBitmap> renditions, bool transparent = false);

  // The control that has the keyboard's focus within the form, or none.
  TControl* ActiveControl() const;

  void Show();
  void Hide();
  // Asks to close, as the close box does: OnCloseQuery may refuse, else OnClose runs and the
  // window hides. Closing the application's main form terminates the application. The form
  // object itself lives on until the application shuts down or it is deleted.
  void Close();
  bool Visible() const;

  std::function<void()> OnCreate;
  // Every key pressed, by its virtual key with the shift state, before OnKeyPress and, with
  // KeyPreview on, before the control that has the focus; every auto-repeat too. Setting the key
  // to 0 swallows it: no character follows and the control sees nothing.
  std::function<void(TKeyCode& key, TShiftState shift)> OnKeyDown;
  // The typed character: Backspace is 8 (with Shift too), Ctrl+Backspace 127, Enter 13,
  // Escape 27; keys that type no character (arrows, shift, function keys, Delete, anything
  // held with Alt) do not call it, and every auto-repeat does. Setting the character to 0
  // swallows the key.
  std::function<void(char& key)> OnKeyPress;
  // A press on the client area where no control takes it, in client pixels of the design.
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void()> OnClose;

 private:
  friend class TControl;
  friend class TApplication;
  friend class detail::FormView;
  friend class detail::WindowPlacement;
  friend struct detail::WidgetAccess;

  void Created();
  void ApplyFrame();
  void ExposeControls(const TExposedArea& area);
  void SetZoom(double zoom);
  void RescaleControls();
  // Chains the tab stops in their order.
  void ApplyTabOrder();

  detail::FormView* view_ = nullptr;
  std::vector<TControl*> controls_;  // in creation order
  std::string caption_;
  int clientWidth_ = 320;
  int clientHeight_ = 240;
  int left_ = 0;
  int top_ = 0;
  // Client pixels per design pixel: 1 unless the window had to shrink to fit its screen.
  double zoom_ = 1.0;
  TFormBorderStyle borderStyle_ = bsSingle;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize};
  TColor color_ = clBtnFace;
  TFont font_;
  bool keyPreview_ = false;
};

}  // namespace platform
