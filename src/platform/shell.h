// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a web address in the desktop's default browser.

#include <functional>
#include <string>

namespace platform {

// Does not wait for the browser; true when the request was handed over.
bool ShellOpen(const std::string& url);

// Replaces what ShellOpen does, for tests; an empty handler restores the desktop's browser.
void SetShellOpenHandler(std::function<bool(const std::string& url)> handler);

}  // namespace platform
