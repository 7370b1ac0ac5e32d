// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help texts written as they print, with the names and numbers named elsewhere filled in.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace command_line {

// text with every "{key}" replaced by its value, e.g. {"{program}", GameProgram}.
std::string FillIn(std::string_view text,
                   const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace command_line
