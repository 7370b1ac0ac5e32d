// SPDX-License-Identifier: GPL-3.0-or-later
// What of the set-up is remembered between runs, on a settings file in a folder of the test's
// own: the values each choice writes and the start they give back, the defaults for a file that
// is missing or wrong, and the window's choices written as the menu makes them, once each.

#include "game/remembered_setup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/game_menu.h"
#include "platform/canvas.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own and a settings path inside it. The modules under
// test keep their state outside the fixture, so they are reset before and after each test, and a
// test that needs a second run calls Fresh again while the file stays on disk.
class RememberedSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh();
    std::string pattern = (fs::temp_directory_path() / "remembered_setup_test.XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so it needs writable characters, and
    // pattern holds the real folder name only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // The terlino folder is named but not created: a test starts with neither the file nor its
    // folder, and the first write has to make both.
    name = (folder / "terlino" / "terlino.ini").string();
  }
  void TearDown() override {
    // The reset comes while canvas and said still exist; the modules were given a pointer to the
    // one and a callback that captures the fixture.
    ResetModules();
    fs::remove_all(folder);
  }

  // Every module as the program starts with it, the board drawn nowhere.
  void Fresh() {
    // The reset goes first, so the canvas and the sinks attached after it are the ones the game
    // starts with.
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[](const std::string&, platform::TColor) {}, nullptr, [] {}, nullptr});
  }
  void Write(const std::string& text) {
    // An ofstream creates no folders, so the parent has to exist first. Opening truncates what an
    // earlier case wrote, and the temporary stream is closed by the end of its statement, so a
    // reader sees the whole text.
    fs::create_directories(fs::path(name).parent_path());
    std::ofstream(name, std::ios::binary) << text;
  }
  // A missing file gives an empty string rather than a failure.
  std::string Contents() {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Opens the file anew, so the result comes from the disk and not from the object that wrote it.
  RememberedRead ReadBack() { return ReadRememberedSetup(platform::TIniFile(name)); }
  // As the program starts without options: the remembered set-up, then its keeper.
  void StartRemembered() {
    platform::TIniFile file(name);
    SetUpRememberedGame(ReadRememberedSetup(file).setup, {});
    // The file is moved into the keeper, so it has to be read before this. The final false means
    // that no fault of the file has been reported yet, which leaves the keeper free to report the
    // first one into said.
    KeepSetupIn(
        std::move(file), [this](const std::string& line) { said.push_back(line); }, false);
    StartGame();
  }

  platform::TCanvas canvas{0, 0};
  fs::path folder;
  std::string name;
  // The lines the keeper reports, in order; empty as long as every write succeeds.
  std::vector<std::string> said;
};

TEST_F(RememberedSetupTest, EachChoiceComesBackFromTheFile) {
  // Neighbouring choices differ in one, two or all three fields, so both the changed and the
  // unchanged fields are checked in each round.
  const RememberedSetup choices[] = {
      {GameMode::PersonPlaysX, 2, false}, {GameMode::PersonPlaysX, 2, true},
      {GameMode::Puzzles, 2, true},       {GameMode::PersonPlaysO, 1, true},
      {GameMode::TwoPeople, 4, false},    {GameMode::PersonPlaysO, 3, false},
  };
  // Starts as the defaults, which are what a missing file stands for; the first round therefore
  // has only mode and level to write.
  RememberedSetup before;
  for (const RememberedSetup& choice : choices) {
    // A new object in each round: settings written earlier and not changed now must survive the
    // update on disk.
    platform::TIniFile file(name);
    WriteRememberedChanges(file, before, choice);
    ASSERT_TRUE(file.UpdateFile()) << file.UpdateFault();
    const RememberedRead read = ReadBack();
    EXPECT_EQ(read.setup, choice) << Contents();
    EXPECT_TRUE(read.wrong.empty()) << Contents();
    before = choice;
  }
  // The coach line dates from the fifth round, where it went from true to false; the last round
  // changes only mode and level.
  EXPECT_EQ(Contents(), "[setup]\nmode=you-play-o\nlevel=3\ncoach=false\n");
}

TEST_F(RememberedSetupTest, WithoutAFileTheGameStartsWithItsDefaults) {
  const platform::TIniFile file(name);
  const RememberedRead read = ReadRememberedSetup(file);
  EXPECT_EQ(read.setup, RememberedSetup{});
  // A missing file is no fault, unlike one that exists and cannot be read.
  EXPECT_EQ(StartFault(file, read), "");
  SetUpRememberedGame(read.setup, {});
  EXPECT_EQ(CurrentMode(), GameMode::TwoPeople);
  EXPECT_EQ(CurrentSetup().level, opponent::DefaultLevel);
  EXPECT_FALSE(CurrentSetup().coach);
  EXPECT_FALSE(fs::exists(name)) << "reading writes nothing";
}

// Each wrong value gives its default alone; one line names them all.
TEST_F(RememberedSetupTest, AWrongValueGivesItsDefaultAndIsNamed) {
  // A null fault means that nothing is reported. The last case shows it: a mode under another
  // section is not taken, and an unknown key in the right one is passed over. In the case before
  // it the line without an equals sign is named by its number, counted from 1 with the section
  // header included, and the mode after it still counts.
  const struct {
    const char* text;
    RememberedSetup setup;
    const char* fault;  // after "settings file <name>: "
  } cases[] = {
      {"[setup]\nmode=you-play-x\nlevel=9\n",
       {GameMode::PersonPlaysX, 3, false},
       "level is not 1..4; the defaults stand for what is wrong"},
      {"[setup]\nmode=you-play-x\nlevel=0\ncoach=true\n",
       {GameMode::PersonPlaysX, 3, true},
       "level is not 1..4; the defaults stand for what is wrong"},
      {"[setup]\nlevel=two\ncoach=true\n",
       {GameMode::TwoPeople, 3, true},
       "level is not 1..4; the defaults stand for what is wrong"},
      {"[setup]\nmode=computer\nlevel=1\n",
       {GameMode::TwoPeople, 1, false},
       "mode is not two-people, you-play-o, you-play-x or puzzles; the defaults stand for what "
       "is wrong"},
      {"[setup]\nmode=4\nlevel=true\ncoach=1\n",
       {},
       "mode is not two-people, you-play-o, you-play-x or puzzles, level is not 1..4, coach is "
       "not true or false; the defaults stand for what is wrong"},
      {"[setup]\nmode=puzzles\nlevel=2\ncoach=yes\n",
       {GameMode::Puzzles, 2, false},
       "coach is not true or false; the defaults stand for what is wrong"},
      {"[setup]\nlevel 2\nmode=you-play-o\n",
       {GameMode::PersonPlaysO, 3, false},
       "line 2 is not a setting; the defaults stand for what is wrong"},
      {"[other]\nmode=you-play-o\n[setup]\ncolour=blue\n", {}, nullptr},
  };
  for (const auto& c : cases) {
    Write(c.text);
    const platform::TIniFile file(name);
    const RememberedRead read = ReadRememberedSetup(file);
    EXPECT_EQ(read.setup, c.setup) << c.text;
    EXPECT_EQ(StartFault(file, read),
              c.fault ? "settings file " + name + ": " + c.fault : std::string())
        << c.text;
  }
}

TEST_F(RememberedSetupTest, AFileThatCannotBeReadGivesTheDefaultStartInOneLine) {
  // Each make puts something different in the way of the settings file; reason is the part of the
  // message that depends on it.
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"garbage bytes",
       [this] {
         // The length is given because the text holds zero bytes: 1 + 3 + 3 + 3 = 10, where a
         // plain literal would end after seven. The literal is split because the E would otherwise
         // be read as another hex digit of the escape before it.
         Write(
             std::string("\x7f"
                         "ELF\x02\x01\x01\0\0\0",
                         10));
       },
       "it is not text"},
      {"a folder", [this] { fs::create_directories(name); }, "it is a folder"},
      {"a regular file for its folder",
       [this] { std::ofstream(fs::path(name).parent_path()) << "[setup]\n"; }, "Not a directory"},
  };
  for (const auto& c : cases) {
    c.make();
    const platform::TIniFile file(name);
    const RememberedRead read = ReadRememberedSetup(file);
    EXPECT_EQ(read.setup, RememberedSetup{}) << c.what;
    EXPECT_EQ(StartFault(file, read), "cannot read the settings file " + name + ": " + c.reason +
                                          "; the game starts with the default set-up")
        << c.what;
    // Removes the terlino entry whether it is a folder or a regular file. Without this the garbage
    // file would still hold the name that the next case needs for a folder.
    fs::remove_all(fs::path(name).parent_path());
  }
}

TEST_F(RememberedSetupTest, TheRememberedModeStartsItsGame) {
  // With the person playing X the computer is player 1 and opens, hence one move at the start. The
  // computer value of the puzzle row is not compared.
  const struct {
    RememberedSetup remembered;
    engine::Player computer;
    int movesAtStart;  // -1: a puzzle's position
  } cases[] = {
      {{GameMode::TwoPeople, 2, true}, 0, 0},
      {{GameMode::PersonPlaysO, 1, false}, 2, 0},
      {{GameMode::PersonPlaysX, 2, false}, 1, 1},
      {{GameMode::Puzzles, 2, false}, 0, -1},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(static_cast<int>(c.remembered.mode));
    Fresh();
    SetUpRememberedGame(c.remembered, {});
    EXPECT_EQ(CurrentMode(), c.remembered.mode) << shown;
    EXPECT_EQ(CurrentSetup().coach, c.remembered.coach) << shown;
    EXPECT_EQ(CurrentSetup().level, c.remembered.level) << shown;
    StartGame();
    // A puzzle is played at the strongest level while the remembered level 2 is kept aside;
    // starting an ordinary mode has to bring that 2 back.
    if (c.movesAtStart < 0) {
      EXPECT_GT(engine::MoveCount, 0) << shown;
      EXPECT_EQ(CurrentSetup().level, opponent::StrongestLevel) << shown;
      StartMode(GameMode::PersonPlaysO);
      EXPECT_EQ(CurrentSetup().level, c.remembered.level) << "the level after the puzzles";
    } else {
      EXPECT_EQ(CurrentSetup().computer, c.computer) << shown;
      EXPECT_EQ(engine::MoveCount, c.movesAtStart) << shown;
    }
  }
}

// The menu's choices, as a person makes them, each written as it is made; a puzzle's own level
// and side are not the person's choice.
TEST_F(RememberedSetupTest, EachChoiceInTheMenuIsWrittenAtOnce) {
  StartRemembered();
  EXPECT_FALSE(fs::exists(name)) << "the start writes nothing";
  // The steps build on one another: a key appears in the file when its value first changes and
  // stays from then on. Entering the puzzles keeps level=2 although they are played at another
  // level, and a new game changes nothing.
  const struct {
    void (*choose)();
    const char* contents;
  } steps[] = {
      {[] { StartMode(GameMode::PersonPlaysX); }, "[setup]\nmode=you-play-x\n"},
      {[] {
         ReplyDue();
         ChooseLevel(2);
       },
       "[setup]\nmode=you-play-x\nlevel=2\n"},
      {SwitchCoach, "[setup]\nmode=you-play-x\nlevel=2\ncoach=true\n"},
      {[] { StartMode(GameMode::Puzzles); }, "[setup]\nmode=puzzles\nlevel=2\ncoach=true\n"},
      {[] { ExecuteCommand(NewGame); }, "[setup]\nmode=puzzles\nlevel=2\ncoach=true\n"},
      {SwitchCoach, "[setup]\nmode=puzzles\nlevel=2\ncoach=false\n"},
      {[] { StartMode(GameMode::PersonPlaysO); },
       "[setup]\nmode=you-play-o\nlevel=2\ncoach=false\n"},
      {[] { StartMode(GameMode::TwoPeople); }, "[setup]\nmode=two-people\nlevel=2\ncoach=false\n"},
  };
  for (const auto& step : steps) {
    step.choose();
    EXPECT_EQ(Contents(), step.contents);
  }
  EXPECT_TRUE(said.empty());
  // Drops what the modules hold in memory, so the level 2 below can come only from the file.
  Fresh();
  StartRemembered();
  EXPECT_EQ(CurrentSetup().level, 2) << "the next run's start";
}

// The options' set-up is the run's own: the window's choices in it are written, the options not.
TEST_F(RememberedSetupTest, ARunSetUpByOptionsWritesOnlyTheWindowsChoices) {
  Write("[setup]\nmode=you-play-x\nlevel=2\ncoach=false\n");
  // These options differ from the file in all three settings, so any of them leaking into the file
  // would show.
  GameSetup options;
  options.computer = 2;
  options.level = 4;
  options.coach = true;
  SetUpGame(options);
  KeepSetupIn(
      platform::TIniFile(name), [this](const std::string& line) { said.push_back(line); }, false);
  StartGame();
  EXPECT_EQ(Contents(), "[setup]\nmode=you-play-x\nlevel=2\ncoach=false\n");
  // Only the level line changes: the mode and the coach keep the file's values although the run
  // uses others.
  ChooseLevel(1);
  EXPECT_EQ(Contents(), "[setup]\nmode=you-play-x\nlevel=1\ncoach=false\n");
  // Choosing the same level again leaves the file alone, and the switch takes the coach from the
  // options' true to false, which the file already says.
  ChooseLevel(1);
  SwitchCoach();
  EXPECT_EQ(Contents(), "[setup]\nmode=you-play-x\nlevel=1\ncoach=false\n")
      << "the coach the options set, taken off: as remembered";
  SwitchCoach();
  EXPECT_EQ(Contents(), "[setup]\nmode=you-play-x\nlevel=1\ncoach=true\n");
}

TEST_F(RememberedSetupTest, AFileThatCannotBeWrittenIsSaidOnce) {
  // A regular file where the settings folder should be stops root as well as anyone.
  fs::create_directories(folder);
  std::ofstream(folder / "terlino") << "";
  // Three choices follow, each with a change to write, and only the first failure may be reported.
  StartRemembered();
  StartMode(GameMode::PersonPlaysO);
  ChooseLevel(1);
  SwitchCoach();
  // An ASSERT, since said[0] below must exist.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "cannot remember the set-up in " + name + ": Not a directory");
  EXPECT_EQ(CurrentSetup().level, 1) << "the game goes on with the choice";
}

TEST_F(RememberedSetupTest, AReasonSaidAtStartIsNotSaidAgain) {
  // A folder under the file's own name makes both reading and writing fail.
  fs::create_directories(name);
  platform::TIniFile file(name);
  SetUpRememberedGame(ReadRememberedSetup(file).setup, {});
  // The final true tells the keeper that the reason was already given at the start, so the failed
  // write below stays silent.
  KeepSetupIn(
      std::move(file), [this](const std::string& line) { said.push_back(line); }, true);
  StartGame();
  StartMode(GameMode::PersonPlaysO);
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(fs::is_directory(name)) << "the folder stays";
}

}  // namespace
}  // namespace game
