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
platform::TMenuItem CommandItem(KeyCommand command, std::function<void()> onClick,
                                bool enabled = true) {
  return {Tr(RowOf(command).menuCaption), false, false, enabled, std::move(onClick),
          MenuShortCut(command)};
}

// A game command's item, greyed where the controller would do nothing with it now.
platform::TMenuItem GameCommandItem(KeyCommand command, GameCommand gameCommand,
                                    std::function<void()> onClick) {
  return CommandItem(command, std::move(onClick), CommandAvailable(gameCommand));
}

}  // namespace

GameMode ModeOf(const GameSetup& setup) {
  if (setup.puzzles) return GameMode::Puzzles;
  if (setup.computer == 0) return GameMode::TwoPeople;
  return setup.computer == 2 ? GameMode::PersonPlaysO : GameMode::PersonPlaysX;
}

engine::Player ComputerIn(GameMode mode) {
  return mode == GameMode::PersonPlaysO ? 2 : mode == GameMode::PersonPlaysX ? 1 : 0;
}

GameMode CurrentMode() {
  return ModeOf(CurrentSetup());
}

// A series of puzzles starts afresh, with its first puzzle; the other modes play on from the
// position, or from the empty board after a finished game.
void StartMode(GameMode mode) {
  GameSetup setup = CurrentSetup();
  if (mode == GameMode::Puzzles) {
    if (!setup.puzzles) LevelBeforePuzzles = setup.level;
    setup.puzzles = opponent::MakePuzzleSeries(std::nullopt);
    StartWith(std::move(setup));
    return;
  }
  const int level =
      setup.puzzles ? LevelBeforePuzzles.value_or(opponent::DefaultLevel) : setup.level;
  ChangeOpponent(ComputerIn(mode), level);
}

void SwitchCoach() {
  SetCoach(!CurrentSetup().coach);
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
        Tr(caption), mode == itsMode, true, true, [itsMode] { StartMode(itsMode); }, {}};
  };
  // The computer's level counts only against the computer, which defends a puzzle as well as it
  // can.
  const bool levelCounts = mode == GameMode::PersonPlaysO || mode == GameMode::PersonPlaysX;
  std::vector<platform::TMenuItem> items = {
      GameCommandItem(KeyCommand::NewGame, NewGame, commands.newGame),
      GameCommandItem(KeyCommand::TakeBack, TakeBack, commands.takeBack),
      GameCommandItem(KeyCommand::Analyse, Analyse, commands.analyse),
      platform::MenuSeparator(),
      modeItem(TwoPeopleItem, GameMode::TwoPeople),
      modeItem(PersonPlaysOItem, GameMode::PersonPlaysO),
      modeItem(PersonPlaysXItem, GameMode::PersonPlaysX),
      modeItem(PuzzlesItem, GameMode::Puzzles),
      {Tr(NextPuzzleItem), false, false, mode == GameMode::Puzzles, commands.newGame, {}},
      platform::MenuSeparator(),
  };
  for (int level = opponent::WeakestLevel; level <= opponent::StrongestLevel; ++level)
    items.push_back({Tr(LevelItems[level]),
                     setup.level == level,
                     true,
                     levelCounts,
                     [level] { ChooseLevel(level); },
                     {}});
  items.push_back(platform::MenuSeparator());
  items.push_back({Tr(CoachItem), setup.coach, false, true, SwitchCoach, {}});
  items.push_back(platform::MenuSeparator());
  items.push_back(CommandItem(KeyCommand::Help, commands.help));
  items.push_back({Tr(AboutItem), false, false, true, commands.about, {}});
  items.push_back(CommandItem(KeyCommand::Close, commands.close));
  return items;
}

}  // namespace game
