// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A popup menu: a list of items shown at a point of the screen until one is chosen or the menu
// is dismissed (Escape, a click elsewhere).

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct TMenuItem {
  // "&" marks the letter that chooses the item, and a tab sets off the key named at the right;
  // the caption "-" makes a separator line.
  std::string Caption;
  bool Checked = false;
  // With RadioItem the check shows as one choice among the neighbouring radio items.
  bool RadioItem = false;
  bool Enabled = true;
  std::function<void()> OnClick;
};
// The line between groups of items.
inline TMenuItem MenuSeparator() {
  return {"-", false, false, true, nullptr};
}

class TPopupMenu {
 public:
  std::vector<TMenuItem> Items;

  // Shows the menu with its top-left corner at the screen point (as ClientToScreen gives it)
  // and returns when it has gone; the chosen item's OnClick runs then, after the menu has closed,
  // so that what it starts does not wait behind the menu. Handlers run nested inside it.
  void Popup(TPoint screen);
};

}  // namespace platform
