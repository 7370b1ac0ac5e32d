// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts in English for a test, as an English desktop has them.

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/translation.h"

namespace {

// The game's texts in English while it lives, as the program reads them on an English desktop:
// the build's catalogues bound, English asked for; the locale, the language and the catalogues'
// folder as they were afterwards, so that the other tests read Dutch.
class EnglishCatalogue {
 public:
  EnglishCatalogue()
      : locale_(std::setlocale(LC_ALL, nullptr)),
        folder_(bindtextdomain(game::TextDomain, nullptr)),
        language_(std::getenv("LANGUAGE") ? std::optional<std::string>(std::getenv("LANGUAGE"))
                                          : std::nullopt) {
    setenv("LANGUAGE", "en", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    game::UseCatalogues(TERLINO_BUILD_LOCALE);
  }
  ~EnglishCatalogue() {
    if (language_)
      setenv("LANGUAGE", language_->c_str(), 1);
    else
      unsetenv("LANGUAGE");
    bindtextdomain(game::TextDomain, folder_.c_str());
    std::setlocale(LC_ALL, locale_.c_str());
  }
  EnglishCatalogue(const EnglishCatalogue&) = delete;
  EnglishCatalogue& operator=(const EnglishCatalogue&) = delete;

 private:
  std::string locale_, folder_;
  std::optional<std::string> language_;
};

}  // namespace
