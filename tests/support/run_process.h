// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a real process, with its standard output sent where a test needs it, and
// collects its exit status and both output streams.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

enum class OutputTo {
  Pipe,        // read back by the test
  DevFull,     // every write fails with ENOSPC
  Closed,      // no descriptor 1 at all
  GoneReader,  // a pipe with no reader left, SIGPIPE ignored: writes fail with EPIPE
};

struct ProcessRun {
  int status = -1;  // the exit status, or 128 + signal when a signal ended the process
  std::string out;
  std::string err;
};

inline std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(descriptor);
  return text;
}

// unset names environment variables the program must not see.
inline ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& args,
                             OutputTo outputTo = OutputTo::Pipe,
                             const std::vector<std::string>& unset = {}) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  if (outputTo == OutputTo::GoneReader) ::close(out[0]);
  const pid_t child = ::fork();
  if (child == 0) {
    for (const std::string& name : unset)
      ::unsetenv(name.c_str());
    ::dup2(err[1], STDERR_FILENO);
    if (outputTo == OutputTo::Pipe || outputTo == OutputTo::GoneReader)
      ::dup2(out[1], STDOUT_FILENO);
    else if (outputTo == OutputTo::DevFull)
      ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
    else
      ::close(STDOUT_FILENO);
    if (outputTo == OutputTo::GoneReader) ::signal(SIGPIPE, SIG_IGN);
    for (int descriptor : {out[0], out[1], err[0], err[1]})
      if (descriptor > STDERR_FILENO) ::close(descriptor);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  ProcessRun run;
  if (outputTo != OutputTo::GoneReader) run.out = ReadAll(out[0]);
  run.err = ReadAll(err[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace testing_support
