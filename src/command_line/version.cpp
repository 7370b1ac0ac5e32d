// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/version.h"

namespace command_line {

const char* Version() {
  return TERLINO_VERSION;
}

}  // namespace command_line
