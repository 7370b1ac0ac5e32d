// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/main_window.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "game/board_reading.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/command_table.h"
#include "game/controller.h"
#include "game/game_menu.h"
#include "game/help_text.h"
#include "game/hint_text.h"
#include "game/internal/bevel.h"
#include "game/pictures.h"
#include "game/translation.h"
#include "platform/dialog_form.h"
#include "platform/menu.h"
#include "platform/shell.h"

namespace game {
namespace {

using platform::TImage;

constexpr platform::TColor BevelDark = 0x606060;
constexpr platform::TColor BevelLight = 0xA0A0A0;

// A picture button: sized by its picture, with the hand cursor, its name, which is what a screen
// reader calls it, and its hint.
TImage* PictureButton(TForm1* form, platform::TPoint place, void (*draw)(platform::TBitmap&),
                      const char* name, const std::string& hint) {
  TImage* image = new TImage(form);
  draw(image->Bitmap());
  image->SetAutoSize(true);
  image->SetBounds(place.X, place.Y, image->Bitmap().Width(), image->Bitmap().Height());
  image->SetCursor(platform::crHandPoint);
  image->SetHint(hint);
  image->SetShowHint(true);
  image->SetAccessibleName(name);
  return image;
}

// What a screen reader calls the pictures, as their hints name them.
constexpr const char* NewGameName = Translatable("nieuw spel");
constexpr const char* TakeBackName = Translatable("zet terug");
constexpr const char* AnalyseName = Translatable("analyseren");
constexpr const char* LogoName = Translatable("naar website");

// Where the menu opens from the keyboard when the cursor is hidden: the board's top-left corner,
// below the logo.
constexpr platform::TPoint BoardMenuCorner{24, 70};

// A close asked for during an analysis: served once the analysis has run out.
bool CloseRequested = false;

void ShowTextDialog(platform::TForm& form, const char* caption,
                    std::vector<platform::TTextBlock> text) {
  if (!TakesInput()) return;
  platform::TDialogForm dialog(form);
  dialog.Caption = caption;
  dialog.Text = std::move(text);
  dialog.CloseCaption = Tr(CloseCaption);
  dialog.ShowModal();
}

// While a button is held the mouse reports positions beyond the box on every side, and the
// board's coordinates are 16-bit: a position outside them would wrap around into a cell.
engine::CellIndex CellAt(int x, int y) {
  constexpr int Limit = std::numeric_limits<std::uint16_t>::max();
  if (x < 0 || y < 0 || x > Limit || y > Limit) return 0;
  return CellAtPoint(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
}

}  // namespace

TForm1::TForm1() {
  DescribeWindow();
  DescribeControls();
  DescribeTabOrder();
  BindHandlers();
}

void TForm1::DescribeWindow() {
  SetCaption("Terlino (3D)");
  SetBorderStyle(platform::bsSingle);
  SetBorderIcons({platform::biSystemMenu, platform::biMinimize});
  SetClientSize(DesignClientWidth, DesignClientHeight);
  SetPosition(WindowLeft, WindowTop);
  SetColor(platform::clBtnFace);
  SetFont({"Arial", -13, platform::clWindowText});
  SetKeyPreview(true);
  platform::TBitmap icons[std::size(WindowIconSizes)];
  for (std::size_t i = 0; i < std::size(icons); ++i)
    DrawIconPicture(icons[i], WindowIconSizes[i]);
  SetIcon(icons, true);
}

// In creation order, which is also the stacking order from the bottom up.
void TForm1::DescribeControls() {
  PaintBox1 = new platform::TPaintBox(this);
  PaintBox1->SetBounds(BoardLeft, BoardTop, BoardWidth, BoardHeight);
  PaintBox1->SetAccessibleParts(BoardReading());
  PaintBox1->SetShowHint(true);
  backBtn = PictureButton(this, TakeBackPlace, DrawTakeBackPicture, Tr(TakeBackName),
                          PictureHint(Tr(TakeBackName), KeyCommand::TakeBack));
  Image2 = PictureButton(this, LogoPlace, DrawLogoPicture, Tr(LogoName), Tr(LogoName));
  Image2->SetTransparent(true);
  analyseBtn = PictureButton(this, AnalysePlace, DrawAnalysePicture, Tr(AnalyseName),
                             PictureHint(Tr(AnalyseName), KeyCommand::Analyse));
  newBtn = PictureButton(this, NewGamePlace, DrawNewGamePicture, Tr(NewGameName),
                         PictureHint(Tr(NewGameName), KeyCommand::NewGame));
  msgtext = new platform::TStaticText(this);
  msgtext->SetBounds(StatusLineBounds.Left, StatusLineBounds.Top,
                     StatusLineBounds.Right - StatusLineBounds.Left,
                     StatusLineBounds.Bottom - StatusLineBounds.Top);
  msgtext->SetBorderStyle(platform::sbsSunken);
  msgtext->SetStatusLine(true);
  msgtext->SetFont({"Arial", -21, platform::clWindowText});
  msgtext->SetShowHint(true);
  replyTimer_.SetInterval(ReplyDelay);
  preparationTimer_.SetInterval(0);
}

// The board, the picture buttons from left to right, then the logo.
void TForm1::DescribeTabOrder() {
  platform::TControl* const stops[] = {PaintBox1, newBtn, backBtn, analyseBtn, Image2};
  for (std::size_t i = 0; i < std::size(stops); ++i) {
    stops[i]->SetTabStop(true);
    stops[i]->SetTabOrder(static_cast<int>(i));
  }
}

void TForm1::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnKeyDown = [this](platform::TKeyCode& key, platform::TShiftState shift) {
    FormKeyDown(key, shift);
  };
  OnKeyPress = [this](char& key) { FormKeyPress(key); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnMouseDown = [this](platform::TMouseButton button, platform::TShiftState shift, int x, int y) {
    FormMouseDown(button, shift, x, y);
  };
  PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
  PaintBox1->OnMouseMove = [this](platform::TShiftState shift, int x, int y) {
    PaintBox1MouseMove(shift, x, y);
  };
  PaintBox1->OnMouseEnter = [this](int x, int y) { PaintBox1MouseEnter(x, y); };
  PaintBox1->OnEnter = [] { ShowCursor(); };
  PaintBox1->OnExit = [] { HideCursor(); };
  PaintBox1->OnMouseDown = [this](platform::TMouseButton button, platform::TShiftState shift, int x,
                                  int y) { PaintBox1MouseDown(button, shift, x, y); };
  // In a series of puzzles the cube brings the next one, however the series began; where the
  // pointer rests on the board, its hint is what the cell there shows, or between the cells the
  // menu's, as on the status line.
  newBtn->HintAt = [](platform::TPoint) {
    return PictureHint(Tr(CurrentSetup().puzzles ? NextPuzzleName : NewGameName),
                       KeyCommand::NewGame);
  };
  PaintBox1->HintAt = [](platform::TPoint at) {
    const engine::CellIndex cell = CellAt(at.X, at.Y);
    return cell == 0 ? MenuHint() : CellHint(cell);
  };
  msgtext->HintAt = [](platform::TPoint) { return MenuHint(); };
  newBtn->OnClick = [this] { Image4Click(); };
  backBtn->OnClick = [this] { Image1Click(); };
  analyseBtn->OnClick = [this] { analyseBtnClick(); };
  Image2->OnClick = [this] { Image2Click(); };
  replyTimer_.OnTimer = [this] { replyTimerTimer(); };
  preparationTimer_.OnTimer = [this] {
    preparationTimer_.SetEnabled(false);
    CompletePartialCells();
    PrepareMarks();
  };
}

void TForm1::FormCreate() {
  DrawButtonBevel(newBtn);
  DrawButtonBevel(backBtn);
  DrawButtonBevel(analyseBtn);
  ResetCursor();
  // The cursor, while it shows, is where a screen reader's focus is on the board.
  AttachCursorSink([this](engine::CellIndex cell, bool shown) {
    PaintBox1->SetFocusedPart(shown ? cell - 1 : -1);
  });
  AttachBoardCanvas(&PaintBox1->Canvas);
  StartController({[this](const std::string& text, platform::TColor colour) {
                     msgtext->SetFontColor(colour);
                     msgtext->SetCaption(text);
                   },
                   [this](platform::TCursor cursor) { PaintBox1->SetCursor(cursor); },
                   [this] { replyTimer_.SetEnabled(true); }, [this] { return CellUnderPointer(); },
                   [this](const std::string& news) { msgtext->Tell(news); }});
  PaintBox1->SetFocus();
}

// A key that does a command is swallowed, so that no character follows it, also when the state
// of the game leaves the command undone.
void TForm1::FormKeyDown(platform::TKeyCode& key, platform::TShiftState shift) {
  const std::optional<KeyAction> action = KeyDownAction(key, shift, ActiveControl() == PaintBox1);
  if (!action) return;
  RunKeyCommand(*action);
  key = 0;
}

void TForm1::FormKeyPress(char& key) {
  if (const std::optional<KeyAction> action = TypedAction(key)) RunKeyCommand(*action);
}

void TForm1::RunKeyCommand(const KeyAction& action) {
  switch (action.command) {
    case KeyCommand::MoveInLayer:
    case KeyCommand::MoveToLayer:
    case KeyCommand::MoveToCentre:
      MoveCursor(action.step);
      break;
    case KeyCommand::PlaceMark:
      UseCursor();
      break;
    case KeyCommand::NewGame:
      Image4Click();
      break;
    case KeyCommand::TakeBack:
      Image1Click();
      break;
    case KeyCommand::Analyse:
      analyseBtnClick();
      break;
    case KeyCommand::RepeatNews:
      RepeatNews();
      break;
    case KeyCommand::TellPosition:
      TellPosition();
      break;
    case KeyCommand::TellStatus:
      TellStatus();
      break;
    case KeyCommand::Help:
      ShowHelp();
      break;
    case KeyCommand::GameMenu:
      ShowGameMenu(MenuPlace());
      break;
    case KeyCommand::Close:
      Close();
      break;
    case KeyCommand::Dismiss:    // Qt's
    case KeyCommand::MoveFocus:  // Qt's
      break;
  }
}

// The analysis cannot be left half-way; the board stops drawing and the window closes as soon
// as the analysis has run out.
void TForm1::FormCloseQuery(bool& canClose) {
  if (CurrentGameState() != Analysing) return;
  CloseRequested = true;
  WithdrawBoard();
  canClose = false;
  Hide();
}

// A game that starts finished keeps its line on the screen until the first command; after a win
// in play, a paint leaves every cell plain. Afterwards, from the message loop, a cell the paint's
// clip cut through is drawn whole, and the marks are readied at the scale the board now has: the
// paint does not wait for them, and the first mark does not have to make its font and glyphs.
void TForm1::PaintBox1Paint() {
  PaintBoard();
  if (StartLineStands()) ShowWinningLine(CurrentWinningLine());
  preparationTimer_.SetEnabled(true);
}

// By the focus: the cursor's cell, a picture, or the board's corner.
platform::TPoint TForm1::MenuPlace() const {
  if (CursorShown()) {
    const platform::TRect r = CellRect(CursorCell());
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  const platform::TControl* focused = ActiveControl();
  if (focused != nullptr && focused != PaintBox1)
    return {focused->Left() - PaintBox1->Left() + focused->Width() / 2,
            focused->Top() - PaintBox1->Top() + focused->Height() / 2};
  return BoardMenuCorner;
}

void TForm1::ShowGameMenu(platform::TPoint onBoard) {
  if (!TakesInput()) return;
  platform::TPopupMenu menu;
  menu.Items = GameMenuItems({.newGame = [this] { Image4Click(); },
                              .takeBack = [this] { Image1Click(); },
                              .analyse = [this] { analyseBtnClick(); },
                              .help = [this] { ShowHelp(); },
                              .about = [this] { ShowAbout(); },
                              .close = [this] { Close(); }});
  menu.Popup(PaintBox1->ClientToScreen(onBoard));
}

void TForm1::ShowHelp() {
  ShowTextDialog(*this, Tr(HelpCaption), HelpText());
}

void TForm1::ShowAbout() {
  ShowTextDialog(*this, Tr(AboutCaption), AboutText());
}

void TForm1::PaintBox1MouseMove(platform::TShiftState, int x, int y) {
  const platform::TPoint at{x, y};
  if (lastPointer_ && *lastPointer_ != at) HideCursor();
  lastPointer_ = at;
  TrackHover(CellAt(x, y));
}

void TForm1::PaintBox1MouseEnter(int x, int y) {
  lastPointer_ = platform::TPoint{x, y};
  PointerArrived(CellAt(x, y));
}

std::optional<engine::CellIndex> TForm1::CellUnderPointer() const {
  const std::optional<platform::TPoint> at = PaintBox1->PointerPosition();
  if (!at) return std::nullopt;
  return CellAt(at->X, at->Y);
}

// Beside the board, on the margins, the status line and the pictures, the right button opens the
// menu too.
void TForm1::FormMouseDown(platform::TMouseButton button, platform::TShiftState, int x, int y) {
  if (button == platform::mbRight) ShowGameMenu({x - PaintBox1->Left(), y - PaintBox1->Top()});
}

// A press places the mark with any button, on the free cell the mouse was last seen over, as the
// controller decides. A right one with no mark to place, on a mark, between the cells, right
// after a mark before the mouse moved, or when the game takes none, opens the menu; but not the
// second press of a double click, whose first may just have placed the mark it lands on.
void TForm1::PaintBox1MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x,
                                int y) {
  HideCursor();
  if (button == platform::mbRight && !CommandAvailable(PlaceMark) &&
      !shift.Contains(platform::ssDouble)) {
    ShowGameMenu({x, y});
    return;
  }
  ExecuteCommand(PlaceMark);
}

void TForm1::Image4Click() {
  ExecuteCommand(NewGame);
}

void TForm1::Image1Click() {
  ExecuteCommand(TakeBack);
}

void TForm1::analyseBtnClick() {
  ExecuteCommand(Analyse);
  if (CloseRequested && CurrentGameState() != Analysing) Close();
}

void TForm1::replyTimerTimer() {
  replyTimer_.SetEnabled(false);
  ReplyDue();
}

void TForm1::Image2Click() {
  platform::ShellOpen(MakerWebsite);
}

void window_state::Reset() {
  CloseRequested = false;
}

bool CloseIsRequested() {
  return CloseRequested;
}

void DrawButtonBevel(TImage* image) {
  platform::TBitmap& bitmap = image->Bitmap();
  bitmap.Canvas.Pen = {};
  for (int i = 0; i < ButtonBevelWidth; ++i)
    DrawBevelRing(bitmap.Canvas, bitmap.Width(), bitmap.Height(), i, BevelDark, BevelLight);
}

}  // namespace game
