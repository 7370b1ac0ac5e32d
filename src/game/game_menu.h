// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game menu: the game's commands, who plays, the computer's level, the coach, the puzzles,
// help, about and close, each command with its key. It shows the settings as they stand, greys
// what would do nothing now, and each choice sets what the program's options would have set,
// keeping the game: another opponent plays on from the position, the coach grades from the next
// mark and a level counts from the computer's next mark. After a finished game or on the empty
// board a mode starts a new game in it; only a new game and the puzzles start afresh.

#include <functional>
#include <vector>

#include "engine/board.h"
#include "game/command_table.h"
#include "game/game_setup.h"
#include "game/translation.h"
#include "platform/menu.h"

namespace game {

enum class GameMode { TwoPeople, PersonPlaysO, PersonPlaysX, Puzzles };

// The mode a set-up plays, and the side the computer takes in a mode (0: none, as two people
// play; a puzzle's side comes from the puzzle).
GameMode ModeOf(const GameSetup& setup);
engine::Player ComputerIn(GameMode mode);
GameMode CurrentMode();
// Precondition: the game takes input (TakesInput), so that the choice is carried out.
void StartMode(GameMode mode);
void SwitchCoach();
void ChooseLevel(int level);
// The menu as the program starts with it: no level kept from before a series of puzzles.
void ResetGameMenu();
// The level a game against the computer comes back to after the series of puzzles the program
// starts with, as it does to the one chosen before a series begun from the menu.
void KeepLevelForAfterPuzzles(int level);

// What the commands' items do, which is the window's to say, as its pictures and keys do them.
struct WindowCommands {
  std::function<void()> newGame, takeBack, analyse, help, about, close;
};
std::vector<platform::TMenuItem> GameMenuItems(const WindowCommands& commands);

inline constexpr const char* TwoPeopleItem = Translatable("Voor &twee personen");
inline constexpr const char* PersonPlaysOItem = Translatable("Tegen de computer, u speelt &O");
inline constexpr const char* PersonPlaysXItem = Translatable("Tegen de computer, u speelt &X");
inline constexpr const char* LevelItems[] = {
    nullptr, Translatable("Niveau &1: beginner"), Translatable("Niveau &2: gevorderd"),
    Translatable("Niveau &3: sterk"), Translatable("Niveau &4: perfect")};
inline constexpr const char* CoachItem = Translatable("&Coach: elke zet beoordelen");
inline constexpr const char* PuzzlesItem = Translatable("&Puzzels: een reeks beginnen");
inline constexpr const char* NextPuzzleItem = Translatable("&Volgende puzzel");
// The items of commands with keys are the command table's, which gives them their key too.
inline constexpr const char* NewGameItem = RowOf(KeyCommand::NewGame).menuCaption;
inline constexpr const char* TakeBackItem = RowOf(KeyCommand::TakeBack).menuCaption;
inline constexpr const char* AnalyseItem = RowOf(KeyCommand::Analyse).menuCaption;
inline constexpr const char* HelpItem = RowOf(KeyCommand::Help).menuCaption;
inline constexpr const char* AboutItem = Translatable("Ove&r Terlino (3D)");
inline constexpr const char* CloseItem = RowOf(KeyCommand::Close).menuCaption;

}  // namespace game
