// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version both programs report, the project's version.

namespace command_line {

const char* Version();

}  // namespace command_line
