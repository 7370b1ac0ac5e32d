// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/options.h"

namespace command_line {

bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

}  // namespace command_line
