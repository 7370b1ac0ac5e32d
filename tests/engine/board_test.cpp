// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "position.h"

namespace {

using engine::Board;
using engine::LineCount;
using engine::LineRecord;
using engine::LineTable;
using testing_support::PlayMoves;

using Triple = std::tuple<int, int, int>;

// A tuple brings the equality and ordering that EXPECT_EQ and std::set need, so the tests compare
// lines in this form.
Triple AsTriple(const LineRecord& line) {
  return {line.first, line.middle, line.last};
}

// Every line of the cube from its geometry: a start cell and a direction that stays inside
// for three steps, each line once (the direction taken from the lower-numbered end).
std::set<Triple> LinesFromGeometry() {
  std::set<Triple> lines;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
              if (dx == 0 && dy == 0 && dz == 0) continue;
              // Checking the end cell is enough: the middle lies between two cells inside the
              // cube. From x = 1 with dx = 1 the end would be at x = 3, so that direction is
              // dropped.
              const int ex = x + 2 * dx, ey = y + 2 * dy, ez = z + 2 * dz;
              if (ex < 0 || ex > 2 || ey < 0 || ey > 2 || ez < 0 || ez > 2) continue;
              // Cells count from 1, with steps of 1 along x, 3 along y and 9 along z, so (1, 1, 1)
              // is 1 + 1 + 3 + 9 = 14.
              const int a = 1 + x + 3 * y + 9 * z;
              const int b = 1 + (x + dx) + 3 * (y + dy) + 9 * (z + dz);
              const int c = 1 + ex + 3 * ey + 9 * ez;
              // The loops meet each line from both ends. From (0, 0, 0) the long diagonal comes
              // out as 1, 14, 27 and is kept; from (2, 2, 2) it comes out as 27, 14, 1 and is
              // dropped.
              if (a < c) lines.insert({a, b, c});
            }
  return lines;
}

TEST(LineTable, HoldsEveryLineOfTheCubeOnceWithItsMiddleBetweenItsEnds) {
  engine::BuildLineTable();
  // Stops the test on a wrong count, because the loop below trusts LineCount as its bound.
  ASSERT_EQ(LineCount, 49);
  std::set<Triple> built;
  for (int k = 1; k <= LineCount; ++k) {
    const LineRecord& line = LineTable[k];
    EXPECT_LT(line.first, line.middle);
    EXPECT_LT(line.middle, line.last);
    // Equal steps make the middle cell the mean of the ends, as in (1 + 27) / 2 = 14.
    EXPECT_EQ(line.middle, (line.first + line.last) / 2) << "entry " << k;
    built.insert(AsTriple(line));
  }
  // Together with the count of 49 this also rules out duplicates: a repeated entry would leave the
  // set one line short of the geometry's.
  EXPECT_EQ(built, LinesFromGeometry());
}

TEST(LineTable, IsOrderedByFirstCellThenLastCell) {
  engine::BuildLineTable();
  // These entries pin absolute positions, which the pairwise check below cannot do. Seven lines
  // start at cell 1, for instance, so entry 7 is the last of them and ends at 27.
  const std::vector<std::pair<int, Triple>> landmarks = {
      {1, {1, 2, 3}}, {7, {1, 14, 27}}, {20, {5, 14, 23}}, {30, {9, 14, 19}}, {49, {25, 26, 27}}};
  for (const auto& [entry, line] : landmarks)
    EXPECT_EQ(AsTriple(LineTable[entry]), line);
  for (int k = 2; k <= LineCount; ++k) {
    const LineRecord &before = LineTable[k - 1], &line = LineTable[k];
    // The comparison is strict, so two equal neighbours fail as well. The middle cell needs no
    // part in it, since the two ends fix it.
    EXPECT_TRUE(before.first < line.first ||
                (before.first == line.first && before.last < line.last))
        << "entries " << k - 1 << " and " << k;
  }
}

// Every new game builds the table again: a build makes the whole table anew, whatever the
// table held, rather than adding to it or keeping what looks built.
TEST(LineTable, ABuildMakesTheWholeTableAnewWhateverItHeld) {
  engine::BuildLineTable();
  // Room for index 0, which stays unused, and entries 1 to 49, so both arrays share one numbering.
  std::array<Triple, 50> built{};
  for (int k = 1; k <= LineCount; ++k)
    built[k] = AsTriple(LineTable[k]);
  const struct {
    const char* held;
    // A plain function pointer will do, since the lambdas capture nothing and change only the
    // engine's global table and count.
    void (*make)();
  } cases[] = {
      {"the built table", [] {}},
      {"no lines", [] { LineCount = 0; }},
      {"the first 20 lines", [] { LineCount = 20; }},
      {"every line overwritten",
       [] {
         // Relies on the full count that the preceding case's rebuild left behind; after a count
         // of 0 this loop would overwrite nothing.
         for (int k = 1; k <= LineCount; ++k)
           LineTable[k] = {27, 27, 27};
       }},
      {"more lines than there are", [] { LineCount = engine::LineRoom; }},
  };
  for (const auto& c : cases) {
    c.make();
    engine::BuildLineTable();
    ASSERT_EQ(LineCount, 49) << c.held;
    for (int k = 1; k <= LineCount; ++k)
      EXPECT_EQ(AsTriple(LineTable[k]), built[k]) << c.held << ", entry " << k;
  }
}

TEST(LineTable, CentreLiesOnThirteenLinesCornersOnSevenFaceCentresOnFiveEdgesOnFour) {
  engine::BuildLineTable();
  std::array<int, 28> through{};
  for (int k = 1; k <= LineCount; ++k) {
    ++through[LineTable[k].first];
    ++through[LineTable[k].middle];
    ++through[LineTable[k].last];
  }
  for (int cell = 1; cell <= 27; ++cell) {
    // Undoes the cell numbering. Cell 14 gives x = y = z = 1, three middle coordinates, so 13
    // lines; cell 2 gives (1, 0, 0), one middle coordinate, so an edge with 4. As a cross-check, 8
    // corners, 12 edges, 6 face centres and the centre add up to 56 + 48 + 30 + 13 = 147, three
    // cells for each of 49 lines.
    const int x = (cell - 1) % 3, y = (cell - 1) / 3 % 3, z = (cell - 1) / 9;
    const int middles = (x == 1) + (y == 1) + (z == 1);
    const int expected[] = {7, 4, 5, 13};
    EXPECT_EQ(through[cell], expected[middles]) << "cell " << cell;
  }
}

// The marks need not form a real game: one player may have five and the other none. The expected
// line counts only when found is true.
struct CompletedLineCase {
  const char* name;
  std::vector<int> player1;
  std::vector<int> player2;
  engine::Player asked;
  bool found;
  Triple line;
};

TEST(FindCompletedLine, ReportsTheEarliestCompleteLineOfThePlayerAskedFor) {
  // In the two cases with a double line, table order decides: 1-2-3 is entry 1 and comes before
  // 1-4-7, and 5-14-23 comes before 13-14-15 because its first cell is lower.
  const CompletedLineCase cases[] = {
      {"empty board, player 1", {}, {}, 1, false, {}},
      {"empty board, player 2", {}, {}, 2, false, {}},
      {"two lines at once: the first in the table", {2, 3, 4, 7, 1}, {}, 1, true, {1, 2, 3}},
      {"centre completes a z row and an x row", {5, 23, 13, 15, 14}, {}, 1, true, {5, 14, 23}},
      {"line of the other player", {}, {1, 14, 27}, 1, false, {}},
      {"line of the player asked for", {}, {1, 14, 27}, 2, true, {1, 14, 27}},
      {"two of three is no line", {1, 2}, {3}, 1, false, {}},
  };
  for (const CompletedLineCase& c : cases) {
    engine::BuildLineTable();
    engine::ResetBoard();
    // Writes the marks straight to the board, since PlayMove would alternate the players and could
    // not set up these cases.
    for (int cell : c.player1)
      Board[cell] = 1;
    for (int cell : c.player2)
      Board[cell] = 2;
    LineRecord line{7, 8, 9};  // a sentinel that a failed search must leave alone
    EXPECT_EQ(engine::FindCompletedLine(line, c.asked), c.found) << c.name;
    EXPECT_EQ(AsTriple(line), (c.found ? c.line : Triple{7, 8, 9})) << c.name;
  }
}

TEST(Opponent, IsThePlayerWhoMovesAfterTheGivenOne) {
  // The last round also asks for the player of level PlyLimit + 1, one past the limit.
  for (int level = 1; level <= engine::PlyLimit; ++level)
    EXPECT_EQ(engine::Opponent(engine::PlayerOfLevel(level)), engine::PlayerOfLevel(level + 1))
        << "level " << level;
}

TEST(PlayMove, MarksTheCellForTheMoverAndRecordsItAtTheNextLevel) {
  engine::BuildLineTable();
  engine::ResetBoard();
  engine::PlyStack[2] = {9, 60, 70};  // leftovers of a taken-back move
  const int cells[] = {14, 1, 27};
  const engine::Player movers[] = {1, 2, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(engine::PlayMove(static_cast<engine::CellIndex>(cells[i])), movers[i]);
    EXPECT_EQ(engine::MoveCount, i + 1);
  }
  for (int cell = 0; cell <= 27; ++cell) {
    const int expected = cell == 14 || cell == 27 ? 1 : cell == 1 ? 2 : 0;
    EXPECT_EQ(Board[cell], expected) << "cell " << cell;
  }
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(engine::PlyStack[level].cell, cells[level - 1]) << "level " << level;
  // Three moves must leave the fourth level without a cell.
  EXPECT_EQ(engine::PlyStack[4].cell, 0);
}

// Taking back the last moves gives the position before them, cell by cell in reverse order; the
// records of the removed levels stay as they were, so a caller can still read them.
TEST(TakeBackMove, UndoesPlayMoveAndKeepsTheRemovedLevelsRecords) {
  // The longest game possible, which plays on past completed lines; taking back all 27 moves must
  // end at the empty board.
  std::vector<int> wholeCube;
  for (int cell = 27; cell >= 1; --cell)
    wholeCube.push_back(cell);
  const struct {
    std::vector<int> moves;
    int takenBack;
  } cases[] = {
      {{14}, 1}, {{14, 1, 27}, 1}, {{14, 1, 27}, 3}, {{1, 14, 2, 5, 4}, 2}, {wholeCube, 27},
  };
  for (const auto& c : cases) {
    const std::string where =
        testing_support::Describe(c.moves) + " less " + std::to_string(c.takenBack);
    const std::vector<int> kept(c.moves.begin(), c.moves.end() - c.takenBack);
    // Replaying only the kept moves gives the expected board. It has to be copied before the full
    // game is played, because PlayMoves starts from a reset board.
    PlayMoves(kept);
    std::array<engine::CellContent, 28> before;
    std::copy(std::begin(Board), std::end(Board), before.begin());
    PlayMoves(c.moves);
    for (int level = 1; level <= engine::MoveCount; ++level) {
      // Gives each level its own pair of values, such as 3 and 97 at level 3, so a record that is
      // cleared or moved to another level shows up.
      engine::PlyStack[level].alpha = static_cast<engine::MoveValue>(level);
      engine::PlyStack[level].beta = static_cast<engine::MoveValue>(100 - level);
    }
    std::array<engine::PlyRecord, 28> records;
    std::copy(std::begin(engine::PlyStack), std::end(engine::PlyStack), records.begin());
    std::array<engine::CellContent, 28> after;
    std::copy(std::begin(Board), std::end(Board), after.begin());

    for (int i = 1; i <= c.takenBack; ++i)
      EXPECT_EQ(engine::TakeBackMove(), c.moves[c.moves.size() - i])
          << where << ", take-back " << i;
    EXPECT_EQ(engine::MoveCount, kept.size()) << where;
    EXPECT_TRUE(std::equal(before.begin(), before.end(), std::begin(Board))) << where;
    // Goes through all levels, so the records of the kept moves are checked along with those of
    // the removed ones.
    for (int level = 1; level <= 27; ++level) {
      const engine::PlyRecord &got = engine::PlyStack[level], &want = records[level];
      EXPECT_TRUE(got.cell == want.cell && got.alpha == want.alpha && got.beta == want.beta)
          << where << ", level " << level;
    }

    // Plays the removed moves again without a reset, which works out only if the take-backs left
    // the move count and the board fit to continue from.
    for (std::size_t i = kept.size(); i < c.moves.size(); ++i)
      engine::PlayMove(static_cast<engine::CellIndex>(c.moves[i]));
    EXPECT_EQ(engine::MoveCount, c.moves.size()) << where;
    EXPECT_TRUE(std::equal(after.begin(), after.end(), std::begin(Board))) << where << ", replayed";
  }
}

TEST(ResetBoard, EmptiesTheWholePositionButKeepsTheLineTable) {
  PlayMoves({14, 1, 3, 25});
  // Slot 0 is no cell of the cube, yet the reset must empty it too.
  Board[0] = 2;
  engine::PlyStack[20] = {5, 60, 70};  // leftovers above MoveCount
  engine::ResetBoard();
  for (int slot = 0; slot <= 27; ++slot)
    EXPECT_EQ(Board[slot], 0) << "slot " << slot;
  for (int level = 1; level <= 27; ++level) {
    const engine::PlyRecord& record = engine::PlyStack[level];
    EXPECT_EQ(record.cell + record.alpha + record.beta, 0) << "level " << level;
  }
  EXPECT_EQ(engine::MoveCount, 0);
  // ResetBoard alone must not cost the lines built by PlayMoves above; the count and the last
  // entry stand for the whole table here.
  EXPECT_EQ(LineCount, 49);
  EXPECT_EQ(AsTriple(LineTable[49]), (Triple{25, 26, 27}));
}

}  // namespace
