// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's words in the reader's language, through GNU gettext's catalogues (domain "terlino").
// The Dutch text is the message itself: a catalogue of the language the desktop chooses gives its
// translation, and where there is none, in C, POSIX or a language without a catalogue, the Dutch
// stands. A sentence with values in it is translated whole, its values put into the places
// %1, %2, ... afterwards, so that a translator may order them as the language needs:
//
//   Tr("nieuw spel")                     "new game" with the English catalogue
//   Filled(Tr("%1  aan zet"), {"O"})       "O  aan zet", or "O to move"

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

inline constexpr char TextDomain[] = "terlino";

// Reads the catalogues from folder (LANG/LC_MESSAGES/terlino.mo beneath it) in the language the
// locale's messages category names; the program sets the locale first.
void UseCatalogues(const std::string& folder);

// The translation of a Dutch text that the catalogue extraction finds: its argument is always a
// string literal or a text marked with Translatable.
const char* Tr(const char* dutch);

// The translation of a Dutch text whose form follows a count, "1 zet" or "2 zetten": the
// catalogue holds as many forms as its language has, and chooses by count.
const char* TrPlural(const char* dutch, const char* dutchPlural, unsigned long count);

// Marks a text defined away from where it is shown, so that the extraction finds it; it stays
// Dutch until Tr translates it there.
constexpr const char* Translatable(const char* dutch) {
  return dutch;
}

// The pattern with each %n, from %1 to %9, replaced by the n-th value; a place without a value
// stays as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace game
