// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A popup menu: a list of items shown at a point of the screen until one is chosen or the menu
// is dismissed (Escape, a click elsewhere).

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/keys.h"

namespace platform {

struct TMenuItem {
  // "&" marks the letter that chooses the item; the caption "-" makes a separator line.
  std::string Caption;
  bool Checked = false;
  // With RadioItem the check shows as one choice among the neighbouring radio items.
  bool RadioItem = false;
  bool Enabled = true;
  std::function<void()> OnClick;
  // The key that does the same in the window, shown at the item's right and told to a screen
  // reader. Only shown: the window's own key handling acts on the key, and in the open menu it
  // chooses nothing.
  TShortCut ShortCut;
};
// The line between groups of items.
inline TMenuItem MenuSeparator() {
  return {"-", false, false, true, nullptr, {}};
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
