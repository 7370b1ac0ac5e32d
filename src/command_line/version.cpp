// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/version.h"

#include <string>

#include "build_settings.h"
#include "command_line/output.h"

namespace command_line {

// Takes the version from the build settings. WriteVersion prints it through WriteOutput, so a lost
// write changes the exit status.
const char* Version() {
  return settings::Version;
}

int WriteVersion(std::string_view program) {
  return WriteOutput(program, std::string(program) + " " + Version() + "\n");
}

}  // namespace command_line
