// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/controller.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/analysis.h"
#include "engine/move_value.h"
#include "game/board_reading.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/grade.h"
#include "game/internal/coach.h"
#include "game/internal/game_end.h"
#include "game/internal/news.h"
#include "game/internal/pointer_tracking.h"
#include "game/internal/puzzle_play.h"
#include "game/internal/reader_news.h"
#include "game/internal/status_line.h"
#include "game/internal/take_back.h"
#include "game/internal/turns.h"
#include "game/players.h"
#include "game/spoken_text.h"
#include "game/status_text.h"

namespace game {
namespace {

using engine::Board;

// The controller's state: the game's and how it is wired to the window. The set-up it plays by is
// game_setup's, what the board saw under the mouse pointer_tracking's, the status line's words
// status_line's, how far take-back may go take_back's.
TGameState GameState = Resetting;
ControllerSinks Sinks;
// The computer's mark that stands framed, so that one finds it, until the person's next mark.
engine::CellIndex FramedMark = 0;
bool StartedFinished = false;  // still showing the finished position the game started from

// Nothing of the last game stays for the next: its grade, its frame, a puzzle's help, the position
// take-back kept.
void ForgetGame() {
  coach::NewGame();
  FramedMark = 0;
  puzzle_play::ForgetHelp();
  take_back::Forget();
}

void AwaitReply() {
  GameState = AwaitingReply;
  news::Add(ThinkingWords(CurrentSetup().computer));
  status_line::ShowThinking();
  if (Sinks.StartReplyTimer) Sinks.StartReplyTimer();
}

// The mark on the board, the computer's framed, with the grade; the pointer then counts as over
// no cell until it moves.
void ShowMark(engine::CellIndex cell, bool byComputer) {
  FramedMark = byComputer ? cell : 0;
  turns::ShowBoard(engine::CellBit(cell));
  pointer_tracking::MarkPlaced();
}

void ShowGameOver(const game_end::Ending& end) {
  GameState = GameOver;
  news::Add(end.words);
  status_line::Show(end.text, platform::clBlack, end.words);
}

// A puzzle's wrong mark waits for take-back, unanswered.
void AwaitTakeBack(engine::Player person, engine::MoveValue played) {
  GameState = AwaitingTakeBack;
  news::Add(PuzzleMissedWords(played));
  status_line::Show(PuzzleMissedLine(person, played), PlayerColour(person),
                    PuzzleMissedStatusWords(person, played));
}

// The computer's turn waits for the pace timer. A person's turn is announced; after the
// computer's mark, where the person's pointer rests counts as a mouse move there.
void NextTurn(bool afterComputer) {
  if (ComputerToMove()) {
    AwaitReply();
    return;
  }
  ShowTurnMessage();
  // A puzzle counts down with each reply.
  if (afterComputer) news::Add(puzzle_play::GoalWords());
  if (afterComputer) pointer_tracking::CountRestingPointer();
}

// The mark of the player to move on an empty cell. A person's mark is graded against the
// position before it, when the coach is on and in a puzzle, where a mark that does not win
// fastest stays unanswered.
void PlaceMarkOn(engine::CellIndex cell) {
  ClearAnnotations();
  const bool byComputer = ComputerToMove();
  std::optional<Grade> grade;
  if ((CurrentSetup().coach || PlaysPuzzle()) && !byComputer) grade = coach::GradeMark(cell);
  const bool missed = PlaysPuzzle() && grade && grade->verdict != engine::Verdict::Best;
  if (missed) puzzle_play::NoteWrongMark();
  const engine::Player player = engine::PlayMove(cell);
  coach::MarkPlaced(cell, byComputer, grade, missed);
  ShowMark(cell, byComputer);
  // The mark with what the coach says of it; a refutation stands after the computer's mark only
  // when that mark was the refutation's reply, and is told once it has come, not while the
  // computer's reply is still due.
  news::Add(MarkWords(player, cell) + (grade ? GradeWords(*grade, PlaysPuzzle()) : ""));
  if (ShownGrade().reply != 0 && !ComputerToMove()) news::Add(RefutationWords(ShownGrade()));
  if (const std::optional<game_end::Ending> end = game_end::AfterMark(player)) {
    ShowGameOver(*end);
  } else if (missed) {
    AwaitTakeBack(player, grade->playedValue);
  } else {
    NextTurn(byComputer);
  }
}

// The mouse's mark goes on the cell the mouse was last seen over, when that is free.
std::optional<engine::CellIndex> MouseCell() {
  const HoverValue hover = CurrentHoverCell();
  if (hover < 1 || hover > engine::CellTotal || Board[hover] != engine::Empty) return std::nullopt;
  return static_cast<engine::CellIndex>(hover);
}

// The command operations, reached only through the dispatch table; PlaceMarkAtCursor's cell comes
// with the command, the others' from the controller's state.
namespace operation {

void PlaceMark(engine::CellIndex) {
  if (const std::optional<engine::CellIndex> cell = MouseCell()) PlaceMarkOn(*cell);
}

void PlaceMarkAtCursor(engine::CellIndex cell) {
  if (cell < 1 || cell > engine::CellTotal) return;
  if (Board[cell] == engine::Empty) {
    PlaceMarkOn(cell);
  } else {
    news::Answer(TakenCellWord());
  }
}

void TakeBack(engine::CellIndex) {
  HideWinningLine();
  ClearAnnotations();
  const engine::CellMask takenBack = take_back::TakeBackMarks();
  if (takenBack == 0) {
    news::Answer(NothingTakenBackWords());
    return;
  }
  FramedMark = 0;
  coach::TakenBack(takenBack);
  turns::ShowBoard(takenBack);
  news::Add(TakenBackWords());
  ShowTurnMessage();
  news::Add(status_line::Words());
  GameState = AwaitingMove;
}

void NewGame(engine::CellIndex) {
  GameState = Resetting;
  ForgetGame();
  engine::ResetBoard();
  if (PlaysPuzzle()) {
    TakeNextPuzzle();
    take_back::PlayStartMoves();
  }
  ShowNewBoard();
  GameState = AwaitingMove;
  reader_news::TellStart();
  NextTurn(false);
}

void Analyse(engine::CellIndex) {
  GameState = Analysing;
  if (PlaysPuzzle()) puzzle_play::NoteAnalysis();
  // Its words stay the turn's, which the keys that ask tell once the analysis is done.
  status_line::Show(AnalysingLine(), platform::clBlack, status_line::Words());
  engine::AnalysePosition(AnnotateCell);
  GameState = AwaitingMove;
  ShowTurnMessage();
  // The value written where the keyboard stands, as a screen reader reads no cell's change.
  news::Add(AnalysedWords());
  if (CursorShown()) news::Add(CellReadingName(CursorCell()));
}

}  // namespace operation

using CommandOperation = void (*)(engine::CellIndex cell);

constexpr int StateCount = AwaitingTakeBack + 1;
struct Dispatch {
  CommandOperation operation;
  bool accepted[StateCount];  // by TGameState
};

// Which command runs in which state: Resetting, Analysing, AwaitingMove, GameOver, AwaitingReply,
// AwaitingTakeBack. A new game and take-back while the computer's reply is pending leave it
// pending no more: the state they set makes the timer's run come to nothing.
constexpr Dispatch DispatchTable[] = {
    /* PlaceMark */ {operation::PlaceMark, {false, false, true, false, false, false}},
    /* unused    */ {nullptr, {false, false, false, false, false, false}},
    /* Analyse   */ {operation::Analyse, {false, false, true, false, false, false}},
    /* NewGame   */ {operation::NewGame, {false, false, true, true, true, true}},
    /* TakeBack  */ {operation::TakeBack, {false, false, true, true, true, true}},
    /* PlaceMarkAtCursor */
    {operation::PlaceMarkAtCursor, {false, false, true, false, false, false}},
};

bool Accepted(GameCommand command) {
  if (command >= std::size(DispatchTable)) return false;
  const Dispatch& entry = DispatchTable[command];
  return entry.operation != nullptr && entry.accepted[GameState];
}

void Dispatched(GameCommand command, engine::CellIndex cell) {
  if (!Accepted(command)) return;
  StartedFinished = false;
  DispatchTable[command].operation(cell);
  news::Tell();
}

}  // namespace

// After the person's mark the computer's reply is due until it is played.
CoachMarks turns::ShownCoachMarks() {
  return coach::Marks(ComputerToMove());
}

void turns::ShowBoard(engine::CellMask cells) {
  ShowChange(cells, FramedMark, ShownCoachMarks());
}

void turns::KeepFrameOnComputersMark() {
  if (FramedMark != 0 && Board[FramedMark] != CurrentSetup().computer) FramedMark = 0;
}

void turns::PlayOn() {
  GameState = AwaitingMove;
  NextTurn(false);
}

void controller_state::Reset() {
  GameState = Resetting;
  pointer_tracking::Reset();
  Sinks = {};
  AttachSetupKeeper(nullptr);
  SetUpGame({});
  StartedFinished = false;
  ForgetGame();
  coach::Reset();
  news::Reset();
  status_line::Reset();
}

TGameState CurrentGameState() {
  return GameState;
}

bool TakesInput() {
  return GameState == AwaitingMove || GameState == GameOver || GameState == AwaitingTakeBack;
}

bool CommandAvailable(GameCommand command) {
  return Accepted(command) && (command != TakeBack || take_back::Possible()) &&
         (command != PlaceMark || MouseCell());
}

void AttachControllerSinks(ControllerSinks sinks) {
  Sinks = std::move(sinks);
  news::Attach(Sinks.Tell);
  status_line::Attach(Sinks.StatusLine);
  pointer_tracking::Attach(Sinks.BoardCursor, Sinks.PointerCell);
}

void StartController(ControllerSinks sinks) {
  GameState = Resetting;
  engine::BuildLineTable();
  engine::ResetBoard();
  AttachControllerSinks(std::move(sinks));
  pointer_tracking::Start();
  StartGame();
}

void StartGame() {
  StartedFinished = false;
  ForgetGame();
  turns::ShowBoard(0);
  if (PlaysPuzzle()) TakeNextPuzzle();
  take_back::PlayStartMoves();
  if (const std::optional<game_end::Ending> end = game_end::AtStart()) {
    StartedFinished = true;
    news::Add(PositionWords());
    ShowGameOver(*end);
    news::Tell();
    return;
  }
  GameState = AwaitingMove;
  ShowTurnMessage();
  reader_news::TellStart();
  if (ComputerToMove()) PlaceMarkOn(ChooseComputerMove());
  news::Tell();
  // A game that the computer's start-up move ends stands finished like a finished position.
  StartedFinished = GameState == GameOver && IsWinningLineShown();
}

const Grade& ShownGrade() {
  return coach::Shown();
}

bool StartLineStands() {
  return StartedFinished;
}

void ReplyDue() {
  if (GameState != AwaitingReply) return;
  GameState = AwaitingMove;
  PlaceMarkOn(ChooseComputerMove());
  news::Tell();
}

void ExecuteCommand(GameCommand command) {
  Dispatched(command, 0);
}

void PlaceMarkAt(engine::CellIndex cell) {
  Dispatched(PlaceMarkAtCursor, cell);
}

}  // namespace game
