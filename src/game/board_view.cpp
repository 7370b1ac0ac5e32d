// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_view.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "engine/analysis.h"
#include "engine/move_value.h"
#include "game/internal/bevel.h"
#include "game/players.h"
#include "platform/application.h"

namespace game {
namespace {

using platform::bsClear;
using platform::bsSolid;
using platform::clGray;
using platform::clSilver;
using platform::TRect;

constexpr int MarkCopies = 9;  // the letter and its extrusion, 8 pixels down and to the left
constexpr int MarkHeightReduction = 18;
constexpr int AnnotationHeight = 18;
// The grade's sign stands in the cell's bottom-right corner, which the marks leave free on every
// layer (their copies run down to the left), as large as that corner allows with a pixel of air
// around it: by layer, the font's height and how far left of the cell's right edge and above its
// bottom the text starts, so that "?!", the widest sign, ends a pixel inside the cell. The sign is
// drawn twice, a pixel apart, so that its strokes are bold enough to read on the smallest layer and
// on the orange of a winning line.
struct SignPlace {
  int height;
  int right;
  int bottom;
};
constexpr SignPlace SignPlaces[3] = {{-22, 18, 21}, {-21, 17, 20}, {-17, 14, 16}};
constexpr int SignStrokes = 2;
static_assert(std::size(VerdictColour) == std::size(engine::VerdictSign));
constexpr int MarkFrameWidth = 2;
constexpr int LessonOutlineWidth = 2;
constexpr int LessonDash = 5;
constexpr int LessonGap = 3;
// The cursor's frame: set in a pixel clear of the edges that the other frames take, and kept out
// of the two corners that the analysis's texts and the coach's sign take on every layer.
constexpr int CursorInset = 3;
constexpr int CursorWidth = 3;
constexpr int AnnotationCornerWidth = 32;
constexpr int AnnotationCornerHeight = 16;
constexpr TColor CursorColour = platform::clBlack;
constexpr int FrameRings = 5;
constexpr TColor FrameLight = 0xE0E0E0;
constexpr TColor FrameStep = 0x101010;

platform::TCanvas* Canvas;

const LayerRecord& LayerOf(CellIndex cell) {
  return LayerGeometry[CellCoordinates(cell).z];
}

// Top and left of the outer rings are lighter, bottom and right of the inner ones.
TColor FrameTopLeft(int ring) {
  return FrameLight - std::abs(1 - ring) * FrameStep;
}
TColor FrameBottomRight(int ring) {
  return FrameLight - std::abs(3 - ring) * FrameStep;
}

void DrawFrame(int width, int height) {
  for (int i = 0; i < FrameRings; ++i)
    DrawBevelRing(*Canvas, width, height, i, FrameTopLeft(i), FrameBottomRight(i));
}

// From the outer corners of the front layer to those of the back layer.
void DrawConnectors() {
  const LayerRecord &front = LayerGeometry[0], &back = LayerGeometry[2];
  Canvas->Pen.Color = ConnectorColour;
  Canvas->MoveTo(front.left, front.top);
  Canvas->LineTo(back.left, back.top);
  Canvas->MoveTo(front.left + 3 * front.size, front.top + 3 * front.size);
  Canvas->LineTo(back.left + 3 * back.size, back.top + 3 * back.size);
}

}  // namespace

void view_state::Reset() {
  Canvas = nullptr;
  WinningLine = {};
  WinningLineShown = AnnotationsShown = BoardWithdrawn = false;
  FramedMark = CursorFrame = 0;
  AnnotatedCells = 0;
  Coach = {};
}

void AttachBoardCanvas(platform::TCanvas* canvas) {
  Canvas = canvas;
}

CellPosition CellCoordinates(CellIndex cell) {
  assert(cell >= 1 && cell <= engine::CellTotal);
  const int i = cell - 1;
  return {static_cast<std::uint8_t>(i % 3), static_cast<std::uint8_t>(i / 3 % 3),
          static_cast<std::uint8_t>(i / 9)};
}

// The grid square less the depth of the vertical bar on its left and of the bar below it.
TRect CellRect(CellIndex cell) {
  const CellPosition at = CellCoordinates(cell);
  const LayerRecord& layer = LayerGeometry[at.z];
  const int left = layer.left + layer.size * at.x, top = layer.top + layer.size * at.y;
  return {left + BarDepth, top, left + layer.size, top + layer.size - BarDepth};
}

CellIndex CellAtPoint(std::uint16_t x, std::uint16_t y) {
  for (int cell = 1; cell <= engine::CellTotal; ++cell) {
    const TRect r = CellRect(static_cast<CellIndex>(cell));
    if (r.Left < x && x < r.Right && r.Top < y && y < r.Bottom) return static_cast<CellIndex>(cell);
  }
  return 0;
}

// The line and depth - 1 copies, each one pixel further right and up than the one before.
void DrawSlantedLine(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2,
                     std::uint8_t depth, TColor colour) {
  assert(depth >= 1);
  Canvas->Pen.Width = 1;
  Canvas->Pen.Color = colour;
  for (int k = 0; k < depth; ++k) {
    Canvas->MoveTo(x1 + k, y1 - k);
    Canvas->LineTo(x2 + k, y2 - k);
  }
}

void DrawLayerGrids() {
  for (const LayerRecord& layer : LayerGeometry) {
    const int l = layer.left, t = layer.top, s = layer.size;
    for (int i = 0; i <= 3; ++i)
      DrawSlantedLine(l, t + i * s, l + 3 * s, t + i * s, BarDepth, clSilver);
    for (int i = 0; i <= 3; ++i)
      DrawSlantedLine(l + i * s, t, l + i * s, t + 3 * s, BarDepth, clGray);
    // The horizontal bar goes back over the vertical one at each crossing above a cell.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        DrawSlantedLine(l + j * s, t + i * s, l + j * s + BarDepth, t + i * s, BarDepth, clSilver);
  }
}

namespace {

void DrawMark(CellIndex cell, const TRect& r, engine::CellContent content) {
  const int size = LayerOf(cell).size;
  const int x0 = r.Left + size / 4;
  Canvas->Brush.Style = bsClear;
  Canvas->Font.Height = size - MarkHeightReduction;
  Canvas->Font.Color = PlayerColour(content);
  const std::string letter(1, PlayerMark[content]);
  for (int i = 0; i < MarkCopies; ++i)
    Canvas->TextOut(x0 - i, r.Top + i, letter);
}

void DrawGradeSign(CellIndex cell, const TRect& r) {
  const int verdict = static_cast<int>(view_state::Coach.verdict);
  const SignPlace& place = SignPlaces[CellCoordinates(cell).z];
  Canvas->Brush.Style = bsClear;
  Canvas->Font.Height = place.height;
  Canvas->Font.Color = VerdictColour[verdict];
  for (int stroke = 0; stroke < SignStrokes; ++stroke)
    Canvas->TextOut(r.Right - place.right - SignStrokes + 1 + stroke, r.Bottom - place.bottom,
                    engine::VerdictSign[verdict]);
}

// Dashed along the cell's edges: text would read as an analysis of the position now on the
// board, and the solid frame of the computer's mark stays told apart. The mark leaves the edges
// free, so a taken cell keeps it. The lesson's long dashes and the refutation's short ones fill
// each other's gaps, so that a cell in both shows both colours.
void DrawDashedOutline(const TRect& r, TColor colour, int phase, int dash) {
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Color = colour;
  const int w = LessonOutlineWidth, period = LessonDash + LessonGap;
  for (int x = r.Left + phase; x < r.Right; x += period) {
    const int end = std::min(x + dash, r.Right);
    Canvas->FillRect({x, r.Top, end, r.Top + w});
    Canvas->FillRect({x, r.Bottom - w, end, r.Bottom});
  }
  for (int y = r.Top + phase; y < r.Bottom; y += period) {
    const int end = std::min(y + dash, r.Bottom);
    Canvas->FillRect({r.Left, y, r.Left + w, end});
    Canvas->FillRect({r.Right - w, y, r.Right, end});
  }
}

// Along the cell's edges, clear of the mark and of the grade and values written at its top,
// and narrow enough that a highlighted fill stays plain to see.
void DrawMarkFrame(const TRect& r, engine::CellContent content) {
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Color = PlayerColour(content);
  const int w = MarkFrameWidth;
  Canvas->FillRect({r.Left, r.Top, r.Right, r.Top + w});
  Canvas->FillRect({r.Left, r.Bottom - w, r.Right, r.Bottom});
  Canvas->FillRect({r.Left, r.Top + w, r.Left + w, r.Bottom - w});
  Canvas->FillRect({r.Right - w, r.Top + w, r.Right, r.Bottom - w});
}

TRect Inset(const TRect& r, int by) {
  return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

void DrawOutlines(CellIndex cell, const TRect& r) {
  const CoachMarks& coach = view_state::Coach;
  if (coach.lessonCells & engine::CellBit(cell))
    DrawDashedOutline(r, coach.lessonColour, 0, LessonDash);
  if (coach.refutationCells & engine::CellBit(cell))
    DrawDashedOutline(r, coach.refutationColour, LessonDash, LessonGap);
}

// Two brackets, at the top-right and the bottom-left corner, in the colour given: the cursor's
// own, or the cell's fill to take it away again.
void DrawCursorFrame(CellIndex cell, const TRect& r, TColor colour) {
  const SignPlace& sign = SignPlaces[CellCoordinates(cell).z];
  const int w = CursorWidth, left = r.Left + CursorInset, top = r.Top + CursorInset;
  const int right = r.Right - CursorInset, bottom = r.Bottom - CursorInset;
  const int signLeft = r.Right - sign.right - 1, signTop = r.Bottom - sign.bottom - 1;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Color = colour;
  Canvas->FillRect({r.Left + AnnotationCornerWidth, top, right, top + w});
  Canvas->FillRect({right - w, top + w, right, signTop});
  Canvas->FillRect({left, r.Top + AnnotationCornerHeight, left + w, bottom});
  Canvas->FillRect({left + w, bottom - w, signLeft, bottom});
}

// The fill a cell has now: the coach redraws cells of a highlighted line too.
TColor FillOf(CellIndex cell) {
  const bool lit = WinningLineShown && (cell == WinningLine.first || cell == WinningLine.middle ||
                                        cell == WinningLine.last);
  return lit ? WinHighlight : BoardBackground;
}

void RedrawCells(engine::CellMask cells) {
  for (cells &= engine::AllCells; cells != 0; cells &= cells - 1) {
    const CellIndex cell = engine::LowestCell(cells);
    DrawCell(cell, FillOf(cell));
  }
}

// The cells of one set of outlines whose look differs between two: all of both when the colour
// changes.
engine::CellMask ChangedOutlines(engine::CellMask before, TColor beforeColour,
                                 engine::CellMask after, TColor afterColour) {
  return beforeColour == afterColour ? before ^ after : before | after;
}

engine::CellMask ChangedCoachCells(const CoachMarks& before, const CoachMarks& after) {
  engine::CellMask cells = ChangedOutlines(before.lessonCells, before.lessonColour,
                                           after.lessonCells, after.lessonColour) |
                           ChangedOutlines(before.refutationCells, before.refutationColour,
                                           after.refutationCells, after.refutationColour);
  if (before.signCell != after.signCell || before.verdict != after.verdict)
    cells |= engine::CellBit(before.signCell) | engine::CellBit(after.signCell);
  return cells;
}

}  // namespace

void DrawCell(CellIndex cell, TColor fill) {
  const TRect r = CellRect(cell);
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Color = fill;
  Canvas->FillRect(r);
  view_state::AnnotatedCells &= ~engine::CellBit(cell);
  // During an analysis a repaint must not show the mark the search has put down for a moment.
  const engine::CellContent content = engine::GameContent(cell);
  if (content != engine::Empty) DrawMark(cell, r, content);
  const CoachMarks& coach = view_state::Coach;
  if (cell == coach.signCell) DrawGradeSign(cell, r);
  // An outlined cell keeps its frame inside the outline, where both stay whole.
  const bool outlined = (coach.lessonCells | coach.refutationCells) & engine::CellBit(cell);
  if (content != engine::Empty && cell == view_state::FramedMark)
    DrawMarkFrame(outlined ? Inset(r, LessonOutlineWidth) : r, content);
  DrawOutlines(cell, r);
  if (cell == view_state::CursorFrame) DrawCursorFrame(cell, r, CursorColour);
}

void DrawAllCells() {
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    DrawCell(static_cast<CellIndex>(cell), BoardBackground);
}

void ShowWinningLine(const engine::LineRecord& line) {
  WinningLine = line;
  WinningLineShown = true;
  for (CellIndex cell : {line.first, line.middle, line.last})
    DrawCell(cell, WinHighlight);
}

void HideWinningLine() {
  if (!WinningLineShown) return;
  WinningLineShown = false;
  for (CellIndex cell : {WinningLine.first, WinningLine.middle, WinningLine.last})
    DrawCell(cell, BoardBackground);
}

void AnnotateCell(CellIndex cell, engine::MoveValue value) {
  assert(value <= engine::WinNow);
  if (view_state::BoardWithdrawn) return;
  AnnotationsShown = true;
  view_state::AnnotatedCells |= engine::CellBit(cell);
  view_state::Annotation[cell] = value;
  Canvas->Font.Color = PlayerColour(engine::PlayerToMove());
  Canvas->Font.Height = AnnotationHeight;
  Canvas->Brush.Style = bsClear;
  const TRect r = CellRect(cell);
  Canvas->TextOut(r.Left, r.Top, engine::AnnotationText(value));
  platform::Application->ProcessMessages();
}

void ShowChange(engine::CellMask changed, CellIndex framedMark, const CoachMarks& coach) {
  engine::CellMask cells = changed | ChangedCoachCells(view_state::Coach, coach);
  if (framedMark != view_state::FramedMark)
    cells |= engine::CellBit(framedMark) | engine::CellBit(view_state::FramedMark);
  view_state::FramedMark = framedMark;
  view_state::Coach = coach;
  RedrawCells(cells);
}

void ShowNewBoard() {
  WinningLineShown = AnnotationsShown = false;
  view_state::FramedMark = 0;
  view_state::Coach = {};
  DrawAllCells();
}

void FrameCursor(CellIndex cell) {
  UnframeCursor();
  view_state::CursorFrame = cell;
  DrawCursorFrame(cell, CellRect(cell), CursorColour);
}

void UnframeCursor() {
  const CellIndex cell = std::exchange(view_state::CursorFrame, 0);
  if (cell != 0) DrawCursorFrame(cell, CellRect(cell), FillOf(cell));
}

void ClearAnnotations() {
  if (!AnnotationsShown) return;
  AnnotationsShown = false;
  DrawAllCells();
}

void PrepareMarks() {
  const std::string letters{PlayerMark[1], PlayerMark[2]};
  for (const LayerRecord& layer : LayerGeometry) {
    Canvas->Font.Height = layer.size - MarkHeightReduction;
    Canvas->PrepareText(letters);
  }
}

void PaintBoard() {
  const int width = Canvas->Width(), height = Canvas->Height();
  Canvas->Brush.Color = BoardBackground;
  Canvas->Brush.Style = bsSolid;
  Canvas->FillRect({0, 0, width, height});
  DrawFrame(width, height);
  DrawConnectors();
  DrawLayerGrids();
  DrawAllCells();
}

}  // namespace game
