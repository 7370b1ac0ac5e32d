#include "command_line/version.h"

namespace command_line {

const char* Version() {
  return TERLINO_VERSION;
}

}  // namespace command_line
