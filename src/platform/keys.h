// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Virtual keys with their customary numbers, as OnKeyDown receives them: a letter key is its
// capital letter and a digit key its digit, whatever the shift state; the others by name.

#include <cstdint>

#include "platform/input.h"

namespace platform {

using TKeyCode = std::uint16_t;

inline constexpr TKeyCode vkBack = 8;
inline constexpr TKeyCode vkTab = 9;      // Shift+Tab too, with ssShift
inline constexpr TKeyCode vkReturn = 13;  // either Enter key
inline constexpr TKeyCode vkEscape = 27;
inline constexpr TKeyCode vkSpace = 32;
inline constexpr TKeyCode vkPrior = 33;  // Page Up
inline constexpr TKeyCode vkNext = 34;   // Page Down
inline constexpr TKeyCode vkEnd = 35;
inline constexpr TKeyCode vkHome = 36;
inline constexpr TKeyCode vkLeft = 37;
inline constexpr TKeyCode vkUp = 38;
inline constexpr TKeyCode vkRight = 39;
inline constexpr TKeyCode vkDown = 40;
inline constexpr TKeyCode vkDelete = 46;
inline constexpr TKeyCode vkApps = 93;  // the menu key
inline constexpr TKeyCode vkF1 = 112;
inline constexpr TKeyCode vkF10 = 121;

// A letter key: 'A'..'Z'.
constexpr TKeyCode KeyOfLetter(char capital) {
  return static_cast<TKeyCode>(capital);
}

// A key with the shift state it is pressed in, as a menu shows it beside an item: Key 0 is none.
struct TShortCut {
  TKeyCode Key = 0;
  TShiftState Shift;
  friend constexpr bool operator==(const TShortCut&, const TShortCut&) = default;
};

}  // namespace platform
