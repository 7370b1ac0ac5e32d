// SPDX-License-Identifier: GPL-3.0-or-later
// The coach without a window: when the controller grades a mark, what it shows, and when the
// grade and the best moves leave the board. The view draws on a canvas without pixels; only its
// state is read here.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "drawn_cells.h"
#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/move_value.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/players.h"
#include "mouse_play.h"
#include "platform/canvas.h"
#include "reference_review.h"

namespace game {
namespace {

using engine::CellBit;
using engine::Verdict;

class CoachTest : public ::testing::Test {
 protected:
  void SetUp() override { Attach(); }
  void TearDown() override { ResetModules(); }

  // The modules as the program starts with them, wired to this fixture's canvas and recorders.
  void Attach() {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[this](const std::string& text, platform::TColor) { status = text; },
                           nullptr, [this] { ++replyTimerStarts; }, nullptr});
  }
  void StartWith(GameSetup setup) {
    Attach();
    SetUpGame(std::move(setup));
    StartGame();
  }
  void Start(engine::Player computer = 0, bool coach = true, std::uint32_t seed = 1) {
    StartWith({{}, computer, opponent::DefaultLevel, opponent::RandomSource(seed), coach});
  }
  // The best cells of the player to move by the straightforward search.
  static engine::CellMask ReferenceBestCells() {
    engine::CellIndex free = 1;
    while (engine::Board[free] != engine::Empty)
      ++free;
    return testing_support::ReviewByReference(free).bestCells;
  }
  // The line that best play by the straightforward search completes from the position, the lowest
  // of the best cells each move, as the engine's best line is defined.
  static engine::LineRecord ReferenceBestLine() {
    engine::LineRecord line{};
    int played = 0;
    for (bool completed = false; !completed; ++played)
      completed = engine::FindCompletedLine(
          line, engine::PlayMove(engine::LowestCell(ReferenceBestCells())));
    while (played-- > 0)
      engine::TakeBackMove();
    return line;
  }
  // The end's summary of each person's marks: counts by player and verdict.
  static std::string Summary(const int (&count)[3][3], engine::Player computer) {
    std::string text;
    for (int player = 1; player <= 2; ++player)
      if (player != computer)
        text += std::string("  ") + engine::PlayerMark[player] + ": ! " +
                std::to_string(count[player][0]) + ", ?! " + std::to_string(count[player][1]) +
                ", ? " + std::to_string(count[player][2]);
    return text;
  }
  bool StatusEndsWith(const std::string& tail) const {
    return status.size() >= tail.size() && status.substr(status.size() - tail.size()) == tail;
  }
  void ExpectGrade(int cell, Verdict verdict) {
    EXPECT_EQ(ShownGrade().cell, cell);
    EXPECT_EQ(ShownGrade().verdict, verdict) << "cell " << cell;
  }

  platform::TCanvas canvas{0, 0};
  int replyTimerStarts = 0;
  std::string status;
};

TEST_F(CoachTest, GradesEachMarkAndAfterAWeakerOneShowsTheBestForItsPlayer) {
  Start();
  Play({1});  // every opening but the centre loses
  ExpectGrade(1, Verdict::Mistake);
  EXPECT_EQ(ShownGrade().betterCells, CellBit(14));
  EXPECT_EQ(engine::AnnotationText(ShownGrade().betterValue), "W7");
  EXPECT_EQ(ShownGrade().mover, 1);
  Play({14});  // X's reply is graded in turn; O's grade and best move leave the board
  ExpectGrade(14, Verdict::Best);
  EXPECT_EQ(ShownGrade().betterCells, 0u) << "nothing better to show after the best move";
  Play({3});  // loses at V6 where six cells hold out until V8
  ExpectGrade(3, Verdict::Slower);
  EXPECT_EQ(engine::AnnotationText(ShownGrade().betterValue), "V8");
  EXPECT_EQ(ShownGrade().betterCells,
            CellBit(2) | CellBit(4) | CellBit(5) | CellBit(10) | CellBit(11) | CellBit(13));
  Play({27});  // X leaves the block at 2 open
  ExpectGrade(27, Verdict::Mistake);
  EXPECT_EQ(ShownGrade().betterCells, CellBit(2));
  EXPECT_EQ(ShownGrade().mover, 2);
}

TEST_F(CoachTest, TakeBackNewGameAndAnalysisWorkAsWithoutIt) {
  Start();
  Play({1});
  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(ShownGrade().cell, 0) << "the grade goes with its mark";
  EXPECT_EQ(ShownGrade().betterCells, 0u);

  Play({1});
  const std::string lesson = status;
  const Grade graded = ShownGrade();
  ExecuteCommand(Analyse);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_TRUE(AreAnnotationsShown());
  ExpectGrade(1, Verdict::Mistake);
  EXPECT_EQ(ShownGrade().betterCells, CellBit(14)) << "the analysis leaves the lesson";
  EXPECT_EQ(ShownGrade().reply, graded.reply);
  EXPECT_EQ(LessonCells(), CellBit(14));
  EXPECT_EQ(status, lesson) << "and its text";

  ExecuteCommand(NewGame);
  EXPECT_EQ(ShownGrade().cell, 0);
  EXPECT_EQ(engine::MoveCount, 0);
}

TEST_F(CoachTest, GradesNothingWithoutTheOption) {
  Start(0, false);
  Play({1, 14, 3});
  EXPECT_EQ(ShownGrade().cell, 0);
  EXPECT_EQ(ShownGrade().betterCells, 0u);
}

TEST_F(CoachTest, GradesThePersonAloneAndKeepsTheGradeThroughTheComputersReply) {
  Start(1);  // the computer opens as O at once
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_EQ(ShownGrade().cell, 0) << "the computer's marks are never graded";
  const engine::CellIndex free = engine::Board[1] == engine::Empty ? 1 : 2;
  Play({free});
  EXPECT_EQ(ShownGrade().cell, free);
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 3);
  EXPECT_EQ(ShownGrade().cell, free) << "stays until the person's next mark";
  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_EQ(ShownGrade().cell, 0);
}

// The lesson of a weaker mark against the straightforward search: its better cells and their value
// stay through the computer's reply, the value said in the status line, until the person's next
// mark replaces them; the computer playing on a better cell does not take it away.
TEST_F(CoachTest, TheLessonStaysThroughTheComputersReplyUntilThePersonsNextMark) {
  Start(2);  // the person opens as O
  const testing_support::ReferenceReview corner = testing_support::ReviewByReference(1);
  ASSERT_LT(corner.played, corner.best) << "a corner opening is weaker";
  Play({1});
  ASSERT_EQ(CurrentGameState(), AwaitingReply);
  const std::string lesson = "beter was " + engine::AnnotationText(corner.best) + " (omlijnd)";
  EXPECT_NE(status.find(lesson), std::string::npos) << status;
  ReplyDue();
  ASSERT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(ShownGrade().betterCells, corner.bestCells) << "taken or free, they stay";
  EXPECT_EQ(ShownGrade().mover, 1);
  EXPECT_EQ(status.rfind("O (u)  aan zet   O: " + lesson, 0), 0u) << status;

  engine::CellIndex anyFree = 1;
  while (engine::Board[anyFree] != engine::Empty)
    ++anyFree;
  const engine::CellIndex next =
      engine::LowestCell(testing_support::ReviewByReference(anyFree).bestCells);
  Play({next});
  ExpectGrade(next, Verdict::Best);
  EXPECT_EQ(ShownGrade().betterCells, 0u) << "the person's next mark ends the lesson";
  EXPECT_EQ(status.find("beter"), std::string::npos) << status;
}

// Try again: taking back a weaker mark, with the computer's reply, returns to the position before
// it with the better cells hidden and invites a better move; the next try is graded as any other.
// A best mark taken back invites nothing.
TEST_F(CoachTest, TakingBackAWeakerMarkHidesTheLessonAndGradesTheNextTry) {
  const struct {
    engine::Player computer;
    int first, retry;
  } cases[] = {{2, 1, 14}, {2, 1, 3}, {0, 1, 14}, {2, 14, 1}, {0, 14, 1}};
  for (const auto& c : cases) {
    Start(c.computer);
    const auto first = static_cast<engine::CellIndex>(c.first);
    const auto retry = static_cast<engine::CellIndex>(c.retry);
    const testing_support::ReferenceReview firstWant = testing_support::ReviewByReference(first);
    const testing_support::ReferenceReview retryWant = testing_support::ReviewByReference(retry);
    const bool weaker = firstWant.played < firstWant.best;
    const std::string where = "first " + std::to_string(c.first) + ", computer " +
                              std::to_string(c.computer) + ", retry " + std::to_string(c.retry);
    Play({first});
    ReplyDue();
    ExecuteCommand(TakeBack);
    ASSERT_EQ(engine::MoveCount, 0) << where;
    EXPECT_EQ(ShownGrade().cell, 0) << where;
    EXPECT_EQ(ShownGrade().betterCells, 0u) << where << ": the better cells stay hidden";
    const std::string turn = c.computer == 0 ? "O  aan zet" : "O (u)  aan zet";
    EXPECT_EQ(status, weaker ? turn + "   zoek een betere zet" : turn) << where;
    Play({retry});
    ExpectGrade(retry, engine::Judge({retry, retryWant.played, retryWant.best}));
    EXPECT_EQ(ShownGrade().betterCells,
              retryWant.played < retryWant.best ? retryWant.bestCells : 0u)
        << where;
    EXPECT_EQ(status.find("zoek"), std::string::npos) << where << ": " << status;
  }
}

// Why a losing mark was weaker: the opponent's best reply and, when the reply is one of its cells,
// the line best play completes, both by the straightforward search, outlined in the opponent's
// colour; the status line says after the lesson, in the board's terms, who wins and the reply's
// value, naming no cell. Two people play, so nothing replies.
TEST_F(CoachTest, ALosingMarkIsRefutedByTheBestReplyAndTheLineItBuilds) {
  const struct {
    std::vector<int> moves;  // the last one is graded
    const char* status;      // after the lesson's value
  } cases[] = {
      {{1}, "X wint: W9 (omlijnd)"},             // the corner opening; the reply is off the line
      {{1, 14, 3}, "X wint: W5 (omlijnd)"},      // a line the reply begins
      {{14, 1, 3, 27}, "O wint: W1 (omlijnd)"},  // the reply completes the line
  };
  for (const auto& c : cases) {
    Start();
    for (std::size_t i = 0; i + 1 < c.moves.size(); ++i)
      Play({c.moves[i]});
    Play({c.moves.back()});
    const Grade& shown = ShownGrade();
    ASSERT_NE(shown.betterCells, 0u) << c.status;
    const engine::CellIndex reply = engine::LowestCell(ReferenceBestCells());
    const engine::LineRecord line = ReferenceBestLine();
    EXPECT_EQ(shown.reply, reply) << c.status;
    const bool onLine = reply == line.first || reply == line.middle || reply == line.last;
    EXPECT_EQ(shown.replyLine.first, onLine ? line.first : 0) << c.status;
    EXPECT_EQ(shown.replyLine.middle, onLine ? line.middle : 0) << c.status;
    EXPECT_EQ(shown.replyLine.last, onLine ? line.last : 0) << c.status;
    const engine::CellMask outlined =
        CellBit(reply) |
        (onLine ? CellBit(line.first) | CellBit(line.middle) | CellBit(line.last) : 0);
    EXPECT_EQ(RefutationCells(), outlined) << c.status;
    EXPECT_EQ(DrawnLook(reply).refutation,
              PlayerColour(engine::Opponent(engine::PlayerOfLevel(engine::MoveCount))));
    const std::string value =
        engine::AnnotationText(testing_support::ReviewByReference(reply).played);
    EXPECT_NE(std::string(c.status).find(" " + value + " "), std::string::npos) << value;
    const std::string tail = std::string("   ") + c.status;
    ASSERT_GE(status.size(), tail.size());
    EXPECT_EQ(status.substr(status.size() - tail.size()), tail) << status;
  }
  Play({25});  // the next mark, O's win, is best: its grade replaces the refutation
  ExpectGrade(25, Verdict::Best);
  EXPECT_EQ(ShownGrade().reply, 0);
  EXPECT_EQ(status.find("wint:"), std::string::npos) << status;
}

// The refutation stays only while it is what happened: against the computer, after the corner
// opening that X refutes on the centre, it is outlined and said only once the reply is played,
// the lesson alone showing during the computer's pause, which would otherwise give the reply
// away: a reply there keeps it; a reply elsewhere takes it away, text and outlines, while the
// lesson stays. Over seeds at the weakest level, which plays both.
TEST_F(CoachTest, TheRefutationFollowsTheReplyPlayedOrGoes) {
  bool kept = false, gone = false;
  for (std::uint32_t seed = 1; seed <= 40 && !(kept && gone); ++seed) {
    StartWith({{}, 2, opponent::WeakestLevel, opponent::RandomSource(seed), true});
    Play({1});
    ASSERT_EQ(ShownGrade().reply, 14);
    ASSERT_EQ(CurrentGameState(), AwaitingReply);
    EXPECT_EQ(status.find("wint:"), std::string::npos)
        << "said once the reply is known: " << status;
    EXPECT_EQ(RefutationCells(), 0u) << "outlined once the reply is played";
    EXPECT_EQ(LessonCells(), CellBit(14)) << "the lesson shows at once";
    ReplyDue();
    const std::string where = "seed " + std::to_string(seed);
    EXPECT_EQ(ShownGrade().betterCells, CellBit(14)) << where;
    EXPECT_EQ(LessonCells(), CellBit(14)) << where;
    if (engine::Board[14] == 2) {
      kept = true;
      EXPECT_EQ(ShownGrade().reply, 14) << where;
      EXPECT_NE(RefutationCells() & CellBit(14), 0u) << where;
      EXPECT_NE(status.find("X wint:"), std::string::npos) << where << ": " << status;
    } else {
      gone = true;
      EXPECT_EQ(ShownGrade().reply, 0) << where;
      EXPECT_EQ(RefutationCells(), 0u) << where;
      EXPECT_EQ(status.find("wint:"), std::string::npos) << where << ": " << status;
      EXPECT_NE(status.find("O: beter was"), std::string::npos) << where << ": " << status;
    }
  }
  EXPECT_TRUE(kept && gone);
}

// Before a game's first graded mark the status line says that the coach is on, the first time with
// what each sign means; without the coach it says nothing of it.
TEST_F(CoachTest, TheStatusLineSaysTheCoachIsOnAndOnceWhatItsSignsMean) {
  const std::string on = "   coach aan", meaning = ": ! beste zet, ?! minder goed, ? fout";
  Start();
  EXPECT_EQ(status, "O  aan zet" + on + meaning);
  Play({14});  // the best opening: no lesson in the way
  EXPECT_EQ(status, "X  aan zet");
  ExecuteCommand(NewGame);
  EXPECT_EQ(status, "O  aan zet" + on) << "said once what the signs mean";
  Start(1);  // the computer opens as O at once: the person's turn is the first
  EXPECT_EQ(status, "X (u)  aan zet" + on + meaning);
  Start(0, false);
  EXPECT_EQ(status, "O  aan zet");
}

// Two people from a start position: the summary at the end counts each person's marks by their
// grades by the straightforward search, and the start position's marks are no one's; after a new
// game, which starts from the empty board, every mark is someone's.
TEST_F(CoachTest, TheEndCountsEachPersonsMarksByGrade) {
  StartWith({{14, 1, 3}, 0, opponent::DefaultLevel, opponent::RandomSource(1), true});
  const auto playCounted = [this](std::initializer_list<int> cells) {
    int count[3][3] = {};
    for (const int cell : cells) {
      const testing_support::ReferenceReview want =
          testing_support::ReviewByReference(static_cast<engine::CellIndex>(cell));
      ++count[engine::PlayerToMove()][static_cast<int>(
          engine::Judge({static_cast<engine::CellIndex>(cell), want.played, want.best}))];
      Play({cell});
    }
    EXPECT_EQ(CurrentGameState(), GameOver);
    EXPECT_EQ(status, "O wint. " + Summary(count, 0));
  };
  playCounted({27, 25});  // X leaves 25 open, O completes 3-14-25
  ExecuteCommand(NewGame);
  playCounted({1, 10, 2, 11, 3});  // O completes 1-2-3 before X's 10-11-12
}

// Each finished game's review goes where the program sends it, as the analyser prints it for the
// game's moves, the start position's included: the README's example game, played from the empty
// board and from its first two moves, and nothing while the game goes on.
TEST_F(CoachTest, EachFinishedGameIsReviewedAsTheAnalyserReviewsIt) {
  const std::string readmeReview =
      "move 1 (cell 14): O played W7, best W7: best\n"
      "move 2 (cell 1): X played V6, best V6: best\n"
      "move 3 (cell 27): O played W7, best W5: slower\n"
      "move 4 (cell 2): X played V4, best V6: slower\n"
      "move 5 (cell 3): O played W3, best W3: best\n"
      "move 6 (cell 5): X played V2, best V2: best\n"
      "move 7 (cell 25): O played W1, best W1: best\n";
  const struct {
    std::vector<engine::CellIndex> start;
    std::vector<int> played;
  } cases[] = {{{}, {14, 1, 27, 2, 3, 5, 25}}, {{14, 1}, {27, 2, 3, 5, 25}}};
  for (const auto& c : cases) {
    std::vector<std::string> reviews;
    StartWith({c.start, 0, opponent::DefaultLevel, opponent::RandomSource(1), true, std::nullopt,
               [&reviews](const std::string& review) { reviews.push_back(review); }});
    for (const int cell : c.played) {
      EXPECT_TRUE(reviews.empty()) << "before cell " << cell;
      Play({cell});
    }
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_EQ(reviews[0], readmeReview);
  }
}

// The live grades against the straightforward search of the position before each mark: a person
// playing at random against the computer, twenty seeded games. The verdict of each mark, and after
// a weaker one the cells of the best move with its value, in the mover's colour.
TEST_F(CoachTest, GradesEachMarkAsTheStraightforwardSearchValuesIt) {
  int graded = 0, weaker = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const engine::Player computer = seed % 2 ? 2 : 1;
    Start(computer, true, seed);
    std::mt19937 person(seed);
    int count[3][3] = {};
    while (CurrentGameState() != GameOver) {
      if (CurrentGameState() == AwaitingReply) {
        ReplyDue();
        continue;
      }
      std::vector<int> free;
      for (int cell = 1; cell <= engine::CellTotal; ++cell)
        if (engine::Board[cell] == engine::Empty) free.push_back(cell);
      const auto cell = static_cast<engine::CellIndex>(free[person() % free.size()]);
      const engine::Player mover = engine::PlayerToMove();
      const testing_support::ReferenceReview want = testing_support::ReviewByReference(cell);
      const Verdict verdict = engine::Judge({cell, want.played, want.best});
      const std::string where =
          "seed " + std::to_string(seed) + ", move " + std::to_string(engine::MoveCount + 1);
      Play({cell});
      ++count[mover][static_cast<int>(verdict)];
      const Grade& shown = ShownGrade();
      ASSERT_EQ(shown.cell, cell) << where;
      EXPECT_EQ(shown.verdict, verdict) << where;
      ++graded;
      if (verdict == Verdict::Best) {
        EXPECT_EQ(shown.betterCells, 0u) << where;
        continue;
      }
      ++weaker;
      if (want.played < engine::Draw)
        EXPECT_EQ(shown.reply, engine::LowestCell(ReferenceBestCells())) << where << ": refuted";
      else
        EXPECT_EQ(shown.reply, 0) << where << ": no refutation of a mark that holds";
      EXPECT_EQ(shown.betterCells, want.bestCells) << where;
      EXPECT_EQ(int{shown.betterValue}, int{want.best}) << where;
      EXPECT_EQ(shown.mover, mover) << where;
    }
    EXPECT_TRUE(StatusEndsWith(Summary(count, computer)))
        << "seed " << seed << ": the person's marks counted at the end: " << status;
  }
  EXPECT_GE(graded, 20 * 2) << "a game lasts five marks at least, two of them the person's";
  EXPECT_GT(weaker, 0);
  EXPECT_GT(graded - weaker, 0);
}

}  // namespace
}  // namespace game
