// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog over a form: a caption, a text that scrolls when the screen is too small for it, and
// one button that closes it, as Escape and the close box do.

#include <string>
#include <vector>

namespace platform {

class TForm;

// A piece of the dialog's text: a heading, or a paragraph whose lines each start on a line of
// their own. A Link, a web address, follows the text as a link that opens in the desktop's browser,
// with the mouse or, after Tab, with Enter.
struct TTextBlock {
  enum TKind { Heading, Paragraph } Kind;
  std::string Text;
  std::string Link = {};
};

class TDialogForm {
 public:
  explicit TDialogForm(TForm& owner) : owner_(owner) {}

  std::string Caption;
  std::vector<TTextBlock> Text;
  std::string CloseCaption;

  // Shows the dialog over its form, which takes no input meanwhile, and returns once it is
  // closed. Handlers of timers run nested inside it.
  void ShowModal();

 private:
  TForm& owner_;
};

}  // namespace platform
