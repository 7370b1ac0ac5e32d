// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line, left-aligned label with its own font and an optional frame.

#include <string>

#include "platform/canvas.h"
#include "platform/control.h"

namespace platform {

enum TStaticBorderStyle { sbsNone, sbsSunken };

class TStaticText : public TControl {
 public:
  explicit TStaticText(TForm* owner);
  ~TStaticText() override;

  // UTF-8, shown as plain text.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Tells screen readers the news, UTF-8, as a notification of the line's own, which they speak
  // wherever the focus is; nothing on the screen shows it. The same news again is told again.
  void Tell(const std::string& news);
  // The window's status line, which screen readers then find by their key for it.
  void SetStatusLine(bool statusLine);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  void SetFontColor(TColor colour);
  TStaticBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TStaticBorderStyle borderStyle);

 private:
  void ApplyFont();
  void ScaleChanged() override;

  std::string caption_;
  TFont font_;
  TStaticBorderStyle borderStyle_ = sbsNone;
};

}  // namespace platform
