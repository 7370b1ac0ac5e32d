// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How both programs tell their options from the moves of a position.

#include <string>

namespace command_line {

// Whether an argument is an option rather than moves: a dash followed by no digit.
bool IsOption(const std::string& argument);

}  // namespace command_line
