// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/help_text.h"

namespace command_line {

// Replaces the keys in a copy, pair by pair, so a value may bring in a later pair's key. Searching
// resumes behind each inserted value.
std::string FillIn(std::string_view text,
                   const std::vector<std::pair<std::string_view, std::string>>& values) {
  std::string filled(text);
  for (const auto& [key, value] : values) {
    for (std::size_t at = filled.find(key); at != std::string::npos;
         at = filled.find(key, at + value.size()))
      filled.replace(at, key.size(), value);
  }
  return filled;
}

}  // namespace command_line
