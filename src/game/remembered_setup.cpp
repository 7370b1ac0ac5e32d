// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/remembered_setup.h"

#include <iterator>
#include <optional>
#include <utility>

#include "opponent/puzzles.h"

namespace game {
namespace {

// Carries the player's choice of mode, level and coach between the settings file and the game.
// ReadRememberedSetup turns the file into choices plus a list of wrong values, SetUpRememberedGame
// starts a game from them, and StartFault words what went wrong. KeepSetupIn then hooks into later
// set-up changes and writes back the choices that differ from the last ones seen.
constexpr char ModeKey[] = "mode";
constexpr char LevelKey[] = "level";
constexpr char CoachKey[] = "coach";

// The file's words for the modes, readable to whoever opens it.
constexpr struct {
  GameMode mode;
  const char* name;
} ModeNames[] = {
    {GameMode::TwoPeople, "two-people"},
    {GameMode::PersonPlaysO, "you-play-o"},
    {GameMode::PersonPlaysX, "you-play-x"},
    {GameMode::Puzzles, "puzzles"},
};

const char* ModeName(GameMode mode) {
  for (const auto& named : ModeNames)
    if (named.mode == mode) return named.name;
  // A mode without an entry is written as the first one, "two-people".
  return ModeNames[0].name;
}

std::optional<GameMode> ModeNamed(const std::string& name) {
  for (const auto& named : ModeNames)
    if (name == named.name) return named.mode;
  return std::nullopt;
}

// Joins the names for a fault message: "two-people, you-play-o, you-play-x or puzzles".
std::string ModeChoices() {
  std::string choices;
  for (std::size_t i = 0; i < std::size(ModeNames); ++i)
    choices += (i == 0                          ? ""
                : i + 1 == std::size(ModeNames) ? " or "
                                                : ", ") +
               std::string(ModeNames[i].name);
  return choices;
}

}  // namespace

// In puzzle mode the level is carried over from before, so the level a puzzle game runs with never
// replaces the remembered one.
RememberedSetup RememberedOf(const GameSetup& setup, const RememberedSetup& before) {
  const GameMode mode = ModeOf(setup);
  return {mode, mode == GameMode::Puzzles ? before.level : setup.level, setup.coach};
}

// Each key is judged by itself: a missing one is no fault, and a wrong one adds a phrase to
// read.wrong and leaves that field's default, so one bad value doesn't cost the others.
RememberedRead ReadRememberedSetup(const platform::TIniFile& file) {
  RememberedRead read;
  RememberedSetup& setup = read.setup;
  if (file.ValueExists(SetupSection, ModeKey)) {
    const std::optional<GameMode> mode = ModeNamed(file.ReadString(SetupSection, ModeKey, ""));
    if (mode)
      setup.mode = *mode;
    else
      read.wrong.push_back(std::string(ModeKey) + " is not " + ModeChoices());
  }
  if (file.ValueExists(SetupSection, LevelKey)) {
    const std::optional<int> level = file.ReadInteger(SetupSection, LevelKey);
    if (level && *level >= opponent::WeakestLevel && *level <= opponent::StrongestLevel)
      setup.level = *level;
    else
      read.wrong.push_back(std::string(LevelKey) + " is not " +
                           std::to_string(opponent::WeakestLevel) + ".." +
                           std::to_string(opponent::StrongestLevel));
  }
  if (file.ValueExists(SetupSection, CoachKey)) {
    const std::optional<bool> coach = file.ReadBool(SetupSection, CoachKey);
    if (coach)
      setup.coach = *coach;
    else
      read.wrong.push_back(std::string(CoachKey) + " is not true or false");
  }
  return read;
}

// Writes only keys whose choice changed, so an unchanged choice leaves its line alone, even one
// whose value was wrong.
void WriteRememberedChanges(platform::TIniFile& file, const RememberedSetup& before,
                            const RememberedSetup& now) {
  if (now.mode != before.mode) file.WriteString(SetupSection, ModeKey, ModeName(now.mode));
  if (now.level != before.level) file.WriteInteger(SetupSection, LevelKey, now.level);
  if (now.coach != before.coach) file.WriteBool(SetupSection, CoachKey, now.coach);
}

void SetUpRememberedGame(const RememberedSetup& remembered, GameSetup base) {
  const bool puzzles = remembered.mode == GameMode::Puzzles;
  base.computer = ComputerIn(remembered.mode);
  base.level = remembered.level;
  base.coach = remembered.coach;
  // Drops any series that came with base, so only puzzle mode starts with one.
  base.puzzles = std::nullopt;
  if (puzzles) base.puzzles = opponent::MakePuzzleSeries(std::nullopt);
  SetUpGame(std::move(base));
  if (puzzles) KeepLevelForAfterPuzzles(remembered.level);
}

// An unreadable file hides all other faults. Otherwise the unparsed line comes first, then the
// wrong values, joined by commas; an empty result means nothing to report.
std::string StartFault(const platform::TIniFile& file, const RememberedRead& read) {
  if (!file.ReadFault().empty())
    return "cannot read the settings file " + file.ShownFileName() + ": " + file.ReadFault() +
           "; the game starts with the default set-up";
  std::vector<std::string> faults = read.wrong;
  if (!file.BadLine().empty()) faults.insert(faults.begin(), file.BadLine());
  if (faults.empty()) return "";
  std::string line = "settings file " + file.ShownFileName() + ": ";
  for (std::size_t i = 0; i < faults.size(); ++i)
    line += (i == 0 ? "" : ", ") + faults[i];
  return line + "; the defaults stand for what is wrong";
}

void KeepSetupIn(platform::TIniFile file, std::function<void(const std::string&)> say,
                 bool startFaultSaid) {
  // The starting point is the running game, not the file, so a difference already present isn't
  // written until that choice changes again. The file supplies only the level when puzzles are on.
  const RememberedSetup now = RememberedOf(CurrentSetup(), ReadRememberedSetup(file).setup);
  // Must be taken before file is moved into the keeper below.
  const std::string saidFault = startFaultSaid ? file.ReadFault() : "";
  AttachSetupKeeper([file = std::move(file), say = std::move(say), saidFault, before = now,
                     said = false](const GameSetup& setup) mutable {
    const RememberedSetup changed = RememberedOf(setup, before);
    if (changed == before) return;
    WriteRememberedChanges(file, before, changed);
    // Moves on even if saving fails, so the next comparison is against the latest choice.
    before = changed;
    if (file.UpdateFile() || said) return;
    // Said once: the next choices would only repeat it.
    said = true;
    // A fault already told at the start isn't repeated, yet it still uses up the single message.
    if (file.UpdateFault() != saidFault)
      say("cannot remember the set-up in " + file.ShownFileName() + ": " + file.UpdateFault());
  });
}

}  // namespace game
