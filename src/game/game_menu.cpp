// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_menu.h"

#include <iterator>
#include <optional>
#include <utility>

#include "game/controller.h"
#include "opponent/opponent.h"
#include "opponent/puzzles.h"

namespace game {
namespace {

// A puzzle sets the computer at its strongest; the level chosen before comes back with the next
// game against it.
std::optional<int> LevelBeforePuzzles;

void StartWith(GameSetup setup) {
  SetUpGame(std::move(setup));
  ExecuteCommand(NewGame);
}

static_assert(std::size(LevelItems) == opponent::StrongestLevel + 1);

// The item of a command with keys: its caption and the key it shows, from the command table.
platform::TMenuItem CommandItem(KeyCommand command, std::function<void()> onClick) {
  return {RowOf(command).menuCaption, false, false, true, std::move(onClick),
          MenuShortCut(command)};
}

}  // namespace

GameMode CurrentMode() {
  const GameSetup& setup = CurrentSetup();
  if (setup.puzzles) return GameMode::Puzzles;
  if (setup.computer == 0) return GameMode::TwoPeople;
  return setup.computer == 2 ? GameMode::PersonPlaysO : GameMode::PersonPlaysX;
}

// A new game starts from the empty board, or from the series' next puzzle.
void StartMode(GameMode mode) {
  GameSetup setup = CurrentSetup();
  if (mode == GameMode::Puzzles) {
    if (!setup.puzzles) LevelBeforePuzzles = setup.level;
    setup.puzzles = opponent::MakePuzzleSeries(std::nullopt);
  } else {
    if (setup.puzzles) setup.level = LevelBeforePuzzles.value_or(opponent::DefaultLevel);
    setup.puzzles = std::nullopt;
    setup.computer = mode == GameMode::TwoPeople ? 0 : mode == GameMode::PersonPlaysO ? 2 : 1;
  }
  StartWith(std::move(setup));
}

// In a puzzle, the series goes on with its next puzzle.
void SwitchCoach() {
  GameSetup setup = CurrentSetup();
  setup.coach = !setup.coach;
  StartWith(std::move(setup));
}

void ChooseLevel(int level) {
  SetComputerLevel(level);
}

void ResetGameMenu() {
  LevelBeforePuzzles = std::nullopt;
}

void KeepLevelForAfterPuzzles(int level) {
  LevelBeforePuzzles = level;
}

std::vector<platform::TMenuItem> GameMenuItems(const WindowCommands& commands) {
  const GameMode mode = CurrentMode();
  const GameSetup& setup = CurrentSetup();
  const auto modeItem = [mode](const char* caption, GameMode itsMode) {
    return platform::TMenuItem{
        caption, mode == itsMode, true, true, [itsMode] { StartMode(itsMode); }, {}};
  };
  std::vector<platform::TMenuItem> items = {
      modeItem(TwoPeopleItem, GameMode::TwoPeople),
      modeItem(PersonPlaysOItem, GameMode::PersonPlaysO),
      modeItem(PersonPlaysXItem, GameMode::PersonPlaysX),
      platform::MenuSeparator(),
  };
  for (int level = opponent::WeakestLevel; level <= opponent::StrongestLevel; ++level)
    items.push_back({LevelItems[level],
                     setup.level == level,
                     true,
                     mode != GameMode::Puzzles,
                     [level] { ChooseLevel(level); },
                     {}});
  items.push_back(platform::MenuSeparator());
  items.push_back({CoachItem, setup.coach, false, true, SwitchCoach, {}});
  items.push_back(platform::MenuSeparator());
  items.push_back({PuzzlesItem,
                   mode == GameMode::Puzzles,
                   false,
                   true,
                   [] { StartMode(GameMode::Puzzles); },
                   {}});
  items.push_back({NextPuzzleItem,
                   false,
                   false,
                   mode == GameMode::Puzzles,
                   [] { ExecuteCommand(NewGame); },
                   {}});
  items.push_back(platform::MenuSeparator());
  items.push_back(CommandItem(KeyCommand::Help, commands.help));
  items.push_back({AboutItem, false, false, true, commands.about, {}});
  items.push_back(CommandItem(KeyCommand::Close, commands.close));
  return items;
}

}  // namespace game
