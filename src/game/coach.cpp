// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/coach.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/game_setup.h"
#include "game/players.h"
#include "game/spoken_text.h"
#include "game/status_text.h"
#include "notation/review.h"

namespace game::coach {
namespace {

// The grade of the last graded mark, cell 0 for none.
Grade ShownGrade;
// A weaker mark was taken back: the person looks for the better move without being shown it.
bool TryingAgain = false;
// Whether a person's mark was graded in this game, and since the set-up: the status line says
// the coach is on until the first, and what the signs mean only until the very first.
bool GradedThisGame = false;
bool SignsExplained = false;
// The levels of the marks the coach graded in this game, a bit each: the coach may have come on
// or gone off during it, and the end counts exactly the marks it graded.
std::uint32_t GradedLevels = 0;
static_assert(engine::CellTotal < 32, "a bit for each level");

void Forget(engine::CellIndex& reply, engine::LineRecord& line) {
  reply = 0;
  line = {};
}

}  // namespace

void Reset() {
  ShownGrade = {};
  TryingAgain = GradedThisGame = SignsExplained = false;
  GradedLevels = 0;
}

void SetUp() {
  SignsExplained = false;
}

void NewGame() {
  ShownGrade = {};
  TryingAgain = GradedThisGame = false;
  GradedLevels = 0;
}

Grade GradeMark(engine::CellIndex cell) {
  const engine::MoveValues values = engine::ValueMoves();
  const engine::MoveReview review = engine::ReviewMove(cell, values);
  Grade grade{cell, engine::Judge(review)};
  grade.mover = engine::PlayerToMove();
  grade.playedValue = review.played;
  if (grade.verdict != engine::Verdict::Best) {
    grade.betterCells = values.bestCells;
    grade.betterValue = review.best;
  }
  // A losing mark's refutation is the engine's best line, as the analyser prints it, so that the
  // window and the analyser cannot disagree; a mark that still wins or draws needs none.
  if (grade.verdict != engine::Verdict::Best && review.played < engine::Draw) {
    grade.replyValue = engine::ChildBound(review.played);
    engine::PlayMove(cell);
    const engine::Continuation line = engine::BestContinuation();
    engine::TakeBackMove();
    grade.reply = line.moves[0].cell;
    const engine::LineRecord& l = line.line;
    if (line.completed &&
        (l.first == grade.reply || l.middle == grade.reply || l.last == grade.reply))
      grade.replyLine = l;
  }
  return grade;
}

// A graded mark's grade, with the lesson of its better cells, stays until the next graded mark
// replaces it: through the computer's reply, so that the person still sees what they could have
// played when their turn comes, and through an analysis. The refutation stays only while it is
// what happened.
void MarkPlaced(engine::CellIndex cell, bool byComputer, const std::optional<Grade>& grade,
                bool puzzleMissed) {
  TryingAgain = false;
  if (grade) {
    ShownGrade = *grade;
    GradedThisGame = SignsExplained = true;
    // A puzzle grades with the coach off too, for itself.
    if (CurrentSetup().coach) GradedLevels |= std::uint32_t{1} << engine::MoveCount;
  }
  if (grade && puzzleMissed) {
    ShownGrade.betterCells = 0;
    Forget(ShownGrade.reply, ShownGrade.replyLine);
  }
  if (byComputer && ShownGrade.reply != 0 && ShownGrade.reply != cell)
    Forget(ShownGrade.reply, ShownGrade.replyLine);
}

void TakenBack(engine::CellMask takenBack) {
  GradedLevels &= (std::uint32_t{2} << engine::MoveCount) - 1;
  const Grade shown = std::exchange(ShownGrade, Grade{});
  TryingAgain = shown.cell != 0 && (takenBack & engine::CellBit(shown.cell)) &&
                shown.verdict != engine::Verdict::Best;
}

void CameOn() {
  GradedThisGame = false;
}

void Stopped() {
  ShownGrade = {};
  TryingAgain = false;
}

const Grade& Shown() {
  return ShownGrade;
}

// Its sign on the graded cell, the better cells outlined in the mover's colour and the
// refutation in the opponent's.
CoachMarks Marks(bool replyDue) {
  const Grade& grade = ShownGrade;
  if (grade.cell == 0) return {};
  return {grade.cell,
          grade.verdict,
          grade.betterCells,
          PlayerColour(grade.mover),
          replyDue ? engine::CellMask{0} : RefutationCells(grade),
          PlayerColour(engine::Opponent(grade.mover))};
}

// The better cells' value is said here once, since the board only outlines them.
std::string Words(bool coachOn, bool puzzle, bool thinking) {
  const Grade& shown = ShownGrade;
  if (shown.betterCells != 0)
    return LessonPart(shown.mover, shown.betterValue) +
           (shown.reply != 0 && !thinking
                ? RefutationPart(engine::Opponent(shown.mover), shown.replyValue)
                : "");
  if (TryingAgain) return TryAgainPart();
  if (!coachOn || GradedThisGame) return {};
  return CoachOnPart(!SignsExplained, puzzle);
}

std::string SpokenWords(bool coachOn, bool puzzle, bool thinking) {
  const Grade& shown = ShownGrade;
  if (shown.betterCells != 0)
    return Sentences({LessonWords(shown), thinking ? "" : RefutationWords(shown)});
  if (TryingAgain) return TryAgainWords();
  if (!coachOn || GradedThisGame || puzzle) return {};
  return CoachOnWords();
}

// Each person's graded marks counted as the review of the whole game grades them, so that the
// end says how the game went; the start position's, the computer's and those placed while the
// coach was off are no one's to count.
EndCount ReviewAtEnd(engine::Player computer,
                     const std::function<void(const std::string& review)>& print) {
  const engine::GameReview review = engine::ReviewGame();
  if (print) print(notation::ReviewText(review));
  int count[3][std::size(engine::VerdictSign)] = {};  // by player, by verdict
  for (int i = 0; i < review.length; ++i)
    if (GradedLevels & (std::uint32_t{1} << (i + 1)))
      ++count[engine::PlayerOfLevel(i + 1)][static_cast<int>(engine::Judge(review.moves[i]))];
  EndCount text;
  std::vector<std::string> spoken;
  for (engine::Player player = 1; player <= 2; ++player)
    if (player != computer) {
      text.shown += SummaryPart(player, count[player]);
      spoken.push_back(SummaryWords(player, count[player]));
    }
  text.spoken = Sentences(spoken);
  return text;
}

}  // namespace game::coach
