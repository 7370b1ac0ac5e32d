// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small set of enumerators, like a Pascal "set of": TShiftState{ssShift, ssLeft}.
// The enumerators of Flag are bit numbers 0..31.

#include <cstdint>
#include <initializer_list>

namespace platform {

template <class Flag>
class TFlagSet {
 public:
  constexpr TFlagSet() = default;
  constexpr TFlagSet(std::initializer_list<Flag> flags) {
    for (Flag flag : flags)
      Include(flag);
  }

  constexpr bool Contains(Flag flag) const { return (bits_ & Bit(flag)) != 0; }
  constexpr TFlagSet& Include(Flag flag) {
    bits_ |= Bit(flag);
    return *this;
  }

  friend constexpr bool operator==(TFlagSet, TFlagSet) = default;

 private:
  static constexpr std::uint32_t Bit(Flag flag) { return std::uint32_t{1} << unsigned(flag); }

  std::uint32_t bits_ = 0;
};

}  // namespace platform
