// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard options of every Qt program (-style Fusion, -platform xcb, -display :1,
// -geometry, -reverse ...), which the game takes before its own and leaves to Qt.

#include <cstddef>
#include <string>
#include <vector>

namespace terlino {

// How many of the leading arguments are Qt's options and their values.
std::size_t LeadingQtOptions(const std::vector<std::string>& arguments);

}  // namespace terlino
