// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version both programs report, the project's version.

#include <string_view>

namespace command_line {

const char* Version();

// Writes "<program> <version>" as --version answers it; returns the exit status (see
// WriteOutput).
int WriteVersion(std::string_view program);

}  // namespace command_line
