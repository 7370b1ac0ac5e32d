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
#include "game/value_text.h"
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

// The view's state. The highlighted line and its flag and the flag of the analysis's texts are
// the board's own; Drawn is what each cell shows now, slot 0 unused.
engine::LineRecord WinningLine;
bool WinningLineShown = false;
bool AnnotationsShown = false;
bool BoardWithdrawn = false;
CellLook Drawn[engine::CellTotal + 1];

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
  std::fill(std::begin(Drawn), std::end(Drawn), CellLook{});
}

void AttachBoardCanvas(platform::TCanvas* canvas) {
  Canvas = canvas;
  std::fill(std::begin(Drawn), std::end(Drawn), CellLook{});
}

const CellLook& DrawnLook(CellIndex cell) {
  assert(cell >= 1 && cell <= engine::CellTotal);
  return Drawn[cell];
}

const engine::LineRecord& CurrentWinningLine() {
  return WinningLine;
}

bool IsWinningLineShown() {
  return WinningLineShown;
}

bool AreAnnotationsShown() {
  return AnnotationsShown;
}

void WithdrawBoard() {
  BoardWithdrawn = true;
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

void DrawGradeSign(CellIndex cell, const TRect& r, engine::Verdict sign) {
  const int verdict = static_cast<int>(sign);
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

void DrawOutlines(const CellLook& look, const TRect& r) {
  if (look.lesson) DrawDashedOutline(r, *look.lesson, 0, LessonDash);
  if (look.refutation) DrawDashedOutline(r, *look.refutation, LessonDash, LessonGap);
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

std::optional<TColor> OutlineOf(CellIndex cell, engine::CellMask cells, TColor colour) {
  if (cells & engine::CellBit(cell)) return colour;
  return std::nullopt;
}

// The cell's look with the frame, on a mark only, and the coach's marks as handed over; its fill
// and what it holds stay as they were drawn.
CellLook Decorated(CellIndex cell, CellIndex framedMark, const CoachMarks& coach) {
  CellLook look = Drawn[cell];
  look.framed = cell == framedMark && engine::GameContent(cell) != engine::Empty;
  look.sign = cell == coach.signCell ? std::optional(coach.verdict) : std::nullopt;
  look.lesson = OutlineOf(cell, coach.lessonCells, coach.lessonColour);
  look.refutation = OutlineOf(cell, coach.refutationCells, coach.refutationColour);
  return look;
}

}  // namespace

// The frame, the coach's marks and the cursor belong to the cell, so that every repaint of it draws
// them again; the analysis's text does not survive it.
void DrawCell(CellIndex cell, TColor fill) {
  CellLook& look = Drawn[cell];
  const TRect r = CellRect(cell);
  // Outside a paint's clip nothing changes, so the cell still shows what was drawn before.
  const platform::TCanvas::TReach reach = Canvas->Reach(r);
  if (reach == platform::TCanvas::TReach::Nothing) return;
  look.partial = reach == platform::TCanvas::TReach::Part;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Color = fill;
  Canvas->FillRect(r);
  look.fill = fill;
  look.annotation = std::nullopt;
  // During an analysis a repaint must not show the mark the search has put down for a moment.
  look.content = engine::GameContent(cell);
  look.framed = look.framed && look.content != engine::Empty;
  if (look.content != engine::Empty) DrawMark(cell, r, look.content);
  if (look.sign) DrawGradeSign(cell, r, *look.sign);
  // An outlined cell keeps its frame inside the outline, where both stay whole.
  const bool outlined = look.lesson || look.refutation;
  if (look.framed) DrawMarkFrame(outlined ? Inset(r, LessonOutlineWidth) : r, look.content);
  DrawOutlines(look, r);
  if (look.cursor) DrawCursorFrame(cell, r, CursorColour);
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
  if (BoardWithdrawn) return;
  AnnotationsShown = true;
  // Another analysis of the same position finds the value written already: its smoothed text
  // written over itself would thicken.
  if (Drawn[cell].annotation != value) {
    Drawn[cell].annotation = value;
    Canvas->Font.Color = PlayerColour(engine::PlayerToMove());
    Canvas->Font.Height = AnnotationHeight;
    Canvas->Brush.Style = bsClear;
    const TRect r = CellRect(cell);
    Canvas->TextOut(r.Left, r.Top, ValueText(value));
  }
  platform::Application->ProcessMessages();
}

// A cell whose marks came or went is drawn afresh, any other only where its frame or coach's marks
// differ from what it shows, each in the fill it has.
void ShowChange(engine::CellMask changed, CellIndex framedMark, const CoachMarks& coach) {
  for (int i = 1; i <= engine::CellTotal; ++i) {
    const auto cell = static_cast<CellIndex>(i);
    const CellLook look = Decorated(cell, framedMark, coach);
    const bool redraw = (changed & engine::CellBit(cell)) || look != Drawn[cell];
    Drawn[cell] = look;
    if (redraw) DrawCell(cell, look.fill);
  }
}

void ShowNewBoard() {
  WinningLineShown = AnnotationsShown = false;
  for (int cell = 1; cell <= engine::CellTotal; ++cell) {
    const bool cursor = Drawn[cell].cursor;
    Drawn[cell] = {};
    Drawn[cell].cursor = cursor;
  }
  DrawAllCells();
}

void FrameCursor(CellIndex cell) {
  UnframeCursor();
  Drawn[cell].cursor = true;
  DrawCursorFrame(cell, CellRect(cell), CursorColour);
}

void UnframeCursor() {
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    if (std::exchange(Drawn[cell].cursor, false))
      DrawCursorFrame(static_cast<CellIndex>(cell), CellRect(static_cast<CellIndex>(cell)),
                      Drawn[cell].fill);
}

void ClearAnnotations() {
  if (!AnnotationsShown) return;
  AnnotationsShown = false;
  DrawAllCells();
}

void CompletePartialCells() {
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    if (Drawn[cell].partial) DrawCell(static_cast<CellIndex>(cell), Drawn[cell].fill);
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
