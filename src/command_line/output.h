// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output that is known to have arrived: a program that prints its result must not
// report success when the result was lost (a full disk, a closed stream, a reader that left).

#include <string_view>

namespace command_line {

inline constexpr int ExitOutputLost = 1;

// Writes text to standard output. When that fails it writes one line with the reason to
// standard error, "<program>: cannot write the output: <reason>", and returns ExitOutputLost;
// otherwise it returns status.
int WriteOutput(std::string_view program, std::string_view text, int status);

// Writes text to standard error; a failure there has nowhere left to be told.
void WriteError(std::string_view text);

}  // namespace command_line
