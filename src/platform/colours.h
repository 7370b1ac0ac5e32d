// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game writes them: $00BBGGRR, red in the low byte, blue in the high byte and
// the top byte always 0.

#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

constexpr TColor RgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{red} | TColor{green} << 8 | TColor{blue} << 16;
}
constexpr std::uint8_t RedOf(TColor colour) {
  return colour & 0xFF;
}
constexpr std::uint8_t GreenOf(TColor colour) {
  return (colour >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(TColor colour) {
  return (colour >> 16) & 0xFF;
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWindowText = clBlack;
inline constexpr TColor clBtnFace = 0xF0F0F0;

// What a pixel read answers for a point outside the surface; no real colour has a top byte.
inline constexpr TColor clInvalid = 0xFFFFFFFF;

static_assert(RgbColour(0xFF, 0, 0) == clRed && RgbColour(0, 0, 0xFF) == clBlue,
              "red lives in the low byte, blue in the high byte");

}  // namespace platform
