// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input, output and error that are there, even when the caller closed them
// ("terlino 2>&-"). Otherwise the next file the process opens takes the closed descriptor: the
// game's X connection became descriptor 2, and every warning written to standard error went
// into the window system's protocol stream.

namespace command_line {

// Opens /dev/null on each of descriptors 0 to 2 that is closed; both programs call it before
// anything else. It is opened for reading alone, so that a write to a closed standard output
// still fails with EBADF and is reported as before, while no other file can take its place.
void OpenClosedStandardDescriptors();

}  // namespace command_line
