// SPDX-License-Identifier: GPL-3.0-or-later
#include <sstream>
#include <string>
#include <vector>

#include "analyser/analyser.h"
#include "command_line/output.h"
#include "command_line/program_names.h"
#include "command_line/standard_descriptors.h"

// Gathers all the analyser prints in two string streams and writes it after the run, errors first.
// The descriptors are opened before anything else could take their numbers.
int main(int argc, char** argv) {
  command_line::OpenClosedStandardDescriptors();
  std::ostringstream out, err;
  const int status =
      analyser::RunAnalyser(std::vector<std::string>(argv + 1, argv + argc), out, err);
  command_line::WriteError(err.str());
  return command_line::WriteOutput(command_line::AnalyserProgram, out.str(), status);
}
