// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What of the set-up the next run starts with: the mode (two people, the person as O or as X
// against the computer, or a series of puzzles), the computer's level and the coach, as the
// window's menu last set them. Not the position, nor a series' puzzles. The game decides what is
// kept and what each value may be; the platform's settings file holds them, as
//
//   [setup]
//   mode=you-play-x
//   level=2
//   coach=false

#include <functional>
#include <string>
#include <vector>

#include "game/game_menu.h"
#include "game/game_setup.h"
#include "opponent/opponent.h"
#include "platform/ini_file.h"

namespace game {

struct RememberedSetup {
  GameMode mode = GameMode::TwoPeople;
  int level = opponent::DefaultLevel;  // the computer's in a game against it
  bool coach = false;
  bool operator==(const RememberedSetup&) const = default;
};

inline constexpr char SettingsFolder[] = "terlino";
inline constexpr char SettingsFileName[] = "terlino.ini";
inline constexpr char SetupSection[] = "setup";

// What the set-up remembers. A series' computer plays at its strongest whatever level was
// chosen, so during a series the level remembered stays the one before.
RememberedSetup RememberedOf(const GameSetup& setup, const RememberedSetup& before);

// What the file remembers: a value that is missing or wrong gives its default, and each wrong one
// is named in a few words ("level is not 1..4").
struct RememberedRead {
  RememberedSetup setup;
  std::vector<std::string> wrong;
};
RememberedRead ReadRememberedSetup(const platform::TIniFile& file);

// Writes into the file, in memory, the values of now that differ from before's.
void WriteRememberedChanges(platform::TIniFile& file, const RememberedSetup& before,
                            const RememberedSetup& now);

// Sets up the game the remembered set-up starts, with base's random source and printer: a new
// series of puzzles in that mode, after which a game against the computer plays at the level
// remembered.
void SetUpRememberedGame(const RememberedSetup& remembered, GameSetup base);

// One line, without the program's name, on what of the file the start could not use; empty when
// it used everything or there was no file.
std::string StartFault(const platform::TIniFile& file, const RememberedRead& read);

// From now on each change of the set-up goes into the file at once, only the values it changed,
// so that a set-up the program's options made is never written. The first time a change cannot
// be written, say hears one line, without the program's name; the reason the file could not be
// read at start is not said again when startFaultSaid.
void KeepSetupIn(platform::TIniFile file, std::function<void(const std::string& line)> say,
                 bool startFaultSaid);

}  // namespace game
