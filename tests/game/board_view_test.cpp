// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/move_value.h"
#include "fresh_modules.h"
#include "game/main_window.h"
#include "game/players.h"
#include "platform/canvas.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/qt_values.h"

namespace {

using game::BoardBackground;
using game::CellRect;
using game::WinHighlight;
using platform::clBlue;
using platform::clGray;
using platform::clRed;
using platform::clSilver;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;

using game::BoardHeight;
using game::BoardWidth;

// A cell's filled area on a canvas at the scale, with a design pixel to spare on the right and
// below.
QRect OnDevice(const TRect& r, double scale) {
  return QRect(static_cast<int>(r.Left * scale), static_cast<int>(r.Top * scale),
               static_cast<int>((r.Right - r.Left + 1) * scale),
               static_cast<int>((r.Bottom - r.Top + 1) * scale));
}

// The coach's marks as the controller hands them over for a grade: the lesson in the mover's
// colour, the refutation in the opponent's.
game::CoachMarks Coach(int cell, engine::Verdict verdict, engine::CellMask lesson,
                       engine::Player mover, engine::CellMask refutation = 0) {
  return {static_cast<engine::CellIndex>(cell),
          verdict,
          lesson,
          game::PlayerColour(mover),
          refutation,
          game::PlayerColour(engine::Opponent(mover))};
}
// Each shows the coach's marks given, on a board with no framed mark.
void Show(const game::CoachMarks& coach) {
  game::ShowChange(0, 0, coach);
}
void HideCoach() {
  Show({});
}

// A board canvas of the paint box's size, attached to the view, on a fresh game.
class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetModules();
    canvas = std::make_unique<TCanvas>(BoardWidth, BoardHeight, platform::clWhite);
    platform::SetChangeHook(*canvas, [this](const TRect&) { ++drawings; });
    game::AttachBoardCanvas(canvas.get());
  }
  void TearDown() override { game::ResetModules(); }

  // Plays on the engine's board alone and draws nothing; the caller has to redraw the cells.
  // Players alternate, so the order decides the marks: on an empty board {1, 14, 27} puts player 1
  // on 1 and 27 and player 2 on 14.
  void Place(std::vector<int> cells) {
    for (int cell : cells)
      engine::PlayMove(static_cast<engine::CellIndex>(cell));
  }
  TColor At(int x, int y) const { return canvas->Pixels(x, y); }
  // Every pixel of the board whose colour differs from `before`.
  std::vector<platform::TPoint> ChangedSince(const std::vector<TColor>& before) const {
    // `before` has to come from Snapshot on this canvas: pixel (x, y) is looked up at y *
    // BoardWidth + x, so (2, 1) is element 723. A shorter vector would be read past its end.
    std::vector<platform::TPoint> changed;
    for (int y = 0; y < BoardHeight; ++y)
      for (int x = 0; x < BoardWidth; ++x)
        if (At(x, y) != before[y * BoardWidth + x]) changed.push_back({x, y});
    return changed;
  }
  // Stores rows from top to bottom and each row from left to right, the order that ChangedSince
  // indexes. One snapshot holds 721 * 713 = 514073 colours.
  std::vector<TColor> Snapshot() const {
    std::vector<TColor> pixels;
    for (int y = 0; y < BoardHeight; ++y)
      for (int x = 0; x < BoardWidth; ++x)
        pixels.push_back(At(x, y));
    return pixels;
  }
  // Half-open like the rectangles themselves: a point on Left or Top is inside, one on Right or
  // Bottom is not.
  bool Inside(platform::TPoint p, const TRect& r) const {
    return r.Left <= p.X && p.X < r.Right && r.Top <= p.Y && p.Y < r.Bottom;
  }
  // Matches the exact colour, so the blended pixels of smoothed edges are not counted. The
  // comparison adds 1 or 0 to the count.
  int CountColour(const TRect& r, TColor colour) const {
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        count += At(x, y) == colour;
    return count;
  }

  std::unique_ptr<TCanvas> canvas;
  int drawings = 0;
};

TEST(BoardGeometry, CellRectLeavesRoomForTheBarsLeftAndBelow) {
  // The samples cover the three layers, whose cells shrink with depth: cell 1 is 100 - 29 = 71
  // pixels wide, cells 10 and 14 are 61, and cell 27 is 51.
  const struct {
    int cell;
    TRect rect;
  } cases[] = {{1, {29, 450, 100, 521}},
               {10, {289, 220, 350, 281}},
               {14, {359, 290, 420, 351}},
               {27, {639, 140, 690, 191}}};
  for (const auto& c : cases) {
    const TRect r = CellRect(static_cast<engine::CellIndex>(c.cell));
    // Compared as vectors, a mismatch prints all four edges of both rectangles at once.
    EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
              (std::vector<int>{c.rect.Left, c.rect.Top, c.rect.Right, c.rect.Bottom}))
        << "cell " << c.cell;
  }
}

TEST(BoardGeometry, CellAtPointHitsOnlyStrictlyInsideACell) {
  // The hit area is one pixel smaller than the rectangle at the left and top. Cell 1 spans x 29 to
  // 100 and y 450 to 521, so (30, 451) and (99, 520) hit, while x = 29, y = 450, x = 100 and y =
  // 521 miss. 65535 is the largest 16-bit coordinate, and what -1 becomes in that type; it has to
  // miss as well.
  const struct {
    int x, y, cell;
  } cases[] = {{30, 451, 1},  {99, 520, 1},    {29, 451, 0},  {99, 521, 0},   {300, 300, 13},
               {5, 5, 0},     {30, 450, 0},    {100, 500, 0}, {380, 300, 14}, {689, 190, 27},
               {690, 190, 0}, {65535, 500, 0}, {50, 65535, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(game::CellAtPoint(static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y)),
              c.cell)
        << "(" << c.x << ", " << c.y << ")";
}

TEST(BoardGeometry, EveryCellIsHitAtItsCentreAndCellsNeverOverlap) {
  for (int cell = 1; cell <= 27; ++cell) {
    const TRect r = CellRect(static_cast<engine::CellIndex>(cell));
    EXPECT_EQ(game::CellAtPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), cell);
    const game::CellPosition at = game::CellCoordinates(static_cast<engine::CellIndex>(cell));
    // Cell numbers count x first, then y, then the layer z, from 1. Cell 14 is (1, 1, 1), as 1 + 1
    // + 3 + 9 = 14, and cell 27 is (2, 2, 2), as 1 + 2 + 6 + 18 = 27.
    EXPECT_EQ(1 + at.x + 3 * at.y + 9 * at.z, cell);
  }
  // Rectangles exclude their right and bottom edges, so touching ones share no pixel.
  for (int a = 1; a <= 27; ++a) {
    const TRect p = CellRect(static_cast<engine::CellIndex>(a));
    // The separation test below presumes rectangles with a real area; an inverted one could pass
    // it by accident, so it ends the test here.
    ASSERT_TRUE(p.Left < p.Right && p.Top < p.Bottom) << "cell " << a << " is empty";
    for (int b = a + 1; b <= 27; ++b) {
      const TRect q = CellRect(static_cast<engine::CellIndex>(b));
      // Two rectangles are apart as soon as one axis separates them. Starting b at a + 1 looks at
      // each of the 351 pairs once.
      const bool apart =
          p.Right <= q.Left || q.Right <= p.Left || p.Bottom <= q.Top || q.Bottom <= p.Top;
      EXPECT_TRUE(apart) << "cells " << a << " and " << b << " share pixels";
    }
  }
}

TEST_F(BoardViewTest, SlantedLinePaintsTheBarRowByRowOnePixelFurtherRightAndUp) {
  canvas->FillRect({0, 0, BoardWidth, BoardHeight});
  // The bar is 9 rows high and climbs from y = 450. Row k lies at y = 450 - k and covers x from 20
  // + k up to, but not including, 260 + k. The last row, k = 8, is therefore y = 442 with x from
  // 28 to 267, and rows 441 and 451 stay free.
  game::DrawSlantedLine(20, 450, 260, 450, 9, clSilver);
  const struct {
    int x, y;
    bool silver;
  } probes[] = {{20, 450, true},   {259, 450, true},  {19, 450, false}, {260, 450, false},
                {28, 442, true},   {267, 442, true},  {27, 442, false}, {268, 442, false},
                {100, 441, false}, {100, 451, false}, {24, 446, true},  {263, 446, true}};
  for (const auto& p : probes)
    EXPECT_EQ(At(p.x, p.y) == clSilver, p.silver) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(BoardViewTest, PaintBoardDrawsFrameConnectorsAndBarsInTheirColours) {
  game::PaintBoard();
  // Ring n lies n pixels in from the canvas edge, so ring 2 has its bottom at 712 - 2 = 710, and x
  // = 5 is the first column inside the five rings. The two corner probes show that the horizontal
  // sides win: top right has the top's colour and bottom left the bottom's. The crossing probes
  // fix the order in which bars are painted over each other.
  const struct {
    const char* what;
    int x, y;
    TColor colour;
  } probes[] = {
      {"ring 0 top", 300, 0, 0xD0D0D0},
      {"ring 0 left", 0, 300, 0xD0D0D0},
      {"ring 0 bottom", 300, 712, 0xB0B0B0},
      {"ring 0 right", 720, 300, 0xB0B0B0},
      {"ring 1 top", 300, 1, 0xE0E0E0},
      {"ring 1 right", 719, 300, 0xC0C0C0},
      {"ring 2 top", 300, 2, 0xD0D0D0},
      {"ring 2 bottom", 300, 710, 0xD0D0D0},
      {"ring 3 left", 3, 300, 0xC0C0C0},
      {"ring 3 bottom", 300, 709, 0xE0E0E0},
      {"ring 4 top", 300, 4, 0xB0B0B0},
      {"ring 4 right", 716, 300, 0xD0D0D0},
      {"top-right corner", 720, 0, 0xD0D0D0},
      {"bottom-left corner", 0, 712, 0xB0B0B0},
      {"inside the frame", 5, 300, BoardBackground},
      {"connector start", 20, 450, clSilver},  // covered by the top bar of layer 0
      {"connector on its way", 265, 235, 0x606060},
      {"top bar of layer 0", 150, 446, clSilver},
      {"left bar of layer 0", 24, 600, clGray},
      {"vertical over horizontal below a crossing", 102, 525, clGray},
      {"crossing piece above a cell", 105, 528, clSilver},
      {"bottom crossing keeps the grey bar", 100, 686, clGray},
      {"empty cell", 60, 480, BoardBackground},
  };
  for (const auto& p : probes)
    EXPECT_EQ(At(p.x, p.y), p.colour) << p.what;
}

TEST_F(BoardViewTest, MarkIsDrawnNineTimesInsideItsCellInThePlayersColour) {
  game::PaintBoard();
  // One cell on each layer, played in this order on one board. The colours follow from the
  // alternating turns, so reordering the rows would change which colour each cell gets.
  const struct {
    int cell;
    TColor colour;
  } marks[] = {{1, clRed}, {14, clBlue}, {27, clRed}};
  for (const auto& m : marks) {
    // Taken anew before each move, so that the marks already drawn belong to the baseline and only
    // the new one counts as a change.
    const std::vector<TColor> before = Snapshot();
    Place({m.cell});
    game::DrawCell(static_cast<engine::CellIndex>(m.cell), BoardBackground);
    const TRect r = CellRect(static_cast<engine::CellIndex>(m.cell));
    for (platform::TPoint p : ChangedSince(before))
      ASSERT_TRUE(Inside(p, r)) << "cell " << m.cell << " painted (" << p.X << ", " << p.Y << ")";
    // The extruded letter is solid: many pixels of the pure colour, not just an outline.
    EXPECT_GT(CountColour(r, m.colour), 200) << "cell " << m.cell;
  }
}

TEST_F(BoardViewTest, WinningLineIsFilledOrangeAboveAOnePixelGapAndHiddenAgain) {
  game::PaintBoard();
  Place({1, 10, 2, 11, 3});
  game::ShowWinningLine({1, 2, 3});
  EXPECT_TRUE(game::IsWinningLineShown());
  EXPECT_EQ(At(31, 519), WinHighlight);
  EXPECT_EQ(At(31, 521), BoardBackground) << "the row between the fill and the bar below";
  EXPECT_EQ(At(31, 522), clSilver);
  EXPECT_EQ(At(31 + 80, 519), WinHighlight) << "cell 2";
  EXPECT_EQ(At(300, 240), BoardBackground) << "cell 10 is not on the line";
  game::HideWinningLine();
  EXPECT_FALSE(game::IsWinningLineShown());
  EXPECT_EQ(At(31, 519), BoardBackground);
}

TEST_F(BoardViewTest, AnnotationWritesTheValueInTheColourOfThePlayerToMove) {
  game::PaintBoard();
  const struct {
    int value;
    std::string text;
  } cases[] = {{100, "W1"}, {51, "W50"}, {50, "="}, {49, "V50"}, {1, "V2"}, {0, ""}};
  for (int marks : {0, 1}) {
    engine::ResetBoard();
    Place(marks ? std::vector<int>{14} : std::vector<int>{});
    const TColor colour = marks ? clBlue : clRed;
    for (const auto& c : cases) {
      game::ClearAnnotations();
      ASSERT_FALSE(game::AreAnnotationsShown());
      game::DrawCell(1, BoardBackground);
      game::AnnotateCell(1, static_cast<engine::MoveValue>(c.value));
      EXPECT_TRUE(game::AreAnnotationsShown());
      const TRect r = CellRect(1);
      const std::vector<TColor> written = Snapshot();
      // The same text, written by hand where the view promises to write it.
      game::DrawCell(1, BoardBackground);
      canvas->Brush.Style = platform::bsClear;
      canvas->Font.Height = 18;
      canvas->Font.Color = colour;
      canvas->TextOut(r.Left, r.Top, c.text);
      EXPECT_TRUE(ChangedSince(written).empty()) << "value " << c.value;
      // Smoothed glyph edges blend with the ground; the hue tells the player.
      int inked = 0, offHue = 0;
      for (int y = r.Top; y < r.Top + 18; ++y)
        for (int x = r.Left; x < r.Left + 40; ++x) {
          const TColor pixel = At(x, y);
          if (pixel == BoardBackground) continue;
          ++inked;
          const bool reddish = platform::RedOf(pixel) > platform::BlueOf(pixel);
          offHue += reddish != (colour == clRed);
        }
      EXPECT_EQ(inked > 0, !c.text.empty()) << "value " << c.value << " with " << marks << " marks";
      EXPECT_EQ(offHue, 0) << "value " << c.value << " with " << marks << " marks";
    }
  }
}

// Another analysis of the same position writes each value where it stands already, which written
// over itself would thicken as its smoothed edges darken.
TEST_F(BoardViewTest, AValueWrittenAgainLeavesItsCellAsItWas) {
  game::PaintBoard();
  game::AnnotateCell(1, engine::WinOnMoveThree);
  const std::vector<TColor> once = Snapshot();
  game::AnnotateCell(1, engine::WinOnMoveThree);
  EXPECT_TRUE(ChangedSince(once).empty());
}

TEST_F(BoardViewTest, AnnotationLetsPendingMessagesBeServed) {
  // The event is posted, not sent, so it waits in the queue until something processes events.
  // Nothing but AnnotateCell runs between the post and the check, so the flag proves that the call
  // served the queue.
  bool served = false;
  struct Probe : QObject {
    bool* served;
    explicit Probe(bool* s) : served(s) {}
    bool event(QEvent* e) override {
      if (e->type() == QEvent::User) *served = true;
      return QObject::event(e);
    }
  } probe(&served);
  // Qt's queue takes ownership of a posted event, which is why it is allocated with new and not
  // deleted here.
  QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
  game::AnnotateCell(5, 0);
  EXPECT_TRUE(served);
}

TEST_F(BoardViewTest, HideAndClearDrawNothingWhileTheirFlagsAreOff) {
  game::PaintBoard();
  // PaintBoard has just drawn, so the count starts again from zero.
  drawings = 0;
  game::HideWinningLine();
  game::ClearAnnotations();
  EXPECT_EQ(drawings, 0);
}

TEST_F(BoardViewTest, ClearingAnnotationsAndRepaintingLeaveEveryCellPlainWithItsMark) {
  game::PaintBoard();
  Place({1, 14, 27});
  game::DrawAllCells();
  const std::vector<TColor> plain = Snapshot();
  game::ShowWinningLine({1, 14, 27});
  for (int cell : {2, 3, 4, 26})
    game::AnnotateCell(static_cast<engine::CellIndex>(cell), 98);
  game::ClearAnnotations();
  EXPECT_FALSE(game::AreAnnotationsShown());
  game::HideWinningLine();
  EXPECT_TRUE(ChangedSince(plain).empty());

  game::ShowWinningLine({1, 14, 27});
  game::AnnotateCell(2, 1);
  game::PaintBoard();
  EXPECT_TRUE(ChangedSince(plain).empty()) << "a repaint shows no highlight and no texts";
  EXPECT_TRUE(game::IsWinningLineShown()) << "the flags outlive the repaint";
  EXPECT_TRUE(game::AreAnnotationsShown());
}

// The grade sits in the top-right corner of the cell just played, under the mark, so that it hides
// no pixel of the mark's own colour, also on the smallest layer and on a highlighted line; the best
// value stands only on the free cells that had it, in the mover's colour; both go again without a
// trace.
TEST_F(BoardViewTest, CoachMarksLeaveTheMarkTheLineAndEveryOtherCellAlone) {
  using engine::Verdict;
  game::PaintBoard();
  Place({1, 14, 27, 5});  // O on 1 and 27, X on 14 and 5
  const struct {
    int cell;
    TColor fill;
    Verdict verdict;
  } cases[] = {{1, BoardBackground, Verdict::Mistake},
               {14, BoardBackground, Verdict::Slower},
               {27, WinHighlight, Verdict::Best},
               {27, BoardBackground, Verdict::Slower}};
  for (const auto& c : cases) {
    const auto cell = static_cast<engine::CellIndex>(c.cell);
    game::DrawAllCells();
    if (c.fill == WinHighlight) game::ShowWinningLine({1, 14, 27});
    const std::vector<TColor> plain = Snapshot();
    const bool hinted = c.verdict != Verdict::Best;
    const engine::CellMask better = hinted ? engine::CellBit(2) | engine::CellBit(5) : 0;
    Show(Coach(cell, c.verdict, better, 1));
    const TRect r = CellRect(cell);
    int signPixels = 0;
    for (const platform::TPoint p : ChangedSince(plain)) {
      if (Inside(p, CellRect(2)) || Inside(p, CellRect(5))) continue;  // the lesson, checked below
      const int middleX = (r.Left + r.Right) / 2, middleY = (r.Top + r.Bottom) / 2;
      ASSERT_TRUE(Inside(p, {middleX, middleY, r.Right, r.Bottom}))
          << "cell " << c.cell << " at " << p.X << "," << p.Y;
      const TColor before = plain[p.Y * BoardWidth + p.X];
      EXPECT_TRUE(before != clRed && before != clBlue)
          << "covers the mark at " << p.X << "," << p.Y;
      ++signPixels;
    }
    EXPECT_GT(signPixels, 0) << "cell " << c.cell;
    EXPECT_EQ(CountColour(CellRect(2), BoardBackground) < CountColour(CellRect(3), BoardBackground),
              hinted)
        << "the better cells outlined after a weaker move alone";
    HideCoach();
    game::HideWinningLine();
    game::DrawAllCells();
  }
  Show(Coach(1, Verdict::Mistake, engine::CellBit(2), 1));
  HideCoach();
  game::PaintBoard();
  const std::vector<TColor> plain = Snapshot();
  Show(Coach(1, Verdict::Mistake, engine::CellBit(2), 1));
  HideCoach();
  EXPECT_TRUE(ChangedSince(plain).empty()) << "hidden again without a trace";
}

// The coach's sign and the mark share no device pixel, for either mark and every sign on every
// layer, at 100 %, 150 % and 200 %: drawn together, each pixel is the mark's, the sign's or the
// ground as drawn alone, never the mark's and the sign's both; and the sign shows its grade's
// colour.
TEST_F(BoardViewTest, SignsAndMarksShareNoPixelOnAnyLayerAtAnyScale) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    platform::SetDeviceScale(*canvas, scale);
    game::PaintBoard();
    for (const int layer : {0, 1, 2})
      for (const engine::Player mark : {1, 2})
        for (const int verdict : {0, 1, 2}) {
          const auto cell = static_cast<engine::CellIndex>(1 + 9 * layer);
          const QRect area = OnDevice(CellRect(cell), scale);
          const auto draw = [&](bool withMark, bool withSign) {
            engine::ResetBoard();
            if (withMark) Place(mark == 1 ? std::vector{int{cell}} : std::vector{27, int{cell}});
            Show(withSign ? game::CoachMarks{cell, static_cast<engine::Verdict>(verdict)}
                          : game::CoachMarks{});
            game::DrawCell(cell, BoardBackground);
            const QImage drawn = platform::SurfaceOf(*canvas).copy(area);
            HideCoach();
            return drawn;
          };
          const QImage ground = draw(false, false), markAlone = draw(true, false),
                       signAlone = draw(false, true), both = draw(true, true);
          const std::string where =
              "layer " + std::to_string(layer) + ", mark " + std::to_string(mark) + ", sign " +
              engine::VerdictSign[verdict] + ", scale " + std::to_string(scale);
          int shared = 0, wrong = 0, signColour = 0;
          for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
              const bool inMark = markAlone.pixel(x, y) != ground.pixel(x, y);
              const bool inSign = signAlone.pixel(x, y) != ground.pixel(x, y);
              shared += inMark && inSign;
              const QImage& owner = inMark ? markAlone : inSign ? signAlone : ground;
              wrong += both.pixel(x, y) != owner.pixel(x, y);
              signColour +=
                  platform::FromQRgb(signAlone.pixel(x, y)) == game::VerdictColour[verdict];
            }
          EXPECT_EQ(shared, 0) << where;
          EXPECT_EQ(wrong, 0) << where;
          EXPECT_GT(signColour, 0) << where;
        }
  }
}

// The better cells of a weaker mark are outlined, taken or free, on every layer: the outline keeps
// to the cell's two-pixel edges, where no mark reaches and an analysis text does not stay, so that
// it is never read as one; it covers no pixel of a mark and goes again without a trace.
TEST_F(BoardViewTest, TheLessonOutlinesTheBetterCellsApartFromMarksAndAnalysisTexts) {
  using engine::Verdict;
  game::PaintBoard();
  Place({1, 13, 19});  // O on 1 and 19, X on 13
  for (const int c : {1, 4, 13, 16, 19, 22}) {
    const auto cell = static_cast<engine::CellIndex>(c);
    const TRect r = CellRect(cell);
    game::DrawAllCells();
    const std::vector<TColor> plain = Snapshot();
    if (engine::Board[cell] == engine::Empty) {
      game::AnnotateCell(cell, 96);
      int inside = 0;
      for (const platform::TPoint p : ChangedSince(plain))
        inside += Inside(p, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2});
      EXPECT_GT(inside, 0) << "an analysis text reaches inside the edges";
      game::ClearAnnotations();
    }
    Show(Coach(27, Verdict::Mistake, engine::CellBit(cell), 2));
    int outline = 0, top = 0, bottom = 0, left = 0, right = 0;
    for (const platform::TPoint p : ChangedSince(plain)) {
      if (Inside(p, CellRect(27))) continue;  // the grade's sign
      ASSERT_TRUE(Inside(p, r)) << "cell " << c << " at " << p.X << "," << p.Y;
      const TColor before = plain[p.Y * BoardWidth + p.X];
      EXPECT_TRUE(before != clRed && before != clBlue)
          << "cell " << c << ": covers the mark at " << p.X << "," << p.Y;
      const bool edge =
          p.X < r.Left + 2 || p.X >= r.Right - 2 || p.Y < r.Top + 2 || p.Y >= r.Bottom - 2;
      EXPECT_TRUE(edge) << "cell " << c << ": inside the edges, at " << p.X << "," << p.Y;
      ++outline;
      top += p.Y == r.Top, bottom += p.Y == r.Bottom - 1;
      left += p.X == r.Left, right += p.X == r.Right - 1;
    }
    EXPECT_GT(outline, 0) << "cell " << c;
    EXPECT_TRUE(top > 0 && bottom > 0 && left > 0 && right > 0) << "all round cell " << c;
    HideCoach();
    EXPECT_TRUE(ChangedSince(plain).empty()) << "hidden again without a trace, cell " << c;
  }
}

// The refutation outlines the reply and its line in the opponent's colour, in short dashes that
// fill the lesson's gaps: a cell both better and the reply shows both colours. The analysis takes
// it away with the better cells, and the sign stays.
TEST_F(BoardViewTest, TheRefutationOutlinesTheReplyAndItsLineInTheOpponentsColour) {
  game::PaintBoard();
  Place({1});
  game::DrawAllCells();
  const std::vector<TColor> plain = Snapshot();
  const engine::CellMask refutation =
      engine::CellBit(14) | engine::CellBit(4) | engine::CellBit(13) | engine::CellBit(22);
  Show(Coach(1, engine::Verdict::Mistake, engine::CellBit(14), 1, refutation));
  const TRect sign = CellRect(1);
  for (const platform::TPoint p : ChangedSince(plain)) {
    bool edge = false;
    for (const int cell : {4, 13, 14, 22}) {
      const TRect r = CellRect(static_cast<engine::CellIndex>(cell));
      edge =
          edge || (Inside(p, r) && !Inside(p, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2}));
    }
    ASSERT_TRUE(edge || Inside(p, sign)) << "at " << p.X << "," << p.Y;
  }
  EXPECT_GT(CountColour(CellRect(14), clRed), 0) << "the better cell in the mover's colour";
  EXPECT_GT(CountColour(CellRect(14), clBlue), 0) << "and the reply in the opponent's";
  for (const int cell : {4, 13, 22}) {
    EXPECT_GT(CountColour(CellRect(static_cast<engine::CellIndex>(cell)), clBlue), 0) << cell;
    EXPECT_EQ(CountColour(CellRect(static_cast<engine::CellIndex>(cell)), clRed), 0) << cell;
  }
  Show({1, engine::Verdict::Mistake});
  for (const platform::TPoint p : ChangedSince(plain))
    ASSERT_TRUE(Inside(p, sign)) << "left at " << p.X << "," << p.Y;
  HideCoach();
  EXPECT_TRUE(ChangedSince(plain).empty()) << "hidden again without a trace";
}

// WCAG's relative luminance and contrast ratio, for a colour of the board against another.
double Luminance(TColor colour) {
  double sum = 0;
  const double weight[3] = {0.2126, 0.7152, 0.0722};  // red, green, blue
  for (int channel = 0; channel < 3; ++channel) {
    const double c = ((colour >> (8 * channel)) & 0xFF) / 255.0;
    sum += weight[channel] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}
double Contrast(TColor a, TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each sign reads on both grounds it meets, white and the winning line's orange, on the smallest
// layer, at 100 %, 150 % and 200 %: its colour has 3 : 1 against both, its strokes are bold (the
// "!" at least two design pixels wide in its full colour and most of the cell's height), and the
// three still differ by shape.
TEST_F(BoardViewTest, SignsReadOnWhiteAndOnTheWinningLineOnTheSmallestLayer) {
  const TColor orange = WinHighlight;
  EXPECT_EQ(Contrast(platform::clBlack, platform::clWhite), 21.0);  // the formula's own check
  for (int verdict = 0; verdict < 3; ++verdict) {
    EXPECT_GE(Contrast(game::VerdictColour[verdict], platform::clWhite), 3.0) << verdict;
    EXPECT_GE(Contrast(game::VerdictColour[verdict], orange), 3.0) << verdict;
  }
  const engine::CellIndex cell = 19;  // the smallest layer's
  const TRect r = CellRect(cell);
  for (const double scale : {1.0, 1.5, 2.0}) {
    platform::SetDeviceScale(*canvas, scale);
    game::PaintBoard();
    for (const TColor ground : {BoardBackground, orange}) {
      QImage shapes[3];
      for (int verdict = 0; verdict < 3; ++verdict) {
        Show({cell, static_cast<engine::Verdict>(verdict)});
        game::DrawCell(cell, ground);
        const QRect area(static_cast<int>(r.Left * scale), static_cast<int>(r.Top * scale),
                         static_cast<int>((r.Right - r.Left) * scale),
                         static_cast<int>((r.Bottom - r.Top) * scale));
        const QImage drawn = platform::SurfaceOf(*canvas).copy(area);
        shapes[verdict] = QImage(drawn.size(), QImage::Format_Mono);
        int minX = drawn.width(), maxX = -1, minY = drawn.height(), maxY = -1;
        for (int y = 0; y < drawn.height(); ++y)
          for (int x = 0; x < drawn.width(); ++x) {
            const bool full = platform::FromQRgb(drawn.pixel(x, y)) == game::VerdictColour[verdict];
            shapes[verdict].setPixel(x, y, full ? 1 : 0);
            if (!full) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
          }
        const std::string where = std::string(engine::VerdictSign[verdict]) + " at " +
                                  std::to_string(scale) +
                                  (ground == orange ? " on orange" : " on white");
        ASSERT_GE(maxX, 0) << where;
        if (verdict == 0) {
          EXPECT_GE(maxX - minX + 1, 2 * scale) << where << ": the stroke's width";
          EXPECT_GE(maxY - minY + 1, 10 * scale) << where << ": its height";
        }
        HideCoach();
      }
      for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
          EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b;
    }
  }
}

// The lesson stays whole and visible where other things are drawn on its cells: the values an
// analysis writes leave the outline as it was, and the computer's framed mark on an outlined cell
// keeps its frame, whole, inside the outline and clear of the mark; at 100 %, 150 % and 200 %.
TEST_F(BoardViewTest, TheLessonsOutlinesLeaveTheFrameAndTheValuesVisible) {
  const engine::CellIndex framed = 14, free = 5;
  const engine::CellMask lesson = engine::CellBit(framed) | engine::CellBit(free);
  for (const double scale : {1.0, 1.5, 2.0}) {
    platform::SetDeviceScale(*canvas, scale);
    engine::ResetBoard();
    Place({1, 14});  // X's 14 is the computer's mark
    game::PaintBoard();
    const TRect r = CellRect(framed);
    const std::vector<TColor> markOnly = Snapshot();
    game::ShowChange(0, 0, Coach(1, engine::Verdict::Mistake, lesson, 1));
    const std::vector<TColor> outlined = Snapshot();
    game::ShowChange(0, framed, Coach(1, engine::Verdict::Mistake, lesson, 1));
    const std::string where = "scale " + std::to_string(scale);
    // The frame's ring, two pixels inside the outline, is whole on every side.
    for (int x = r.Left + 2; x < r.Right - 2; ++x)
      for (const int y : {r.Top + 2, r.Top + 3, r.Bottom - 3, r.Bottom - 4})
        ASSERT_EQ(At(x, y), clBlue) << where << " at " << x << "," << y;
    for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
      for (const int x : {r.Left + 2, r.Left + 3, r.Right - 3, r.Right - 4})
        ASSERT_EQ(At(x, y), clBlue) << where << " at " << x << "," << y;
    int changed = 0;
    for (const platform::TPoint p : ChangedSince(outlined)) {
      ASSERT_TRUE(Inside(p, r)) << where << " at " << p.X << "," << p.Y;
      EXPECT_FALSE(Inside(p, {r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4}))
          << where << ": the frame reaches the mark at " << p.X << "," << p.Y;
      EXPECT_EQ(outlined[p.Y * BoardWidth + p.X], markOnly[p.Y * BoardWidth + p.X])
          << where << ": the frame covers the outline at " << p.X << "," << p.Y;
      ++changed;
    }
    EXPECT_GT(changed, 0) << where;

    const TRect f = CellRect(free);
    const std::vector<TColor> before = Snapshot();
    game::AnnotateCell(free, 96);
    int written = 0;
    for (int y = f.Top; y < f.Bottom; ++y)
      for (int x = f.Left; x < f.Right; ++x) {
        const bool edge = x < f.Left + 2 || x >= f.Right - 2 || y < f.Top + 2 || y >= f.Bottom - 2;
        if (edge && before[y * BoardWidth + x] == clRed) {
          EXPECT_EQ(At(x, y), clRed)
              << where << ": the value covers the outline at " << x << "," << y;
        }
        written += At(x, y) != before[y * BoardWidth + x];
      }
    EXPECT_GT(written, 0) << where << ": the value is written";
    game::ClearAnnotations();
    HideCoach();
    game::ShowChange(0, 0, {});
  }
}

// The keyboard's cursor on every layer at every scale, on a cell with whatever else a cell can
// show: a mark, the coach's sign, the computer's frame, the lesson's and the refutation's
// outlines, the winning line's fill. It shares no pixel with any of them, and goes again without
// a trace.
TEST_F(BoardViewTest, TheCursorFrameSharesNoPixelWithMarksSignsOrOtherFramesAtAnyScale) {
  using engine::Verdict;
  const struct {
    const char* what;
    engine::Player mark;
    bool signed_;
    Verdict verdict;
    bool better, refuted, computerFrame, lit;
  } shows[] = {
      {"plain", 0, false, Verdict::Best, false, false, false, false},
      {"O with the computer's frame", 1, false, Verdict::Best, false, false, true, false},
      {"X framed, on the line", 2, false, Verdict::Best, false, false, true, true},
      {"a best O", 1, true, Verdict::Best, false, false, false, false},
      {"a slower X, outlined", 2, true, Verdict::Slower, true, false, false, false},
      {"a lost O, outlined twice, on the line", 1, true, Verdict::Mistake, true, true, false, true},
      {"a free cell outlined twice", 0, false, Verdict::Best, true, true, false, false},
  };
  for (const double scale : {1.0, 1.5, 2.0}) {
    platform::SetDeviceScale(*canvas, scale);
    game::PaintBoard();
    for (const int layer : {0, 1, 2})
      for (const auto& show : shows) {
        const auto cell = static_cast<engine::CellIndex>(5 + 9 * layer);
        const QRect area = OnDevice(CellRect(cell), scale);
        const auto draw = [&](bool withShow, bool withCursor) {
          engine::ResetBoard();
          if (withShow && show.mark != 0)
            Place(show.mark == 1 ? std::vector{int{cell}} : std::vector{27, int{cell}});
          const game::CoachMarks coach{
              show.signed_ ? cell : engine::CellIndex{0}, show.verdict,
              show.better ? engine::CellBit(cell) : 0,    game::PlayerColour(1),
              show.refuted ? engine::CellBit(cell) : 0,   game::PlayerColour(2)};
          game::ShowChange(0, withShow && show.computerFrame ? cell : engine::CellIndex{0},
                           withShow ? coach : game::CoachMarks{});
          if (withCursor) game::FrameCursor(cell);
          // The fill is the ground the rest is drawn on.
          game::DrawCell(cell, show.lit ? game::WinHighlight : BoardBackground);
          const QImage drawn = platform::SurfaceOf(*canvas).copy(area);
          game::UnframeCursor();
          game::ShowChange(0, 0, {});
          return drawn;
        };
        const QImage ground = draw(false, false), showAlone = draw(true, false),
                     cursorAlone = draw(false, true), both = draw(true, true);
        const std::string where = std::string(show.what) + ", layer " + std::to_string(layer) +
                                  ", scale " + std::to_string(scale);
        int shared = 0, wrong = 0, cursor = 0;
        for (int y = 0; y < area.height(); ++y)
          for (int x = 0; x < area.width(); ++x) {
            const bool inShow = showAlone.pixel(x, y) != ground.pixel(x, y);
            const bool inCursor = cursorAlone.pixel(x, y) != ground.pixel(x, y);
            shared += inShow && inCursor;
            // Together, the cursor is whole and nothing else is wiped out. (A glyph's edges can
            // come out a shade apart from one drawing to the next.)
            wrong += (inCursor && both.pixel(x, y) != cursorAlone.pixel(x, y)) ||
                     (inShow && both.pixel(x, y) == ground.pixel(x, y));
            cursor += inCursor;
          }
        EXPECT_EQ(shared, 0) << where;
        EXPECT_EQ(wrong, 0) << where;
        EXPECT_GT(cursor, 0) << where;
      }
  }
}

// The cursor comes and goes without repainting its cell: the analysis's texts on the cells it
// passes stay, and the board is as before once it has gone.
TEST_F(BoardViewTest, TheCursorLeavesTheAnalysisTextsAndNoTraceBehind) {
  game::PaintBoard();
  Place({14});
  game::DrawAllCells();
  for (int cell = 1; cell <= 27; ++cell)
    if (engine::Board[cell] == engine::Empty)
      game::AnnotateCell(static_cast<engine::CellIndex>(cell), 60);
  const std::vector<TColor> annotated = Snapshot();
  for (int cell = 1; cell <= 27; ++cell) {
    game::FrameCursor(static_cast<engine::CellIndex>(cell));
    EXPECT_FALSE(ChangedSince(annotated).empty()) << "cell " << cell;
    for (const platform::TPoint p : ChangedSince(annotated))
      ASSERT_EQ(annotated[p.Y * BoardWidth + p.X], BoardBackground) << "cell " << cell;
  }
  game::UnframeCursor();
  EXPECT_TRUE(ChangedSince(annotated).empty());
}

}  // namespace
