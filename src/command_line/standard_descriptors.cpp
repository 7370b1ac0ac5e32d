// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace command_line {

void OpenClosedStandardDescriptors() {
  for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is the closed one, those below it being open by now.
    const int opened = ::open("/dev/null", O_RDONLY);
    if (opened != descriptor && opened != -1) ::close(opened);
  }
}

}  // namespace command_line
