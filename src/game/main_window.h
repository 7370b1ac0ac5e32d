// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board's paint box, the status line, the three picture buttons and the
// maker's logo. Created, it runs the start-up steps in their order: the buttons' bevels, the
// controller's Resetting state, the engine's line table and empty board, the board cursor and
// HoverCell, what the controller writes on and asks (status line, board cursor, pace timer, the
// cell under the pointer), then the controller's StartGame. Afterwards it turns input into
// commands and tells the controller which cell is under the mouse; a press is passed on only
// while a move is awaited over a cell, and closing waits for a running analysis to end. What a
// command does, and whether the state lets it, the controller decides.

#include <optional>

#include "build_settings.h"
#include "engine/board.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/paint_box.h"
#include "platform/static_text.h"
#include "platform/timer.h"

namespace game {

inline constexpr const char* MakerWebsite = settings::Website;

// Where the window opens, and the board's paint box in its client area: named, because the tests
// and the benchmark that aim at cells from outside the window take them from here.
inline constexpr int WindowLeft = 280, WindowTop = 122;
inline constexpr int BoardLeft = 16, BoardTop = 8;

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
  void FormKeyPress(char& key);
  void FormCloseQuery(bool& canClose);
  void PaintBox1Paint();
  void PaintBox1MouseMove(platform::TShiftState shift, int x, int y);
  void PaintBox1MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y);
  void PaintBox1MouseEnter(int x, int y);
  void Image4Click();
  void Image1Click();
  void analyseBtnClick();
  void Image2Click();
  void replyTimerTimer();

 private:
  void DescribeWindow();
  void DescribeControls();
  void BindHandlers();
  std::optional<engine::CellIndex> CellUnderPointer() const;

  platform::TTimer replyTimer_;  // the computer's pace
};

namespace window_state {
inline TForm1* Form1 = nullptr;
// A close asked for during an analysis: served once the analysis has run out.
inline bool CloseRequested = false;
}  // namespace window_state
using window_state::Form1;

// Draws a three-pixel frame into the picture itself: dark at the top and left, light at the
// bottom and right, so the button looks set into the window.
void DrawButtonBevel(platform::TImage* image);

}  // namespace game
