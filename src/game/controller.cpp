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
#include "game/board_reading.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/grade.h"
#include "game/internal/coach.h"
#include "game/internal/news.h"
#include "game/internal/pointer_tracking.h"
#include "game/internal/puzzle_play.h"
#include "game/players.h"
#include "game/spoken_text.h"
#include "game/status_text.h"

namespace game {
namespace {

using engine::Board;
using engine::MoveCount;

// The controller's state: the game's and how it is wired to the window. The set-up it plays by is
// game_setup's, what the board saw under the mouse pointer_tracking's.
TGameState GameState = Resetting;
ControllerSinks Sinks;
// The computer's mark that stands framed, so that one finds it, until the person's next mark.
engine::CellIndex FramedMark = 0;
bool StartedFinished = false;  // still showing the finished position the game started from
// The marks above this level were placed in this game, not by the start position; take-back
// lowers it, and a new game starts from the empty board.
int FirstPlayedLevel = 0;
// What the status line says, as a screen reader is told it on request.
std::string StatusWords;

bool PuzzleGame() {
  return CurrentSetup().puzzles.has_value();
}

bool ComputerToMove() {
  return CurrentSetup().computer != 0 && engine::PlayerToMove() == CurrentSetup().computer;
}

std::string CoachWords(bool thinking = false) {
  return coach::Words(CurrentSetup().coach, PuzzleGame(), thinking);
}

std::string SpokenCoachWords(bool thinking = false) {
  return coach::SpokenWords(CurrentSetup().coach, PuzzleGame(), thinking);
}

// The status line and its words, which a screen reader hears on request.
void ShowStatus(const std::string& text, platform::TColor colour, std::string words) {
  StatusWords = std::move(words);
  SetStatusText(text, colour);
}

void PlayStartMoves() {
  for (engine::CellIndex cell : CurrentSetup().startMoves)
    engine::PlayMove(cell);
  FirstPlayedLevel = MoveCount;
}

void ShowThinkingMessage() {
  ShowStatus(ThinkingLine(CurrentSetup().computer) + CoachWords(true),
             PlayerColour(CurrentSetup().computer),
             Sentences({ThinkingWords(CurrentSetup().computer), SpokenCoachWords(true)}));
}

void AwaitReply() {
  GameState = AwaitingReply;
  news::Add(ThinkingWords(CurrentSetup().computer));
  ShowThinkingMessage();
  if (Sinks.StartReplyTimer) Sinks.StartReplyTimer();
}

// The person's pointer usually rests where it was while the computer moves; where it rests
// counts as a mouse move there, so that a click without moving places the mark.
void EvaluateRestingPointer() {
  if (!Sinks.PointerCell) return;
  if (const std::optional<engine::CellIndex> cell = Sinks.PointerCell()) TrackHover(*cell);
}

// What the board shows of the coach's grade: after the person's mark the computer's reply is due
// until it is played.
CoachMarks ShownCoachMarks() {
  return coach::Marks(ComputerToMove());
}

// The board after a change of the position, the grade or the frame: cells lists those whose
// marks came or went.
void ShowBoard(engine::CellMask cells) {
  ShowChange(cells, FramedMark, ShownCoachMarks());
}

// The mark on the board, the computer's framed, with the grade; the pointer then counts as over
// no cell until it moves.
void ShowMark(engine::CellIndex cell, bool byComputer) {
  FramedMark = byComputer ? cell : 0;
  ShowBoard(engine::CellBit(cell));
  pointer_tracking::MarkPlaced();
}

// Whether player has completed a line, which then stands highlighted.
bool ShowCompletedLine(engine::Player player) {
  engine::LineRecord line{};
  if (!engine::FindCompletedLine(line, player)) return false;
  ShowWinningLine(line);
  return true;
}

void ShowGameOver(const std::string& text, std::string words) {
  GameState = GameOver;
  news::Add(words);
  ShowStatus(text, platform::clBlack, std::move(words));
}

// Whether the mark ended the game, on a completed line or a full cube: then how, as the status
// line now says it.
std::optional<std::string> EndsGame(engine::Player player) {
  const bool won = ShowCompletedLine(player);
  const bool full = MoveCount == engine::CellTotal;
  if (!won && !full) return std::nullopt;
  std::string text = (won ? WinnerLine(player, CurrentSetup().computer) : std::string()) +
                     (full ? FullCubeLine() : "") + (won ? puzzle_play::Solved(player) : "");
  std::vector<std::string> words = {
      won ? WinnerWords(player, CurrentSetup().computer, CurrentWinningLine()) : "",
      full ? FullCubeWords() : "", won ? puzzle_play::SolvedWords(player) : ""};
  if (CurrentSetup().coach) {
    const coach::EndCount count =
        coach::ReviewAtEnd(CurrentSetup().computer, CurrentSetup().printReview);
    text += count.shown;
    words.push_back(count.spoken);
  }
  ShowGameOver(text, Sentences(words));
  return text;
}

// A puzzle's wrong mark waits for take-back, unanswered.
void AwaitTakeBack(engine::Player person, engine::MoveValue played) {
  GameState = AwaitingTakeBack;
  news::Add(PuzzleMissedWords(played));
  ShowStatus(PuzzleMissedLine(person, played), PlayerColour(person),
             Sentences({Mark(person), PuzzleMissedWords(played)}));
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
  if (afterComputer) EvaluateRestingPointer();
}

// The mark of the player to move on an empty cell. A person's mark is graded against the
// position before it, when the coach is on and in a puzzle, where a mark that does not win
// fastest stays unanswered.
void PlaceMarkOn(engine::CellIndex cell) {
  ClearAnnotations();
  const bool byComputer = ComputerToMove();
  std::optional<Grade> grade;
  if ((CurrentSetup().coach || PuzzleGame()) && !byComputer) grade = coach::GradeMark(cell);
  const bool missed = PuzzleGame() && grade && grade->verdict != engine::Verdict::Best;
  if (missed) puzzle_play::NoteWrongMark();
  const engine::Player player = engine::PlayMove(cell);
  coach::MarkPlaced(cell, byComputer, grade, missed);
  ShowMark(cell, byComputer);
  // The mark with what the coach says of it; a refutation stands after the computer's mark only
  // when that mark was the refutation's reply, and is told once it has come.
  std::string mark = MarkWords(player, cell) + (grade ? GradeWords(*grade, PuzzleGame()) : "");
  news::Add(mark);
  const bool refutationStands = ShownGrade().reply != 0 && !missed;
  if (refutationStands && (byComputer || CurrentSetup().computer == 0))
    news::Add(RefutationWords(ShownGrade()));
  const std::optional<std::string> end = EndsGame(player);
  if (end) return;
  if (missed) {
    AwaitTakeBack(player, grade->playedValue);
  } else {
    NextTurn(byComputer);
  }
}

// Back to the person's previous turn: a mark of the computer goes together with the person's
// mark before it, and its opening, with none before it, stays. A puzzle's position stays whole.
int MarksToTakeBack() {
  if (MoveCount == 0) return 0;
  const int marks = engine::PlayerOfLevel(MoveCount) != CurrentSetup().computer ? 1
                    : MoveCount >= 2                                            ? 2
                                                                                : 0;
  if (PuzzleGame() && MoveCount - marks < FirstPlayedLevel) return 0;
  return marks;
}

// The board after the set-up changed what the coach shows or whose mark stands framed. A cell
// drawn anew loses its analysis text, so the analysis goes whole where the coach's marks change,
// rather than from some of its cells.
void ShowSetupChange(const CoachMarks& coachBefore) {
  if (ShownCoachMarks() != coachBefore) ClearAnnotations();
  ShowBoard(0);
}

// The status line for the state the game is in, after the set-up changed what it says; a
// finished game's and a puzzle's wrong mark's texts stay as they were written.
void RestateStatus() {
  if (GameState == AwaitingMove) ShowTurnMessage();
  if (GameState == AwaitingReply) ShowThinkingMessage();
}

// What a game's start tells: the new game in its mode or the puzzle, the position it starts
// from, which the person cannot see, and its first turn.
void TellStart() {
  const GameSetup& setup = CurrentSetup();
  news::Add(setup.puzzles ? PuzzleStartWords(setup.puzzles->given)
                          : NewGameWords(setup.computer, setup.coach));
  if (MoveCount > 0) news::Add(PositionWords());
  if (!ComputerToMove())
    news::Add(Sentences(
        {TurnWords(engine::PlayerToMove()), puzzle_play::GoalWords(), SpokenCoachWords()}));
}

// The command operations, reached only through the dispatch table; PlaceMarkAtCursor's cell comes
// with the command, the others' from the controller's state.
namespace operation {

void PlaceMark(engine::CellIndex) {
  const HoverValue hover = CurrentHoverCell();
  if (hover < 1 || hover > engine::CellTotal || Board[hover] != engine::Empty) return;
  PlaceMarkOn(static_cast<engine::CellIndex>(hover));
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
  const int marks = MarksToTakeBack();
  if (marks == 0) {
    news::Answer(NothingTakenBackWords());
    return;
  }
  FramedMark = 0;
  engine::CellMask takenBack = 0;
  for (int i = 0; i < marks; ++i)
    takenBack |= engine::CellBit(engine::TakeBackMove());
  coach::TakenBack(takenBack);
  ShowBoard(takenBack);
  FirstPlayedLevel = std::min<int>(FirstPlayedLevel, MoveCount);
  news::Add(TakenBackWords());
  ShowTurnMessage();
  news::Add(StatusWords);
  GameState = AwaitingMove;
}

void NewGame(engine::CellIndex) {
  GameState = Resetting;
  puzzle_play::ForgetHelp();
  FirstPlayedLevel = 0;
  coach::NewGame();
  FramedMark = 0;
  engine::ResetBoard();
  if (PuzzleGame()) {
    TakeNextPuzzle();
    PlayStartMoves();
  }
  ShowNewBoard();
  GameState = AwaitingMove;
  TellStart();
  NextTurn(false);
}

void Analyse(engine::CellIndex) {
  GameState = Analysing;
  if (PuzzleGame()) puzzle_play::NoteAnalysis();
  SetStatusText(AnalysingLine(), platform::clBlack);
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

// A set-up changed by the person: never while the analysis uses the position or a game is being
// set up.
bool SetupChangeable() {
  return GameState != Resetting && GameState != Analysing;
}

}  // namespace

void controller_state::Reset() {
  GameState = Resetting;
  pointer_tracking::Reset();
  Sinks = {};
  AttachSetupKeeper(nullptr);
  SetUpGame({});
  StartedFinished = false;
  FirstPlayedLevel = 0;
  FramedMark = 0;
  puzzle_play::ForgetHelp();
  coach::Reset();
  news::Reset();
  StatusWords.clear();
}

TGameState CurrentGameState() {
  return GameState;
}

bool TakesInput() {
  return GameState == AwaitingMove || GameState == GameOver || GameState == AwaitingTakeBack;
}

bool CommandAvailable(GameCommand command) {
  return Accepted(command) && (command != TakeBack || MarksToTakeBack() > 0);
}

void SetCoach(bool on) {
  if (!SetupChangeable() || on == CurrentSetup().coach) return;
  const CoachMarks before = ShownCoachMarks();
  SetUpCoach(on);
  if (on) coach::CameOn();
  if (!on && !PuzzleGame()) coach::Stopped();
  ShowSetupChange(before);
  RestateStatus();
}

// Only a mark to come can be the new opponent's, so nothing is taken back or undone: the reply
// the computer was pausing for, on the side it no longer plays, is called off by the state; the
// frame stays on the last mark only while it is still the computer's. A puzzle's position becomes
// the game's, and its wrong mark, unanswered, is an ordinary one.
void ChangeOpponent(engine::Player computer, int level) {
  if (!SetupChangeable()) return;
  if (GameState == GameOver || MoveCount == 0) {
    SetUpOpponent(computer, level);
    ExecuteCommand(NewGame);
    return;
  }
  if (!PuzzleGame() && computer == CurrentSetup().computer) return;
  const CoachMarks before = ShownCoachMarks();
  SetUpOpponent(computer, level);
  if (!CurrentSetup().coach) coach::Stopped();
  if (FramedMark != 0 && Board[FramedMark] != computer) FramedMark = 0;
  ShowSetupChange(before);
  GameState = AwaitingMove;
  NextTurn(false);
}

void AttachControllerSinks(ControllerSinks sinks) {
  Sinks = std::move(sinks);
  news::Attach(Sinks.Tell);
  pointer_tracking::AttachBoardCursor(Sinks.BoardCursor);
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
  coach::NewGame();
  FramedMark = 0;
  ShowBoard(0);
  puzzle_play::ForgetHelp();
  if (PuzzleGame()) TakeNextPuzzle();
  PlayStartMoves();
  const engine::Player last = engine::PlayerOfLevel(MoveCount);
  if (MoveCount > 0 && ShowCompletedLine(last)) {
    StartedFinished = true;
    news::Add(PositionWords());
    ShowGameOver(WinnerLine(last, CurrentSetup().computer),
                 WinnerWords(last, CurrentSetup().computer, CurrentWinningLine()));
    news::Tell();
    return;
  }
  GameState = AwaitingMove;
  ShowTurnMessage();
  TellStart();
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

void ShowTurnMessage() {
  const engine::Player player = engine::PlayerToMove();
  std::string turn = puzzle_play::Turn();
  if (turn.empty()) turn = TurnLine(player, CurrentSetup().computer);
  ShowStatus(turn + CoachWords(), PlayerColour(player),
             Sentences({TurnWords(player), puzzle_play::GoalWords(), SpokenCoachWords()}));
}

void RepeatNews() {
  news::Repeat();
}

// Each player's marks, and whose turn it is or how the game ended.
void TellPosition() {
  news::Answer(Sentences(
      {PositionWords(), GameState == GameOver ? StatusWords : TurnWords(engine::PlayerToMove())}));
}

void TellStatus() {
  news::Answer(StatusWords);
}

void TellAside(const std::string& answer) {
  news::Answer(answer);
}

void SetStatusText(const std::string& text, platform::TColor colour) {
  if (Sinks.StatusLine) Sinks.StatusLine(text, colour);
}

}  // namespace game
