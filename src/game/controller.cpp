#include "game/controller.h"

#include <utility>

#include "engine/analysis.h"
#include "game/board_view.h"
#include "game/players.h"

namespace game {
namespace {

using engine::Board;
using engine::MoveCount;
using engine::PlyStack;

ControllerSinks Sinks;

void SetBoardCursor(platform::TCursor cursor) {
  if (Sinks.BoardCursor) Sinks.BoardCursor(cursor);
}

// A player's mark letter followed by one of the status texts.
std::string MarkAnd(engine::Player player, const char* text) {
  std::string message(1, PlayerMark[player]);
  message += text;
  return message;
}

// The command operations, reached only through ExecuteCommand.
namespace operation {

void PlaceMark() {
  if (HoverCell < 1 || HoverCell > engine::CellTotal || Board[HoverCell] != engine::Empty) return;
  ClearAnnotations();
  ++MoveCount;
  const engine::Player player = engine::PlayerOfLevel(MoveCount);
  Board[HoverCell] = player;
  DrawCell(HoverCell, BoardBackground);
  PlyStack[MoveCount].cell = HoverCell;
  HoverCell = NoHoverAfterMove;
  SetBoardCursor(platform::crArrow);
  std::string text;
  engine::LineRecord line{};
  if (engine::FindCompletedLine(line, player)) {
    text = MarkAnd(player, WinText);
    ShowWinningLine(line);
    GameState = GameOver;
  }
  if (MoveCount == engine::CellTotal) {
    text += FullCubeText;
    GameState = GameOver;
  }
  if (GameState == AwaitingMove)
    ShowTurnMessage();
  else
    SetStatusText(text, platform::clBlack);
}

void TakeBack() {
  HideWinningLine();
  ClearAnnotations();
  if (MoveCount == 0) return;
  const engine::CellIndex cell = PlyStack[MoveCount].cell;
  Board[cell] = engine::Empty;
  DrawCell(cell, BoardBackground);
  --MoveCount;
  ShowTurnMessage();
  GameState = AwaitingMove;
}

void NewGame() {
  GameState = Resetting;
  engine::ResetBoard();
  DrawAllCells();
  GameState = AwaitingMove;
  ShowTurnMessage();
}

void Analyse() {
  GameState = Analysing;
  SetStatusText(AnalysingText, platform::clBlack);
  engine::AnalysePosition(AnnotateCell);
  GameState = AwaitingMove;
  ShowTurnMessage();
}

}  // namespace operation

using CommandOperation = void (*)();

struct Dispatch {
  CommandOperation operation;
  bool accepted[4];  // by TGameState
};

// Which command runs in which state: Resetting, Analysing, AwaitingMove, GameOver.
constexpr Dispatch DispatchTable[] = {
    /* PlaceMark */ {operation::PlaceMark, {false, false, true, false}},
    /* unused    */ {nullptr, {false, false, false, false}},
    /* Analyse   */ {operation::Analyse, {false, false, true, false}},
    /* NewGame   */ {operation::NewGame, {false, false, true, true}},
    /* TakeBack  */ {operation::TakeBack, {false, false, true, true}},
};

}  // namespace

void AttachControllerSinks(ControllerSinks sinks) {
  Sinks = std::move(sinks);
}

void ExecuteCommand(std::uint8_t command) {
  if (command >= std::size(DispatchTable)) return;
  const Dispatch& entry = DispatchTable[command];
  if (entry.operation != nullptr && entry.accepted[GameState]) entry.operation();
}

void ShowTurnMessage() {
  const engine::Player player = engine::PlayerToMove();
  SetStatusText(MarkAnd(player, TurnText), PlayerColour(player));
}

void SetStatusText(const std::string& text, platform::TColor colour) {
  if (Sinks.StatusLine) Sinks.StatusLine(text, colour);
}

void TrackHover(engine::CellIndex cell) {
  if (GameState != AwaitingMove || cell == HoverCell) return;
  const bool free = cell != 0 && Board[cell] == engine::Empty;
  SetBoardCursor(free ? platform::crHandPoint : platform::crArrow);
  HoverCell = cell;
}

}  // namespace game
