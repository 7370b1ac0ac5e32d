// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/controller.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/analysis.h"
#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/cell_names.h"
#include "game/grade.h"
#include "game/players.h"
#include "notation/review.h"

namespace game {
namespace {

using engine::Board;
using engine::MoveCount;

ControllerSinks Sinks;
GameSetup Setup;
// The coach's grade of the last graded mark, cell 0 for none, and the computer's mark that stands
// framed: the board shows what they say, handed over at each change.
Grade Shown;
engine::CellIndex FramedMark = 0;
// A weaker mark was taken back: the person looks for the better move without being shown it.
bool TryingAgain = false;
// Whether a person's mark was graded in this game, and ever: the window says the coach is on
// until the first, and what the signs mean only until the very first.
bool GradedThisGame = false;
bool SignsExplained = false;
static_assert(std::size(VerdictMeaning) == std::size(engine::VerdictSign));
bool StartedFinished = false;  // still showing the finished position the game started from
// The marks above this level were placed in this game, not by the start position; take-back
// lowers it, and a new game starts from the empty board.
int FirstPlayedLevel = 0;
// In a puzzle: the person's last mark did not win fastest and waits to be taken back; and whether
// the person had help in this puzzle, from the analysis or from such a mark's grade.
bool PuzzleMissed = false;
bool PuzzleHelped = false;

bool PuzzleGame() {
  return Setup.puzzles.has_value();
}

void SetBoardCursor(platform::TCursor cursor) {
  if (Sinks.BoardCursor) Sinks.BoardCursor(cursor);
}

// A player's mark letter followed by one of the status texts.
std::string MarkAnd(engine::Player player, const char* text) {
  std::string message(1, PlayerMark[player]);
  message += text;
  return message;
}

bool ComputerToMove() {
  return Setup.computer != 0 && engine::PlayerToMove() == Setup.computer;
}

bool ComputerMarkedLast() {
  return Setup.computer != 0 && MoveCount > 0 && engine::PlayerOfLevel(MoveCount) == Setup.computer;
}

// Against the computer the status line says which side it is; two people keep the plain texts.
std::string WinnerText(engine::Player winner) {
  if (Setup.computer == 0) return MarkAnd(winner, WinText);
  return MarkAnd(winner, winner == Setup.computer ? ComputerWinsText : PersonWinsText);
}

// "   X wint: W6 (omlijnd)": who wins after the losing mark and how fast, the reply and the line
// it builds outlined in the winner's colour.
std::string RefutationText(const Grade& grade) {
  return CoachSeparator + MarkAnd(engine::Opponent(grade.mover), WinsText) +
         engine::AnnotationText(grade.replyValue) + LessonWhereText;
}

// What the coach adds to the status line: whose lesson it is and the better cells' value, said
// here once since the board only outlines them, and why the mark lost; or that a weaker mark was
// taken back. While the computer thinks the refutation waits for its reply, which it may not be,
// and leaves the room to the lesson.
std::string CoachText(bool thinking = false) {
  const Grade& shown = Shown;
  if (shown.betterCells != 0)
    return CoachSeparator + MarkAnd(shown.mover, LessonText) +
           engine::AnnotationText(shown.betterValue) + LessonWhereText +
           (shown.reply != 0 && !thinking ? RefutationText(shown) : "");
  if (TryingAgain) return TryAgainText;
  if (!Setup.coach || GradedThisGame) return {};
  if (SignsExplained) return CoachOnText;
  // A puzzle says its goal in front: the signs' meaning alone, so that both fit.
  std::string text = PuzzleGame() ? std::string(CoachSeparator) : std::string(CoachOnText) + ":";
  for (int verdict = 0; verdict < static_cast<int>(std::size(VerdictMeaning)); ++verdict)
    text += std::string(verdict == 0 ? (PuzzleGame() ? "" : " ") : ", ") +
            engine::VerdictSign[verdict] + " " + VerdictMeaning[verdict];
  return text;
}

// While the person to move in a puzzle still wins: in how many of their own marks, as a chess
// puzzle counts; the analysis's value counts both players' (W3: this mark, the reply, the win).
std::string PuzzleText() {
  if (!PuzzleGame() || ComputerToMove()) return {};
  const engine::MoveValue best = engine::ValueMoves().best;
  if (best <= engine::Draw) return {};
  const int marks = (engine::WinNow + 2 - best) / 2;
  return PuzzleWinText + std::to_string(marks) + (marks == 1 ? PuzzleMoveText : PuzzleMovesText);
}

// How the end of a puzzle reads: a wrong mark is never answered, so a win by the person is a
// solution, told apart when the analysis or a wrong mark's grade helped.
std::string PuzzleEndText(engine::Player winner) {
  if (!PuzzleGame() || winner == Setup.computer) return {};
  return PuzzleHelped ? PuzzleHelpedText : PuzzleSolvedText;
}

// The series' next puzzle becomes the game's start: the person takes the side to move and the
// computer the other, defending as long as it can.
void TakeNextPuzzle() {
  const opponent::Puzzle puzzle = opponent::NextPuzzle(*Setup.puzzles);
  Setup.startMoves = puzzle.moves;
  Setup.computer = engine::Opponent(puzzle.toMove);
  Setup.level = opponent::StrongestLevel;
}

void PlayStartMoves() {
  for (engine::CellIndex cell : Setup.startMoves)
    engine::PlayMove(cell);
  FirstPlayedLevel = MoveCount;
}

void AwaitReply() {
  GameState = AwaitingReply;
  SetStatusText(MarkAnd(Setup.computer, ThinkingText) + CoachText(true),
                PlayerColour(Setup.computer));
  if (Sinks.StartReplyTimer) Sinks.StartReplyTimer();
}

// The person's pointer usually rests where it was while the computer moves; where it rests
// counts as a mouse move there, so that a click without moving places the mark.
void EvaluateRestingPointer() {
  if (!Sinks.PointerCell) return;
  if (const std::optional<engine::CellIndex> cell = Sinks.PointerCell()) TrackHover(*cell);
}

// A person's mark against the best move in the position before it, so it is graded before it is
// played. After a weaker move the grade carries where the best move stood.
Grade GradeMark(engine::CellIndex cell) {
  const engine::MoveValues values = engine::ValueMoves();
  const engine::MoveReview review = engine::ReviewMove(cell, values);
  Grade grade{cell, engine::Judge(review)};
  grade.mover = engine::PlayerToMove();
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

// What the board shows of the grade: its sign on the graded cell, the better cells outlined in
// the mover's colour and the refutation in the opponent's.
CoachMarks MarksOf(const Grade& grade) {
  if (grade.cell == 0) return {};
  return {grade.cell,
          grade.verdict,
          grade.betterCells,
          PlayerColour(grade.mover),
          RefutationCells(grade),
          PlayerColour(engine::Opponent(grade.mover))};
}

// The board after a change of the position, the grade or the frame: cells lists those whose
// marks came or went.
void ShowBoard(engine::CellMask cells) {
  ShowChange(cells, FramedMark, MarksOf(Shown));
}

// How long the coach's grade stays on the board, all decided here. A graded mark's grade, with
// the lesson of its better cells, stays until the next graded mark replaces it: through the
// computer's reply, so that the person still sees what they could have played when their turn
// comes, and through an analysis. The refutation stays only while it is what happened: a reply
// elsewhere takes it away. Take-back and a new game take the whole grade. In a puzzle a wrong
// mark keeps its sign alone: the lesson would give the solution away.
void GradeAfterMark(engine::CellIndex cell, bool byComputer, const std::optional<Grade>& grade) {
  if (grade) Shown = *grade;
  if (grade && PuzzleMissed) Shown.betterCells = Shown.reply = 0, Shown.replyLine = {};
  if (byComputer && Shown.reply != 0 && Shown.reply != cell) Shown.reply = 0, Shown.replyLine = {};
}

// The mark on the board: the computer's framed, so that one finds it, until the person's next
// mark; then the grade, and the pointer counts as over no cell until it moves.
void ShowMark(engine::CellIndex cell, bool byComputer, const std::optional<Grade>& grade) {
  FramedMark = byComputer ? cell : 0;
  GradeAfterMark(cell, byComputer, grade);
  ShowBoard(engine::CellBit(cell));
  HoverCell = NoHoverAfterMove;
  SetBoardCursor(platform::crArrow);
}

// Each person's marks of the game counted by their grade, as the review of the whole game grades
// them, so that the end says how the game went; the start position's and the computer's marks are
// no one's to count.
std::string GameSummary(const engine::GameReview& review) {
  int count[3][std::size(engine::VerdictSign)] = {};  // by player, by verdict
  for (int i = FirstPlayedLevel; i < review.length; ++i) {
    const engine::Player player = engine::PlayerOfLevel(i + 1);
    if (player != Setup.computer) ++count[player][static_cast<int>(engine::Judge(review.moves[i]))];
  }
  std::string text;
  for (engine::Player player = 1; player <= 2; ++player) {
    if (player == Setup.computer) continue;
    text += SummaryText + MarkAnd(player, ":");
    for (std::size_t verdict = 0; verdict < std::size(engine::VerdictSign); ++verdict)
      text += std::string(verdict == 0 ? " " : ", ") + engine::VerdictSign[verdict] + " " +
              std::to_string(count[player][verdict]);
  }
  return text;
}

// The end of a coached game: its review, the whole game's as the analyser would print it for the
// moves on the board, goes where the program sends it, and the status line counts the marks.
std::string ReviewAtEnd() {
  if (!Setup.coach) return {};
  const engine::GameReview review = engine::ReviewGame();
  if (Setup.printReview) Setup.printReview(notation::ReviewText(review));
  return GameSummary(review);
}

// Whether player has completed a line, which then stands highlighted.
bool ShowCompletedLine(engine::Player player) {
  engine::LineRecord line{};
  if (!engine::FindCompletedLine(line, player)) return false;
  ShowWinningLine(line);
  return true;
}

void ShowGameOver(const std::string& text) {
  GameState = GameOver;
  SetStatusText(text, platform::clBlack);
}

// Whether the mark ended the game, on a completed line or a full cube: then how, as the status
// line now says it.
std::optional<std::string> EndsGame(engine::Player player) {
  const bool won = ShowCompletedLine(player);
  const bool full = MoveCount == engine::CellTotal;
  if (!won && !full) return std::nullopt;
  const std::string text = (won ? WinnerText(player) : std::string()) + (full ? FullCubeText : "") +
                           (won ? PuzzleEndText(player) : "") + ReviewAtEnd();
  ShowGameOver(text);
  return text;
}

// A puzzle's wrong mark waits for take-back, unanswered, with only take-back and a new game
// accepted as at the end of a game.
void AwaitTakeBack(engine::Player person) {
  GameState = GameOver;
  SetStatusText(MarkAnd(person, PuzzleMissedText), PlayerColour(person));
}

// The computer's turn waits for the pace timer. A person's turn is announced; after the
// computer's mark, where the person's pointer rests counts as a mouse move there.
void NextTurn(bool afterComputer) {
  if (PuzzleMissed) {
    AwaitTakeBack(engine::Opponent(Setup.computer));
    return;
  }
  if (ComputerToMove()) {
    AwaitReply();
    return;
  }
  ShowTurnMessage();
  if (afterComputer) EvaluateRestingPointer();
}

// The mark of the player to move on an empty cell. A person's mark is graded against the
// position before it, when the coach is on.
void PlaceMarkOn(engine::CellIndex cell) {
  ClearAnnotations();
  TryingAgain = false;
  const bool byComputer = ComputerToMove();
  std::optional<Grade> grade;
  if ((Setup.coach || PuzzleGame()) && !byComputer) {
    grade = GradeMark(cell);
    GradedThisGame = SignsExplained = true;
    PuzzleMissed = PuzzleGame() && grade->verdict != engine::Verdict::Best;
    PuzzleHelped = PuzzleHelped || PuzzleMissed;
  }
  const engine::Player player = engine::PlayMove(cell);
  ShowMark(cell, byComputer, grade);
  const std::string news = MarkAnd(player, MarkToldText) + CellName(cell);
  const std::optional<std::string> end = EndsGame(player);
  // One piece of news for the mark and the end it brings: a screen reader may read the first of
  // two told at once only when the second is already there.
  if (Sinks.Tell) Sinks.Tell(end ? news + NewsSeparator + *end : news);
  if (!end) NextTurn(byComputer);
}

// Back to the person's previous turn: a mark of the computer goes together with the person's
// mark before it, and its opening, with none before it, stays. A puzzle's position stays whole.
int MarksToTakeBack() {
  if (MoveCount == 0) return 0;
  const int marks = engine::PlayerOfLevel(MoveCount) != Setup.computer ? 1 : MoveCount >= 2 ? 2 : 0;
  if (PuzzleGame() && MoveCount - marks < FirstPlayedLevel) return 0;
  return marks;
}

// The command operations, reached only through ExecuteCommand.
namespace operation {

void PlaceMark() {
  if (HoverCell < 1 || HoverCell > engine::CellTotal || Board[HoverCell] != engine::Empty) return;
  PlaceMarkOn(static_cast<engine::CellIndex>(HoverCell));
}

void PlaceMarkAtCursor() {
  const engine::CellIndex cell = cursor_state::CursorCell;
  if (Board[cell] == engine::Empty) PlaceMarkOn(cell);
}

void TakeBack() {
  HideWinningLine();
  ClearAnnotations();
  const int marks = MarksToTakeBack();
  if (marks == 0) return;
  PuzzleMissed = false;
  const Grade shown = std::exchange(Shown, Grade{});
  FramedMark = 0;
  engine::CellMask takenBack = 0;
  for (int i = 0; i < marks; ++i)
    takenBack |= engine::CellBit(engine::TakeBackMove());
  ShowBoard(takenBack);
  FirstPlayedLevel = std::min<int>(FirstPlayedLevel, MoveCount);
  TryingAgain = shown.cell != 0 && (takenBack & engine::CellBit(shown.cell)) &&
                shown.verdict != engine::Verdict::Best;
  ShowTurnMessage();
  GameState = AwaitingMove;
}

void NewGame() {
  GameState = Resetting;
  TryingAgain = GradedThisGame = PuzzleMissed = PuzzleHelped = false;
  FirstPlayedLevel = 0;
  Shown = {};
  FramedMark = 0;
  engine::ResetBoard();
  if (PuzzleGame()) {
    TakeNextPuzzle();
    PlayStartMoves();
  }
  ShowNewBoard();
  GameState = AwaitingMove;
  NextTurn(false);
}

void Analyse() {
  GameState = Analysing;
  PuzzleHelped = PuzzleHelped || PuzzleGame();
  SetStatusText(AnalysingText, platform::clBlack);
  engine::AnalysePosition(AnnotateCell);
  GameState = AwaitingMove;
  ShowTurnMessage();
}

}  // namespace operation

using CommandOperation = void (*)();

struct Dispatch {
  CommandOperation operation;
  bool accepted[5];  // by TGameState
};

// Which command runs in which state: Resetting, Analysing, AwaitingMove, GameOver, AwaitingReply.
// A new game and take-back while the computer's reply is pending leave it pending no more: the
// state they set makes the timer's run come to nothing.
constexpr Dispatch DispatchTable[] = {
    /* PlaceMark */ {operation::PlaceMark, {false, false, true, false, false}},
    /* unused    */ {nullptr, {false, false, false, false, false}},
    /* Analyse   */ {operation::Analyse, {false, false, true, false, false}},
    /* NewGame   */ {operation::NewGame, {false, false, true, true, true}},
    /* TakeBack  */ {operation::TakeBack, {false, false, true, true, true}},
    /* PlaceMarkAtCursor */ {operation::PlaceMarkAtCursor, {false, false, true, false, false}},
};

}  // namespace

void controller_state::Reset() {
  GameState = Resetting;
  HoverCell = 0;
  Sinks = {};
  Setup = {};
  TryingAgain = GradedThisGame = SignsExplained = StartedFinished = false;
  FirstPlayedLevel = 0;
  Shown = {};
  FramedMark = 0;
  PuzzleMissed = PuzzleHelped = false;
}

void AttachControllerSinks(ControllerSinks sinks) {
  Sinks = std::move(sinks);
}

void SetUpGame(GameSetup setup) {
  Setup = std::move(setup);
  SignsExplained = false;
}

const GameSetup& CurrentSetup() {
  return Setup;
}

void SetComputerLevel(int level) {
  Setup.level = level;
}

void StartGame() {
  StartedFinished = false;
  Shown = {};
  FramedMark = 0;
  ShowBoard(0);
  TryingAgain = GradedThisGame = PuzzleMissed = PuzzleHelped = false;
  if (PuzzleGame()) TakeNextPuzzle();
  PlayStartMoves();
  const engine::Player last = engine::PlayerOfLevel(MoveCount);
  if (MoveCount > 0 && ShowCompletedLine(last)) {
    StartedFinished = true;
    ShowGameOver(WinnerText(last));
    return;
  }
  GameState = AwaitingMove;
  ShowTurnMessage();
  if (!ComputerToMove()) return;
  PlaceMarkOn(opponent::ChooseMove(Setup.level, Setup.random));
  // A game that the computer's start-up move ends stands finished like a finished position.
  StartedFinished = GameState == GameOver && WinningLineShown;
}

const Grade& ShownGrade() {
  return Shown;
}

bool StartLineStands() {
  return StartedFinished;
}

void ReplyDue() {
  if (GameState != AwaitingReply) return;
  GameState = AwaitingMove;
  PlaceMarkOn(opponent::ChooseMove(Setup.level, Setup.random));
}

void ExecuteCommand(GameCommand command) {
  if (command >= std::size(DispatchTable)) return;
  const Dispatch& entry = DispatchTable[command];
  if (entry.operation == nullptr || !entry.accepted[GameState]) return;
  StartedFinished = false;
  entry.operation();
}

void ShowTurnMessage() {
  const engine::Player player = engine::PlayerToMove();
  SetStatusText(MarkAnd(player, TurnText) + PuzzleText() + CoachText(), PlayerColour(player));
}

void SetStatusText(const std::string& text, platform::TColor colour) {
  if (Sinks.StatusLine) Sinks.StatusLine(text, colour);
}

void PointerArrived(engine::CellIndex cell) {
  if (HoverCell == NoHoverAfterMove && ComputerMarkedLast()) TrackHover(cell);
}

void TrackHover(engine::CellIndex cell) {
  if (GameState != AwaitingMove || cell == HoverCell) return;
  const bool free = cell != 0 && Board[cell] == engine::Empty;
  SetBoardCursor(free ? platform::crHandPoint : platform::crArrow);
  HoverCell = cell;
}

}  // namespace game
