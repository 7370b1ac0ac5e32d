// SPDX-License-Identifier: GPL-3.0-or-later
// Prints each text's translation in the language the environment's locale names, from the
// catalogues in the folder given, as the game sets up its language: for the checks of which
// language a reader gets.
// usage: translated FOLDER TEXT...

#include <clocale>
#include <cstdio>

#include "game/translation.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: translated FOLDER TEXT...\n", stderr);
    return 2;
  }
  std::setlocale(LC_ALL, "");
  game::UseCatalogues(argv[1]);
  for (int i = 2; i < argc; ++i)
    std::puts(game::Tr(argv[i]));
  return 0;
}
