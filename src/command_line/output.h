// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output that is known to have arrived: a program that prints its result must not
// report success when the result was lost (a full disk, a closed stream, a reader that left).

#include <string_view>

#include "command_line/exit_status.h"

namespace command_line {

// Writes the whole text to the descriptor; where the descriptor was made non-blocking by whoever
// handed it over, waits until it takes more. Returns 0, or the errno of the write that failed.
int WriteAll(int descriptor, std::string_view text);

// Writes text to standard output. When that fails it writes one line with the reason to
// standard error, "<program>: cannot write the output: <reason>", and returns ExitOutputLost;
// otherwise it returns status.
int WriteOutput(std::string_view program, std::string_view text, int status = ExitSuccess);

// Writes text to standard error; a failure there has nowhere left to be told.
void WriteError(std::string_view text);

// Writes "<program>: <line>" as one line to standard error.
void SayError(std::string_view program, std::string_view line);
// Says the refusal so; returns ExitBadArguments.
int Refuse(std::string_view program, std::string_view refusal);

}  // namespace command_line
