// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game menu: who plays, the computer's level, the coach, the puzzles, help, about and close.
// It shows the settings as they stand, and each choice sets what the program's options would
// have set: a mode, the coach or the puzzles start a new game in that mode at once, as the
// new-game picture does; a level counts from the computer's next mark.

#include <functional>
#include <vector>

#include "game/command_table.h"
#include "platform/menu.h"

namespace game {

enum class GameMode { TwoPeople, PersonPlaysO, PersonPlaysX, Puzzles };

GameMode CurrentMode();
// Precondition: a move is awaited or the game is over, so that the new game starts.
void StartMode(GameMode mode);
void SwitchCoach();
void ChooseLevel(int level);
// The menu as the program starts with it: no level kept from before a series of puzzles.
void ResetGameMenu();
// The level a game against the computer comes back to after the series of puzzles the program
// starts with, as it does to the one chosen before a series begun from the menu.
void KeepLevelForAfterPuzzles(int level);

// What the menu's last items do, which is the window's to say.
struct WindowCommands {
  std::function<void()> help, about, close;
};
std::vector<platform::TMenuItem> GameMenuItems(const WindowCommands& commands);

inline constexpr char TwoPeopleItem[] = "Nieuw spel voor &twee personen";
inline constexpr char PersonPlaysOItem[] = "Tegen de computer, u speelt &O";
inline constexpr char PersonPlaysXItem[] = "Tegen de computer, u speelt &X";
inline constexpr const char* LevelItems[] = {nullptr, "Niveau &1: beginner", "Niveau &2: gevorderd",
                                             "Niveau &3: sterk", "Niveau &4: perfect"};
inline constexpr char CoachItem[] = "&Coach: elke zet beoordelen";
inline constexpr char PuzzlesItem[] = "&Puzzels: een reeks beginnen";
inline constexpr char NextPuzzleItem[] = "&Volgende puzzel";
// The items of commands with keys are the command table's, which gives them their key too.
inline constexpr const char* HelpItem = RowOf(KeyCommand::Help).menuCaption;
inline constexpr char AboutItem[] = "Ove&r Terlino (3D)";
inline constexpr const char* CloseItem = RowOf(KeyCommand::Close).menuCaption;

}  // namespace game
