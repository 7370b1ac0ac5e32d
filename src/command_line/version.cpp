// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/version.h"

#include <string>

#include "command_line/output.h"

namespace command_line {

const char* Version() {
  return TERLINO_VERSION;
}

int WriteVersion(std::string_view program) {
  return WriteOutput(program, std::string(program) + " " + Version() + "\n");
}

}  // namespace command_line
