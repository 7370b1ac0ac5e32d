// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game controller: it accepts or ignores each command according to the game's state,
// carries out the accepted ones and writes the status line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/board.h"
#include "game/game_setup.h"
#include "game/grade.h"
#include "platform/colours.h"
#include "platform/cursors.h"

namespace game {

enum TGameState : std::uint8_t {
  Resetting = 0,         // start-up or a new game is setting up the position
  Analysing = 1,         // the analysis runs; every command is ignored
  AwaitingMove = 2,      // the player to move may place a mark
  GameOver = 3,          // a line is complete: only take-back and new game
  AwaitingReply = 4,     // the computer's mark follows when the pace timer runs out; only take-back
                         // and new game, which call the reply off
  AwaitingTakeBack = 5,  // a puzzle's mark that does not win fastest stands unanswered until it
                         // is taken back; only take-back and new game
};

// The numbers are the dispatch table's rows. The type holds any byte, and a value that names no
// command is ignored like a command the state refuses. PlaceMark plays the cell under the mouse;
// PlaceMarkAtCursor, the keyboard's, comes with its cell through PlaceMarkAt, in the same states.
enum GameCommand : std::uint8_t {
  PlaceMark = 0,
  Analyse = 2,
  NewGame = 3,
  TakeBack = 4,
  PlaceMarkAtCursor = 5
};

// The pause between the person's mark and the computer's reply, so that one sees both.
inline constexpr int ReplyDelay = 500;  // milliseconds

// What the board last saw under the mouse: a cell, 0 between the cells, or NoHoverAfterMove.
using HoverValue = std::uint8_t;
// Right after a mark is placed the board has seen nothing: neither a cell nor 0, so that the next
// mouse move, wherever it goes, counts as entering a cell. Beyond the cells, so that no cell
// index is ever mistaken for it.
enum HoverSentinel : HoverValue { NoHoverAfterMove = 100 };

namespace controller_state {
// The controller as the program starts with it: Resetting, no cell seen under the mouse, no game
// set up, no sinks and no keeper of the set-up, nothing graded.
void Reset();
}  // namespace controller_state

TGameState CurrentGameState();
HoverValue CurrentHoverCell();
// Whether the window takes the keyboard's and the menu's input now: while a move is awaited and
// while a game or a puzzle's wrong mark waits for take-back or a new game; not during the
// analysis, which they would hold up, nor during the computer's pause.
bool TakesInput();
// Whether the command would do something now: the state accepts it, take-back has a mark to take
// back, and the mouse's mark a free cell the mouse was last seen over. For the menu, which greys
// the items of the others, and the board, where a right press that places nothing opens it.
bool CommandAvailable(GameCommand command);

// The set-up changed in the middle of a game, which goes on from its position. Ignored during the
// analysis and while a game is being set up.
// The coach grades from the person's next mark on, and the end counts the marks it graded. Gone
// off, outside a puzzle, whose marks are graded all the same, its grade leaves the board.
void SetCoach(bool on);
// The computer plays side computer (0: two people play) at level, outside any series of puzzles:
// from the position as it stands, placing its mark after its pause when it is its turn. After a
// finished game, or on the empty board, a new game starts instead, with the new opponent. The
// opponent already playing, chosen again, changes nothing, its level included.
void ChangeOpponent(engine::Player computer, int level);

// What the controller writes on besides the board, handed over once by the window when it
// starts, as the board view receives its canvas. Until then nothing is written.
struct ControllerSinks {
  std::function<void(const std::string& text, platform::TColor colour)> StatusLine;
  std::function<void(platform::TCursor cursor)> BoardCursor;
  // Starts the pace timer: ReplyDue is to run once, ReplyDelay milliseconds from now.
  std::function<void()> StartReplyTimer;
  // The cell under the pointer where it rests on the board, 0 between the cells; nothing while
  // the pointer is off the board or something covers the board there.
  std::function<std::optional<engine::CellIndex>()> PointerCell;
  // Tells a screen reader what happened where it would not look: each mark, the computer's reply
  // among them, with what the status line then says, the start and the end of a game, a take-back
  // and an analysis done, one announcement for each. Nothing on the screen changes.
  std::function<void(const std::string& news)> Tell = nullptr;
};
// Hands the sinks over without starting a game, for a test that sets a game up itself.
void AttachControllerSinks(ControllerSinks sinks);

// The window's start of the game, once the board view has its canvas: the line table built, the
// board emptied, no cell seen under the mouse and the arrow over the board, the sinks attached;
// then the game as set up starts.
void StartController(ControllerSinks sinks);
// Plays the start position onto the empty board, which the first paint then draws, and writes
// the status line. A position that ends on a completed line opens as a finished game with the
// line highlighted; when the computer is to move, it moves at once.
void StartGame();

// The coach's grade the board shows, cell 0 for none. The controller alone builds and changes it;
// the board view is handed only what to draw of it.
const Grade& ShownGrade();

// Whether the game still stands at the finished position it started from, or that the computer's
// start-up move reached: the window then shows the line again after every paint.
bool StartLineStands();

// The pace timer ran out: the computer places its mark as a person's mark is placed. Does
// nothing unless its reply is pending.
void ReplyDue();

// The one entry for commands; a command the state does not accept has no effect whatever.
void ExecuteCommand(GameCommand command);
// The keyboard's mark: PlaceMarkAtCursor on cell, which places nothing on a taken cell.
void PlaceMarkAt(engine::CellIndex cell);
void ShowTurnMessage();
// For a screen reader, told as news and nothing shown: the last announcement of the game again;
// each player's marks and whose turn it is (where nobody is to move, what the status line says);
// what the status line says; and a word in answer to a
// key, such as the cursor's at an edge. Each of these but the first leaves the last announcement
// as it was. The first three tell nothing during the analysis and while a game is being set up.
void RepeatNews();
void TellPosition();
void TellStatus();
void TellAside(const std::string& answer);
// The mouse is over cell (0 for none) while a move is awaited: on entering another cell the
// board shows the hand over an empty cell and the arrow elsewhere. Idle in every other state.
void TrackHover(engine::CellIndex cell);
// The pointer came onto the board over cell without a mouse move, as when the window appears
// under it. Right after the computer's mark that counts as a mouse move there; otherwise the
// next real move is awaited, as ever.
void PointerArrived(engine::CellIndex cell);

}  // namespace game
