// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exit statuses both programs end with, as their manual pages list them.

namespace command_line {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitOutputLost = 1;
inline constexpr int ExitBadArguments = 2;

}  // namespace command_line
