// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line analyser: builds a position from a list of moves, analyses it and prints the
// result as text or JSON.

#include <ostream>
#include <string>
#include <vector>

namespace analyser {

// Runs the analyser on the arguments after the program name; returns the exit status.
// Nothing reaches `out` when the input is refused.
int RunAnalyser(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace analyser
