// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the programs are installed under, which their messages begin with.

namespace command_line {

inline constexpr char GameProgram[] = "terlino";
inline constexpr char AnalyserProgram[] = "terlino-analyse";

}  // namespace command_line
