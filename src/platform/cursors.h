// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mouse cursor names with their customary numbers. crDefault means "whatever the parent shows".

namespace platform {

using TCursor = int;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crHandPoint = -21;

}  // namespace platform
