// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace {

// What a child process finds after closing some standard descriptors and opening them anew,
// told by its exit status: 0 when all is well, else the number of the first fault.
int ClosedThenOpened(std::initializer_list<int> closed) {
  const pid_t child = ::fork();
  if (child == 0) {
    for (int descriptor : closed)
      ::close(descriptor);
    command_line::OpenClosedStandardDescriptors();
    for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
      if (::fcntl(descriptor, F_GETFD) == -1) ::_exit(10 + descriptor);
    // The next file opened lands above the standard three.
    const int next = ::open("/dev/null", O_RDONLY);
    if (next <= STDERR_FILENO) ::_exit(20 + next);
    // A closed output stays one that refuses writes, as before.
    for (int descriptor : closed)
      if (descriptor != STDIN_FILENO && (::write(descriptor, "x", 1) != -1 || errno != EBADF))
        ::_exit(30 + descriptor);
    ::_exit(0);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(StandardDescriptors, AClosedOneIsTakenBeforeAnyFileCanTakeIt) {
  for (const auto& closed : {std::initializer_list<int>{STDERR_FILENO},
                             {STDOUT_FILENO},
                             {STDIN_FILENO},
                             {STDIN_FILENO, STDERR_FILENO},
                             {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}}) {
    EXPECT_EQ(ClosedThenOpened(closed), 0) << "closed: " << ::testing::PrintToString(closed);
  }
  EXPECT_EQ(ClosedThenOpened({}), 0) << "all open";
}

}  // namespace
