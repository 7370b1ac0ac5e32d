// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/main_window.h"
#include "game/status_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cell_place.h"
#include "engine/board.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/pictures.h"
#include "platform/application.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/widgets.h"
#include "platform/shell.h"
#include "window_driver.h"

namespace {

using game::Form1;
using namespace window_test;
using platform::clBlack;
using platform::clBlue;
using platform::clRed;
using platform::crArrow;
using platform::crHandPoint;

using MainWindowTest = LiveWindowTest;

// Checks the status line's text and colour together, as the two change with the turn and the
// outcome. A failure is reported at the lines in here, so the text shown in the message is what
// tells which call it came from.
void ExpectTurn(const char* text, platform::TColor colour) {
  EXPECT_EQ(StatusText(), text);
  EXPECT_EQ(StatusColour(), colour);
}

TEST_F(MainWindowTest, StartsWithItsWindowControlsAndFirstTurnMessage) {
  EXPECT_EQ(Form1->ClientWidth(), 751);
  EXPECT_EQ(Form1->ClientHeight(), 779);
  EXPECT_EQ(Form1->Caption(), "Terlino (3D)");
  EXPECT_EQ(Form1->BorderStyle(), platform::bsSingle);
  EXPECT_EQ(Form1->BorderIcons(),
            (platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize}));
  EXPECT_EQ(Form1->Left(), 280);
  EXPECT_EQ(Form1->Top(), 122);
  EXPECT_TRUE(Form1->KeyPreview());
  ExpectTurn("O  aan zet", clRed);
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crArrow);
  EXPECT_EQ(game::CurrentGameState(), game::AwaitingMove);
  EXPECT_EQ(game::CurrentHoverCell(), 0);
  EXPECT_EQ(engine::MoveCount, 0);

  // The hint also steers the cursor check in the loop: a control with an empty hint, the board or
  // the status line, is not asked for the hand. The board's arrow is checked above.
  const struct {
    platform::TControl* control;
    int left, top, width, height;
    const char* hint;
  } controls[] = {
      {Form1->PaintBox1, 16, 8, 721, 713, ""},
      {Form1->backBtn, 552, 624, 66, 74, "zet terug (Ctrl+Z)"},
      {Form1->Image2, 24, 24, 155, 37, "naar website"},
      {Form1->analyseBtn, 656, 624, 60, 74, "analyseren (H)"},
      {Form1->newBtn, 440, 624, 76, 74, "nieuw spel (Ctrl+N)"},
      {Form1->msgtext, 16, 736, 721, 33, ""},
  };
  for (const auto& c : controls) {
    EXPECT_EQ(c.control->Left(), c.left) << c.hint;
    EXPECT_EQ(c.control->Top(), c.top) << c.hint;
    EXPECT_EQ(c.control->Width(), c.width) << c.hint;
    EXPECT_EQ(c.control->Height(), c.height) << c.hint;
    EXPECT_EQ(c.control->Hint(), c.hint);
    if (*c.hint) {
      EXPECT_EQ(c.control->Cursor(), crHandPoint) << c.hint;
    }
  }
  EXPECT_TRUE(Form1->Image2->Transparent());
  EXPECT_EQ(Form1->msgtext->BorderStyle(), platform::sbsSunken);
  EXPECT_EQ(Form1->msgtext->Font().Height, -21);
}

// The checks and the benchmark that drive the window from outside aim at cells by their place in
// the client area: it must be where the real window has them, to the pixel.
TEST_F(MainWindowTest, EveryCellsPlaceInTheClientAreaIsWhereTheWindowHasIt) {
  QWidget* client = WidgetOf(*Form1);
  for (int cell = 1; cell <= engine::CellTotal; ++cell) {
    const platform::TRect r = testing_support::CellInClient(static_cast<engine::CellIndex>(cell));
    // Both opposite corners and the centre are tried, so a place that is shifted or of the wrong
    // size shows up, not just one that misses the cell altogether.
    const testing_support::Point centre = testing_support::Centre(r);
    // The filled area's first and last pixels: a place off by one misses one of them.
    for (const QPoint p : {QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right - 1, r.Bottom - 1),
                           QPoint(centre.x, centre.y)}) {
      // The buttons and the logo lie over the board's area, so this also proves that none of them
      // covers the cell at these points and takes its mouse events.
      EXPECT_EQ(client->childAt(p), BoardWidget()) << "cell " << cell;
      // Cells are looked up in the box's own coordinates. With the box at 16, 8 the client point
      // 116, 108 becomes 100, 100.
      const QPoint inBox = BoardWidget()->mapFrom(client, p);
      EXPECT_EQ(game::CellAtPoint(static_cast<std::uint16_t>(inBox.x()),
                                  static_cast<std::uint16_t>(inBox.y())),
                cell)
          << "cell " << cell << " at " << p.x() << "," << p.y();
    }
  }
}

TEST_F(MainWindowTest, ButtonPicturesCarryTheBevelAndTheLogoNone) {
  platform::TBitmap plain;
  game::DrawTakeBackPicture(plain);
  const platform::TBitmap& back = Form1->backBtn->Bitmap();
  // The picture is 66 by 74, so its last column is 65 and its last row 73. The bevel is three
  // pixels wide, dark at the top and left, light at the bottom and right. The horizontal edges own
  // the corners: 65, 0 is still dark and 65, 1 light, while 0, 72 is dark and 0, 73 light.
  const struct {
    int x, y;
    platform::TColor colour;
  } probes[] = {{0, 0, 0x606060},  {65, 0, 0x606060},  {2, 2, 0x606060},  {63, 2, 0x606060},
                {0, 73, 0xA0A0A0}, {65, 73, 0xA0A0A0}, {2, 71, 0xA0A0A0}, {63, 71, 0xA0A0A0},
                {0, 40, 0x606060}, {65, 40, 0xA0A0A0}, {0, 72, 0x606060}, {65, 1, 0xA0A0A0}};
  for (const auto& p : probes)
    EXPECT_EQ(back.Pixels(p.x, p.y), p.colour) << p.x << "," << p.y;
  // The first pixel inside the three-wide bevel and one near the middle must be as drawn, so the
  // bevel covers the edge and leaves the rest of the picture alone.
  EXPECT_EQ(back.Pixels(3, 3), plain.Pixels(3, 3));
  EXPECT_EQ(back.Pixels(33, 37), plain.Pixels(33, 37));
  for (platform::TImage* button : {Form1->newBtn, Form1->analyseBtn}) {
    EXPECT_EQ(button->Bitmap().Pixels(1, 1), 0x606060u);
    EXPECT_EQ(button->Bitmap().Pixels(button->Width() - 1, button->Height() - 1), 0xA0A0A0u);
  }
  platform::TBitmap logo;
  game::DrawLogoPicture(logo);
  // A bevel would have changed the corner pixel, so equality with the freshly drawn logo shows
  // there is none.
  EXPECT_EQ(Form1->Image2->Bitmap().Pixels(0, 0), logo.Pixels(0, 0));
}

TEST_F(MainWindowTest, WindowIconIsTheDesignedIconWithItsEnlargementsForScaledScreens) {
  const QIcon icon = WidgetOf(*Form1)->windowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
  for (int size : game::WindowIconSizes) {
    platform::TBitmap drawn;
    game::DrawIconPicture(drawn, size);
    // As a screen at 100 % asks for it; one of the test screens is at 200 %.
    const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
    // QIcon may give a smaller pixmap than it was asked for, and the loops below would then read
    // outside the image. The assertions stop the test at the first mismatch, as the largest size
    // alone has 16384 pixels.
    ASSERT_EQ(shown.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const platform::TColor colour = drawn.Pixels(x, y);
        const QColor pixel = shown.pixelColor(x, y);
        // This colour marks the pixels to leave out of the icon. For them the alpha alone counts,
        // since the colour of a fully transparent pixel is never seen.
        if (colour == game::IconTransparentColour) {
          ASSERT_EQ(pixel.alpha(), 0) << size << " at " << x << "," << y;
        } else {
          // A QColor made from three parts has alpha 255, so this comparison also demands that the
          // pixel is fully opaque.
          ASSERT_EQ(pixel, QColor(platform::RedOf(colour), platform::GreenOf(colour),
                                  platform::BlueOf(colour)))
              << size << " at " << x << "," << y;
        }
      }
    }
  }
}

// A held button drags the mouse anywhere: beyond the board's 16-bit coordinates a position must
// not come back round into a cell.
TEST_F(MainWindowTest, APositionFarBeyondTheBoxOnAnySideLiesInNoCell) {
  const QPoint centre = CellCentre(1);
  // 65536 is two to the sixteenth, so cutting such a coordinate to 16 bits gives exactly the
  // centre of cell 1 again. These are the points where a missing range check would find a cell.
  const QPoint far[] = {{centre.x() - 65536, centre.y()},
                        {centre.x() + 65536, centre.y()},
                        {centre.x(), centre.y() - 65536},
                        {centre.x(), centre.y() + 65536}};
  for (const QPoint p : far) {
    // Each round goes back into cell 1 first, so that the 0 afterwards is a change made by the far
    // position and not left over from the round before.
    MoveOnBoard(centre.x(), centre.y());
    ASSERT_EQ(game::CurrentHoverCell(), 1);
    MoveOnBoard(p.x(), p.y());
    EXPECT_EQ(game::CurrentHoverCell(), 0) << p.x() << "," << p.y();
  }
}

TEST_F(MainWindowTest, HoverSetsTheHandOverFreeCellsOnlyWhenEnteringAnotherCell) {
  // A press acts on the hover cell that the last mouse move set, not on its own position. With no
  // move yet that cell is 0, and nothing is placed.
  PressOnBoard(CellCentre(1).x(), CellCentre(1).y());
  EXPECT_EQ(engine::MoveCount, 0) << "a press before any mouse move places nothing";

  MoveOnBoard(CellCentre(1).x(), CellCentre(1).y());
  EXPECT_EQ(game::CurrentHoverCell(), 1);
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crHandPoint);
  // This point is inside the box but in no cell, so leaving a cell is noticed without leaving the
  // board.
  MoveOnBoard(5, 5);
  EXPECT_EQ(game::CurrentHoverCell(), 0);
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crArrow);
  MoveOnBoard(-5, CellCentre(1).y());  // while a button is held, left of the box
  EXPECT_EQ(game::CurrentHoverCell(), 0);

  PlayCell(1);
  EXPECT_EQ(engine::MoveCount, 1);
  // Placing a mark replaces the hover cell by a value that stands for no cell. That blocks a
  // second press until the mouse moves, and makes the next movement count as entering a cell, even
  // the same one.
  EXPECT_EQ(game::CurrentHoverCell(), game::NoHoverAfterMove);
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crArrow);
  ExpectTurn("X  aan zet", clBlue);
  PressOnBoard(CellCentre(1).x(), CellCentre(1).y());
  PressOnBoard(CellCentre(2).x(), CellCentre(2).y());
  EXPECT_EQ(engine::MoveCount, 1) << "no second mark without a mouse move";

  MoveOnBoard(CellCentre(1).x() + 1, CellCentre(1).y());
  EXPECT_EQ(game::CurrentHoverCell(), 1)
      << "after a move the first movement is evaluated, even in the cell";
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crArrow) << "the cell is occupied";
  // The hover cell is 1 again by now, so this press is turned down because the cell is occupied,
  // not for want of a mouse move.
  PressOnBoard(0, 0);
  EXPECT_EQ(engine::MoveCount, 1) << "a press over an occupied cell places nothing";

  MoveOnBoard(CellCentre(2).x(), CellCentre(2).y());
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crHandPoint);
  // The arrow is set by hand as a probe: if a move within cell 2 were handled as entering it, the
  // hand would come back.
  Form1->PaintBox1->SetCursor(crArrow);
  MoveOnBoard(CellCentre(2).x() + 3, CellCentre(2).y() + 3);
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crArrow) << "moves within one cell change nothing";
}

TEST_F(MainWindowTest, AnyButtonWithAnyShiftPlacesTheMarkUnderTheMouse) {
  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int cell;
  } presses[] = {{Qt::RightButton, Qt::NoModifier, 5},
                 {Qt::MiddleButton, Qt::ShiftModifier, 6},
                 {Qt::LeftButton, Qt::ControlModifier, 7}};
  int marks = 0;
  for (const auto& p : presses) {
    MoveOnBoard(CellCentre(p.cell).x(), CellCentre(p.cell).y());
    PressOnBoard(0, 0, p.button, p.modifiers);  // the press's own position does not count
    // The board is not emptied between the presses, so the count runs 1, 2, 3. The players
    // alternate, which is why the next check asks for any mark rather than a certain one.
    EXPECT_EQ(engine::MoveCount, ++marks);
    EXPECT_NE(engine::Board[p.cell], engine::Empty) << "cell " << p.cell;
  }
}

TEST_F(MainWindowTest, EarliestWinHighlightsTheLineAndEndsTheGame) {
  // O has 1, 2 and 3, X has 10 and 11. A line takes three marks of one player, so the fifth mark
  // of the game is the first that can win.
  PlayCells({1, 10, 2, 11, 3});
  ExpectTurn("O wint. ", clBlack);
  EXPECT_EQ(game::CurrentGameState(), game::GameOver);
  for (int cell : {1, 2, 3})
    EXPECT_GT(
        CountOnBoard(game::CellRect(static_cast<engine::CellIndex>(cell)), game::WinHighlight), 0)
        << "cell " << cell;
  PlayCell(20);
  Click(Form1->analyseBtn);
  EXPECT_EQ(engine::MoveCount, 5) << "the board and analysis are closed after a win";
  EXPECT_FALSE(game::AreAnnotationsShown());

  // Taking back the winning mark reopens the game: five marks become four, the highlight goes and
  // O, who had won, is to move again.
  TypeBackspace();
  EXPECT_EQ(game::CurrentGameState(), game::AwaitingMove);
  EXPECT_EQ(engine::MoveCount, 4);
  EXPECT_EQ(CountOnBoard(game::CellRect(1), game::WinHighlight), 0);
  ExpectTurn("O  aan zet", clRed);
  EXPECT_EQ(engine::Board[3], engine::Empty);
}

TEST_F(MainWindowTest, TheTwentySixthMarkCompletesThreeLinesAndTheFirstIsHighlighted) {
  // The two lists hold 13 and 12 of the 27 cells and leave 11 and 25 free, without a line for
  // either player. X then takes one of those. Cell 11 completes 1-11-21, 3-11-19 and 11-14-17;
  // cell 25 completes 1-13-25, 3-14-25 and 21-23-25.
  const std::vector<int> player1 = {2, 4, 5, 7, 9, 10, 12, 15, 16, 20, 22, 26, 27};
  const std::vector<int> player2 = {1, 3, 6, 8, 13, 14, 17, 18, 19, 21, 23, 24};
  for (int last : {11, 25}) {
    Click(Form1->newBtn);
    for (int i = 0; i < 13; ++i) {
      PlayCell(player1[i]);
      // The first player has one cell more than the second, so at index 12 there is no answer to
      // play; reading it would run past the end of the list.
      if (i < 12) PlayCell(player2[i]);
    }
    // Guards the order of the 25 moves: a line completed on the way would end the game early, and
    // the last mark would not be placed.
    ASSERT_EQ(game::CurrentGameState(), game::AwaitingMove);
    PlayCell(last);
    ExpectTurn("X wint. ", clBlack);
    EXPECT_EQ(game::CurrentGameState(), game::GameOver);
    const engine::LineRecord line = game::CurrentWinningLine();
    EXPECT_EQ((std::vector<int>{line.first, line.middle, line.last}),
              (last == 11 ? std::vector<int>{1, 11, 21} : std::vector<int>{1, 13, 25}));
  }
}

TEST_F(MainWindowTest, NewGameAfterAWinEmptiesTheBoard) {
  PlayCells({1, 10, 2, 11, 3});
  Click(Form1->newBtn);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(game::CurrentGameState(), game::AwaitingMove);
  ExpectTurn("O  aan zet", clRed);
  // Cell 1 held O's red mark as well as the highlight, so both colours must be gone for the cell
  // to be empty to the eye.
  EXPECT_EQ(CountOnBoard(game::CellRect(1), clRed), 0);
  EXPECT_EQ(CountOnBoard(game::CellRect(1), game::WinHighlight), 0);
}

TEST_F(MainWindowTest, BackspaceTakesBackOneMarkPerKeyAndRepeatAndNoOtherKeyDoesAnything) {
  PlayCells({14, 1, 3, 25});
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_Delete})
    QTest::keyClick(WidgetOf(*Form1), key);
  // Each combination holds Ctrl or Alt, and with either of them Backspace must do nothing. Shift
  // alone is left out because it is allowed, as the calls after the loop show.
  for (const Qt::KeyboardModifiers held :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier}) {
    TypeBackspace(false, held);
    TypeBackspace(true, held);
    EXPECT_EQ(engine::MoveCount, 4) << "modifiers " << held.toInt();
  }
  // Three marks go, from four to one, leaving O's first mark on 14 and X to move.
  TypeBackspace();
  TypeBackspace(true, Qt::ShiftModifier);
  TypeBackspace(false, Qt::ShiftModifier);
  EXPECT_EQ(engine::MoveCount, 1);
  ExpectTurn("X  aan zet", clBlue);
  Click(Form1->backBtn);
  // The first click took back the last mark, so this one meets an empty board and must leave the
  // count at 0.
  Click(Form1->backBtn);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(engine::Board[14], engine::Empty);
  ExpectTurn("O  aan zet", clRed);
}

TEST_F(MainWindowTest, TakeBackOfAMoveTheMouseRestsOnLetsThatCellBePlayedAgain) {
  PlayCell(14);
  TypeBackspace();
  // One pixel within the same cell is enough: the hover cell was reset by the move, so the cell is
  // looked at again, found free and given the hand.
  MoveOnBoard(CellCentre(14).x() + 1, CellCentre(14).y());
  EXPECT_EQ(Form1->PaintBox1->Cursor(), crHandPoint);
  PressOnBoard(0, 0);
  EXPECT_EQ(engine::Board[14], 1);
}

TEST_F(MainWindowTest, AnalysisWritesItsValuesAndShowsTheWaitingTextMeanwhile) {
  PlayCells({14, 1});
  std::string statusDuring;
  // Red is the wrong answer on purpose: if the callback never ran, the comparison with black below
  // would fail instead of passing unnoticed.
  platform::TColor colourDuring = clRed;
  AnalyseWhile([&] {
    statusDuring = StatusText();
    colourDuring = StatusColour();
  });
  EXPECT_EQ(statusDuring, "analyse, even geduld a.u.b...");
  EXPECT_EQ(colourDuring, clBlack);
  ExpectTurn("O  aan zet", clRed);
  EXPECT_TRUE(game::AreAnnotationsShown());
  // "W5" and the like in red in the top-left corner of free cells.
  for (int cell : {2, 3, 15, 27}) {
    const platform::TRect r = game::CellRect(static_cast<engine::CellIndex>(cell));
    // These cells are free, so red in the corner can only be the text. The area is 30 by 18
    // pixels, which keeps the count to the place where it is written.
    EXPECT_GT(CountOnBoard({r.Left, r.Top, r.Left + 30, r.Top + 18}, clRed), 0) << "cell " << cell;
  }
  MoveOnBoard(CellCentre(2).x(), CellCentre(2).y());
  PressOnBoard(0, 0);
  EXPECT_FALSE(game::AreAnnotationsShown()) << "the next mark clears the texts";
  // Looked for in cell 3, as cell 2 now has O's own red mark, which would hide whether its text
  // went.
  EXPECT_EQ(CountOnBoard(game::CellRect(3), clRed), 0);
}

TEST_F(MainWindowTest, InputDuringTheAnalysisLeavesThePositionAlone) {
  const struct {
    const char* what;
    std::function<void()> input;
  } inputs[] = {
      {"move and press on a free cell",
       [] {
         MoveOnBoard(CellCentre(27).x(), CellCentre(27).y());
         PressOnBoard(0, 0, Qt::RightButton);
       }},
      {"Backspace", [] { TypeBackspace(); }},
      {"take-back button", [] { Click(Form1->backBtn); }},
      {"new-game button", [] { Click(Form1->newBtn); }},
      {"analyse button", [] { Click(Form1->analyseBtn); }},
      {"repaint",
       [] {
         Form1->PaintBox1->Invalidate();
         platform::Application->ProcessMessages();
       }},
  };
  for (const auto& in : inputs) {
    // Each input starts from the same two marks, so that damage done by one cannot be blamed on
    // the next.
    Click(Form1->newBtn);
    PlayCells({14, 1});
    // Starts false, so an input that was never given fails too. It is read after the input, which
    // shows that the analysis was still under way and had not been ended by it.
    bool stillAnalysing = false;
    AnalyseWhile([&] {
      in.input();
      stillAnalysing =
          game::CurrentGameState() == game::Analysing && StatusText() == game::AnalysingLine();
    });
    EXPECT_TRUE(stillAnalysing) << in.what << ": no analysis running right after it";
    EXPECT_EQ(game::CurrentGameState(), game::AwaitingMove) << in.what;
    EXPECT_EQ(engine::MoveCount, 2) << in.what;
    EXPECT_EQ(engine::Board[14], 1) << in.what;
    EXPECT_EQ(engine::Board[1], 2) << in.what;
    // Looks at the cells that were free, since the search tries marks on the board and must have
    // removed them. Cell 1 with X's mark is before the start of the loop, and 14 with O's is
    // skipped.
    for (int cell = 2; cell <= 27; ++cell) {
      if (cell == 14) continue;
      EXPECT_EQ(engine::Board[cell], engine::Empty) << in.what << ", cell " << cell;
    }
    // The last mark played left this value. The row that moves the mouse over cell 27 during the
    // analysis must not have replaced it.
    EXPECT_EQ(game::CurrentHoverCell(), game::NoHoverAfterMove) << in.what;
    ExpectTurn("O  aan zet", clRed);
  }
}

// Pixels of the board that differ from the earlier picture outside the given area.
int ChangedOutside(const std::vector<platform::TColor>& before, const QRect& area) {
  const std::vector<platform::TColor> now = BoardPixels();
  const int width = Form1->PaintBox1->Width();
  int changed = 0;
  // The pixels come row by row, so with a width of 721 index 722 is x 1, y 1. The earlier picture
  // must be of the same board size, as it is read at the same index.
  for (std::size_t i = 0; i < now.size(); ++i) {
    const QPoint at(static_cast<int>(i) % width, static_cast<int>(i) / width);
    changed += !area.contains(at) && now[i] != before[i];
  }
  return changed;
}

QRect CellArea(int cell) {
  const platform::TRect r = game::CellRect(static_cast<engine::CellIndex>(cell));
  // The right and bottom of a cell's rectangle lie just outside it, while QRect takes its second
  // corner as included. A cell from 10 to 20 therefore becomes 10 to 19, ten pixels wide.
  return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// An expose repaints the exposed pixels plain and keeps every other one; an expose of the whole
// window leaves every cell plain.
TEST_F(MainWindowTest, AnExposeRepaintsOnlyWhatItUncoversOfTextsAndHighlight) {
  PlayCells({14, 1});
  AnalyseWhile([] {});
  const platform::TRect below = game::CellRect(27);  // the corner where its text is written
  // Starts four pixels outside the cell and reaches 26 pixels across and 20 down into it: enough
  // for the text, but far from the whole cell, so that repainting too much is noticed.
  const QRect exposed(below.Left - 4, below.Top - 4, 30, 24);
  const std::vector<platform::TColor> analysed = BoardPixels();
  // Without this, finding no red after the expose would prove nothing, as the text might never
  // have been there.
  ASSERT_GT(CountOnBoard(game::CellRect(27), clRed), 0);
  ExposeBoard(exposed);
  EXPECT_EQ(CountOnBoard(game::CellRect(27), clRed), 0) << "the exposed text is painted over";
  EXPECT_EQ(ChangedOutside(analysed, exposed), 0);
  EXPECT_GT(CountOnBoard(game::CellRect(26), clRed), 0);
  // Beside the buttons, where their hints show, an expose meets no cell and changes nothing.
  ExposeBoard({630, 690, 91, 23});
  // Still compared with the picture from before the first expose, so the two together may have
  // changed nothing outside that first area. The second one ends at 720, 712, the last pixel of
  // the box.
  EXPECT_EQ(ChangedOutside(analysed, exposed), 0);

  // The box is at 16, 8 in the window, so in its own coordinates the window begins at -16, -8.
  ExposeBoard(QRect(QPoint(-16, -8), WidgetOf(*Form1)->size()));
  for (int cell = 2; cell <= 27; ++cell) {
    if (cell == 14) continue;  // red with its own mark
    EXPECT_EQ(CountOnBoard(game::CellRect(static_cast<engine::CellIndex>(cell)), clRed), 0)
        << "cell " << cell;
  }

  Click(Form1->newBtn);
  PlayCells({1, 10, 2, 11, 3});
  // Cells 2 and 3 both carry O's mark and the highlight, so the count from one serves as the full
  // amount for the other.
  const int orange = CountOnBoard(game::CellRect(2), game::WinHighlight);
  ASSERT_GT(orange, 0);
  const std::vector<platform::TColor> won = BoardPixels();
  ExposeBoard(CellArea(1));
  EXPECT_EQ(CountOnBoard(game::CellRect(1), game::WinHighlight), 0);
  EXPECT_EQ(ChangedOutside(won, CellArea(1)), 0);
  EXPECT_EQ(CountOnBoard(game::CellRect(3), game::WinHighlight), orange);
  ExposeBoard(QRect(QPoint(-16, -8), WidgetOf(*Form1)->size()));
  for (int cell : {2, 3})
    EXPECT_EQ(
        CountOnBoard(game::CellRect(static_cast<engine::CellIndex>(cell)), game::WinHighlight), 0);
}

TEST_F(MainWindowTest, AnExposeDuringTheAnalysisKeepsTheTextsAlreadyWritten) {
  PlayCells({14, 1});
  int textPixels = 0;
  AnalyseWhile([&] {
    // The expose is at cell 27, away from the text that is counted in cell 2. An expose that
    // repainted the whole board would wipe that text.
    ExposeBoard(CellArea(27));
    textPixels = CountOnBoard(game::CellRect(2), clRed);  // the first reported cell
  });
  EXPECT_GT(textPixels, 0);
}

TEST_F(MainWindowTest, TheLogoOpensTheWebsiteInEveryState) {
  Click(Form1->Image2);
  PlayCells({1, 10, 2, 11, 3});
  Click(Form1->Image2);
  Click(Form1->newBtn);
  // The third state: the click comes while the analysis is running, when the board and the buttons
  // ignore the mouse.
  AnalyseWhile([] { Click(Form1->Image2); });
  EXPECT_EQ(opened, std::vector<std::string>(3, game::MakerWebsite));
}

TEST_F(MainWindowTest, TakeBackOnTheEmptyBoardOnlyClearsTheAnalysisTexts) {
  // Taking back with no mark on the board and no texts shown must be harmless; the test goes on
  // from there with a normal move.
  game::ExecuteCommand(game::TakeBack);
  PlayCell(14);
  TypeBackspace();
  AnalyseWhile([] {});
  EXPECT_TRUE(game::AreAnnotationsShown());
  // No mark is left to take back, so the key has just the texts to remove, and the turn stays with
  // O.
  TypeBackspace();
  EXPECT_FALSE(game::AreAnnotationsShown());
  EXPECT_EQ(CountOnBoard(game::CellRect(14), clRed), 0);
  ExpectTurn("O  aan zet", clRed);
}

TEST_F(MainWindowTest, ARepaintDuringTheAnalysisDoesNotShowTheSearchsMark) {
  PlayCells({14, 1});
  // Zero is the wanted result, so the start value is -1, which fails if the callback never runs.
  int markPixels = -1;
  AnalyseWhile([&] {
    Form1->PaintBox1->Invalidate();
    platform::Application->ProcessMessages();
    // Red here would be either the text or the mark O's search has tried in this cell. Unlike an
    // expose elsewhere, repainting the whole board takes the text away, so a remaining red pixel
    // would be the tried mark.
    markPixels = CountOnBoard(game::CellRect(2), clRed);  // the first reported cell
  });
  EXPECT_EQ(markPixels, 0);
  EXPECT_EQ(engine::Board[2], engine::Empty);
}

TEST_F(MainWindowTest, ClosingDuringTheAnalysisStopsDrawingAndClosesWhenItEnds) {
  PlayCells({14});
  int drawnAfterClose = 0;
  AnalyseWhile([&] {
    Form1->Close();
    EXPECT_FALSE(Form1->Visible());
    // Set after the close, so it counts just the drawing that the rest of the analysis would still
    // do on the hidden board.
    platform::SetChangeHook(Form1->PaintBox1->Canvas,
                            [&](const platform::TRect&) { ++drawnAfterClose; });
  });
  EXPECT_EQ(drawnAfterClose, 0);
  EXPECT_TRUE(platform::Application->Terminated());
  // The analysis runs to its end after the close, so the marks it tried must be off the board
  // again and the one real mark still there.
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_EQ(engine::Board[14], 1);
}

}  // namespace
