// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board's paint box, the status line, the three picture buttons and the
// maker's logo. It holds no rule of the game: it turns input into commands and tells the
// controller which cell is under the mouse, and the controller decides whether a command counts.
//
// FormCreate's order matters. The bevels go into the buttons' pictures before anything paints
// them. The board's canvas and the cursor's sink come before the controller starts, because the
// start draws at once: StartController builds the line table, empties the board, starts with no
// cell seen under the mouse and the arrow over the board, so that a press places nothing until
// the mouse has moved onto a cell, then plays the start position, writes the first status line
// and, when the computer opens, places its mark and asks where the pointer rests. The sinks are
// all the controller has of the window: the status line's text and colour, the board's cursor,
// the start of the pace timer, the cell under the resting pointer and the news for a screen
// reader.
//
// A close asked for during an analysis waits until the analysis has run out: it cannot be left
// half-way, and it serves the window's messages between its reports.

#include <optional>

#include "build_settings.h"
#include "engine/board.h"
#include "platform/form.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/paint_box.h"
#include "platform/static_text.h"
#include "platform/timer.h"

namespace game {

struct KeyAction;

inline constexpr const char* MakerWebsite = settings::Website;

// Where the window opens, and the board's paint box in its client area: named, because the tests
// and the benchmark that aim at cells from outside the window take them from here.
inline constexpr int WindowLeft = 280, WindowTop = 122;
// The client area at its full size, in design pixels; a small screen shows it shrunk.
inline constexpr int DesignClientWidth = 751, DesignClientHeight = 779;
inline constexpr int BoardLeft = 16, BoardTop = 8, BoardWidth = 721, BoardHeight = 713;
// The status line's place and size, and the top-left corners of the pictures, which each take their
// picture's size: named for the same checks, which look at the status line and press the pictures.
inline constexpr platform::TRect StatusLineBounds{16, 736, 16 + 721, 736 + 33};
inline constexpr platform::TPoint NewGamePlace{440, 624};
inline constexpr platform::TPoint TakeBackPlace{552, 624};
inline constexpr platform::TPoint AnalysePlace{656, 624};
inline constexpr platform::TPoint LogoPlace{24, 24};

class TForm1 : public platform::TForm {
 public:
  TForm1();

  platform::TPaintBox* PaintBox1;
  platform::TStaticText* msgtext;
  platform::TImage* backBtn;
  platform::TImage* Image2;
  platform::TImage* analyseBtn;
  platform::TImage* newBtn;

  void FormCreate();
  void FormKeyDown(platform::TKeyCode& key, platform::TShiftState shift);
  void FormKeyPress(char& key);
  void FormCloseQuery(bool& canClose);
  void FormMouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y);
  void PaintBox1Paint();
  void PaintBox1MouseMove(platform::TShiftState shift, int x, int y);
  void PaintBox1MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y);
  void PaintBox1MouseEnter(int x, int y);
  void Image4Click();
  void Image1Click();
  void analyseBtnClick();
  void Image2Click();
  void replyTimerTimer();
  // The game menu at the point of the board, in its pixels; help and about in their dialogs.
  void ShowGameMenu(platform::TPoint onBoard);
  void ShowHelp();
  void ShowAbout();

 private:
  void DescribeWindow();
  void DescribeControls();
  void BindHandlers();
  void DescribeTabOrder();
  std::optional<engine::CellIndex> CellUnderPointer() const;
  void RunKeyCommand(const KeyAction& action);
  platform::TPoint MenuPlace() const;

  platform::TTimer replyTimer_;  // the computer's pace
  // After the board has been painted: its cells made whole and the marks' glyphs readied at the
  // scale it was painted at.
  platform::TTimer preparationTimer_;
  // Where the pointer was last seen on the board: a move that stays there, as the window system
  // sends one when a menu closes over the board, or the first one seen, is no use of the mouse.
  std::optional<platform::TPoint> lastPointer_;
};

namespace window_state {
inline TForm1* Form1 = nullptr;
// No close pending. Form1 is the application's to clear, when it destroys the window.
void Reset();
}  // namespace window_state
using window_state::Form1;
// A close asked for during an analysis, which waits until the analysis has run out.
bool CloseIsRequested();

// Draws a three-pixel frame into the picture itself: dark at the top and left, light at the
// bottom and right, so the button looks set into the window.
void DrawButtonBevel(platform::TImage* image);

}  // namespace game
