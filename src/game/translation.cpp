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

// gettext's translation of the empty text is the catalogue's header.
const char* Tr(const char* dutch) {
  if (*dutch == '\0') return dutch;
  return dgettext(TextDomain, dutch);
}

const char* TrPlural(const char* dutch, const char* dutchPlural, unsigned long count) {
  return dngettext(TextDomain, dutch, dutchPlural, count);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                       pattern[i + 1] <= '9';
    const std::size_t index = place ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (place && index < values.size()) {
      text += values.begin()[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace game
