// SPDX-License-Identifier: GPL-3.0-or-later
#include <sstream>
#include <string>
#include <vector>

#include "analyser.h"
#include "command_line/output.h"

// Holds the analyser's output and errors in memory until it finishes, then writes the errors
// first.
int main(int argc, char** argv) {
  std::ostringstream out, err;
  // Starting at argv + 1 leaves out the program name.
  const int status =
      analyser::RunAnalyser(std::vector<std::string>(argv + 1, argv + argc), out, err);
  command_line::WriteError(err.str());
  // The exit code is whatever WriteOutput returns, not status directly.
  return command_line::WriteOutput("terlino-analyse", out.str(), status);
}
