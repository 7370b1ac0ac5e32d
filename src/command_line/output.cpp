// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace command_line {

int WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    // An interrupted write took no bytes, so the same text is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The wait has no time limit. A hang-up or error on the descriptor also ends it, and the
      // next write then returns the reason.
      pollfd writable{descriptor, POLLOUT, 0};
      if (::poll(&writable, 1, -1) < 0 && errno != EINTR) return errno;
      continue;
    }
    if (written < 0) return errno;
    // A write of zero sets no errno, and retrying it could loop forever.
    if (written == 0) return EIO;
    // A write may take only part: if 4 of 10 bytes went, the next pass writes the other 6.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int WriteOutput(std::string_view program, std::string_view text, int status) {
  const int error = WriteAll(STDOUT_FILENO, text);
  if (error == 0) return status;
  WriteError(std::string(program) + ": cannot write the output: " + std::strerror(error) + "\n");
  // Lost output overrides the caller's status, even one that already meant failure.
  return ExitOutputLost;
}

void WriteError(std::string_view text) {
  WriteAll(STDERR_FILENO, text);
}

void SayError(std::string_view program, std::string_view line) {
  WriteError(std::string(program) + ": " + std::string(line) + "\n");
}

int Refuse(std::string_view program, std::string_view refusal) {
  SayError(program, refusal);
  return ExitBadArguments;
}

}  // namespace command_line
