// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/translation.h"

#include <libintl.h>

#include <cstddef>
#include <string>

namespace game {

void UseCatalogues(const std::string& folder) {
  bindtextdomain(TextDomain, folder.c_str());
  // The game's own texts, whatever the locale's character set: Qt takes them as UTF-8.
  bind_textdomain_codeset(TextDomain, "UTF-8");
}

const char* Tr(const char* dutch) {
  return dgettext(TextDomain, dutch);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t close = pattern.find('}', i);
    if (pattern[i] == '{' && close == i + 2 && pattern[i + 1] >= '0' &&
        static_cast<std::size_t>(pattern[i + 1] - '0') < values.size()) {
      text += values.begin()[pattern[i + 1] - '0'];
      i = close;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace game
