// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cube drawn on the paint box: three 3 x 3 layers receding to the upper right, bars with a
// depth of 9 pixels, extruded marks, the computer's framed mark, the highlighted winning line,
// the coach's grade and the analysis texts; and the way back from a point of the drawing to its
// cell.

#include <cstdint>
#include <optional>

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/cell_bits.h"
#include "platform/canvas.h"
#include "platform/colours.h"

namespace game {

using engine::CellIndex;
using platform::TColor;

struct LayerRecord {
  std::uint16_t left;
  std::uint16_t top;
  std::uint16_t size;  // of one cell, bar included
};

// Layer z = 0 is the largest, at the lower left; z = 2 the smallest, at the upper right.
inline constexpr LayerRecord LayerGeometry[3] = {{20, 450, 80}, {280, 220, 70}, {510, 20, 60}};

inline constexpr TColor BoardBackground = 0xFEFFFF;  // one step off white
inline constexpr TColor WinHighlight = 0x00B0FF;     // orange
inline constexpr TColor ConnectorColour = 0x606060;
// The coach's signs by Verdict, so that the grade reads at a glance: green for the best move,
// amber for a slower one, red, darker than O's, for a won game given away. Each dark enough for
// 3 : 1 against white and against the winning line's orange, as graphics need.
inline constexpr TColor VerdictColour[] = {0x007000, 0x0050A0, 0x0000B0};
inline constexpr int BarDepth = 9;

struct CellPosition {
  std::uint8_t x, y, z;
};

// What the coach puts on the cells, as the controller hands it over: a sign in one cell's
// bottom-right corner, and cells outlined in long dashes (the lesson) and in short ones (the
// refutation), which fill each other's gaps, each set in its colour.
struct CoachMarks {
  CellIndex signCell = 0;  // 0 for no sign
  engine::Verdict verdict = engine::Verdict::Best;
  engine::CellMask lessonCells = 0;
  TColor lessonColour = 0;
  engine::CellMask refutationCells = 0;
  TColor refutationColour = 0;
  friend constexpr bool operator==(const CoachMarks&, const CoachMarks&) = default;
};

// What the view last drew on one cell: everything that asks what a cell shows (the cursor taking
// its frame away, a screen reader) reads this, never the game's state, so that it cannot tell of
// a highlight or a value a repaint has painted over.
struct CellLook {
  engine::CellContent content = engine::Empty;
  TColor fill = BoardBackground;
  bool framed = false;  // the computer's last mark; only ever on a mark
  std::optional<engine::Verdict> sign;
  std::optional<TColor> lesson;      // the lesson's long dashes, in their colour
  std::optional<TColor> refutation;  // the refutation's short dashes
  std::optional<engine::MoveValue> annotation;
  bool cursor = false;
  // A repaint clipped to part of the cell drew this look there; the rest shows the one before.
  bool partial = false;
  friend constexpr bool operator==(const CellLook&, const CellLook&) = default;
};

// The view as the program starts with it: no canvas, nothing drawn, no line highlighted and no
// analysis texts. Draws nothing.
namespace view_state {
void Reset();
}  // namespace view_state

const CellLook& DrawnLook(CellIndex cell);
// The line ShowWinningLine last highlighted, and whether it still counts as highlighted: a
// repaint paints its cells plain but leaves the flag, as HideWinningLine alone clears it.
const engine::LineRecord& CurrentWinningLine();
bool IsWinningLineShown();
bool AreAnnotationsShown();
// The window is going away: the analysis's reports draw nothing more and dispatch nothing.
void WithdrawBoard();

// The canvas of the paint box, handed to the view once at start-up; nothing is drawn on it yet.
void AttachBoardCanvas(platform::TCanvas* canvas);

CellPosition CellCoordinates(CellIndex cell);
platform::TRect CellRect(CellIndex cell);
// The cell whose filled area holds (x, y) strictly inside, or 0.
CellIndex CellAtPoint(std::uint16_t x, std::uint16_t y);

void DrawSlantedLine(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2,
                     std::uint8_t depth, TColor colour);
void DrawLayerGrids();
void DrawCell(CellIndex cell, TColor fill);
void DrawAllCells();
void ShowWinningLine(const engine::LineRecord& line);
void HideWinningLine();
// Writes the value on the cell in the colour of the player to move, then lets pending window
// messages be served: the analysis calls it as its report.
void AnnotateCell(CellIndex cell, engine::MoveValue value);
void ClearAnnotations();
void PaintBoard();
// Draws whole each cell a clipped repaint reached only in part, as it recorded it, so that every
// cell shows one look again; from outside the paint, which the clip bounds.
void CompletePartialCells();
// Makes the marks' fonts and glyphs ready at every layer's size, so that the first mark placed is
// drawn as quickly as the later ones; draws nothing.
void PrepareMarks();

// One change of the board: the cells in changed, whose marks came or went, with the framed mark
// and the coach's marks as given. Each cell whose look changes is drawn once, and no other.
void ShowChange(engine::CellMask changed, CellIndex framedMark, const CoachMarks& coach);
// A new game's board: every cell drawn once as the position has it, with no line, frame, coach's
// marks or analysis texts.
void ShowNewBoard();
// The keyboard's cursor: a black frame set in from the cell's edges, open at the top-left corner
// where the analysis writes and at the bottom-right where the coach signs, so that it touches
// nothing else drawn in a cell. Only its own pixels are drawn: the texts on the cells it passes
// stay.
void FrameCursor(CellIndex cell);
void UnframeCursor();

}  // namespace game
