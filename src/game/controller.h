#pragma once
// The game controller: it accepts or ignores each command according to the game's state,
// carries out the accepted ones and writes the status line.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/board.h"
#include "platform/colours.h"
#include "platform/cursors.h"

namespace game {

enum TGameState : std::uint8_t {
  Resetting = 0,     // start-up or a new game is setting up the position
  Analysing = 1,     // the analysis runs; every command is ignored
  AwaitingMove = 2,  // the player to move may place a mark
  GameOver = 3,      // a line is complete: only take-back and new game
};

enum GameCommand : std::uint8_t { PlaceMark = 0, Analyse = 2, NewGame = 3, TakeBack = 4 };

// Right after a mark is placed: no cell, so the next mouse move counts as entering a cell.
inline constexpr engine::CellIndex NoHoverAfterMove = 100;

namespace controller_state {
inline TGameState GameState = Resetting;
// The cell under the mouse as the board last saw it: 0 for none, 100 right after a move.
inline engine::CellIndex HoverCell = 0;
}  // namespace controller_state
using controller_state::GameState;
using controller_state::HoverCell;

// What the controller writes on besides the board, handed over once by the window when it
// starts, as the board view receives its canvas. Until then nothing is written.
struct ControllerSinks {
  std::function<void(const std::string& text, platform::TColor colour)> StatusLine;
  std::function<void(platform::TCursor cursor)> BoardCursor;
};
void AttachControllerSinks(ControllerSinks sinks);

// The one entry for commands; a command the state does not accept has no effect whatever.
void ExecuteCommand(std::uint8_t command);
void ShowTurnMessage();
void SetStatusText(const std::string& text, platform::TColor colour);
// The mouse is over cell (0 for none) while a move is awaited: on entering another cell the
// board shows the hand over an empty cell and the arrow elsewhere. Idle in every other state.
void TrackHover(engine::CellIndex cell);

inline constexpr char TurnText[] = "  aan zet";
inline constexpr char WinText[] = " wint. ";
inline constexpr char FullCubeText[] = "Einde spel.";
inline constexpr char AnalysingText[] = "analyse, even geduld a.u.b...";

}  // namespace game
