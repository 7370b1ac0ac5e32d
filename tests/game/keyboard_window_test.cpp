// SPDX-License-Identifier: GPL-3.0-or-later
// The real window played from the keyboard, on Qt's offscreen platform: the board's cursor, the
// commands' keys and the focus going round the controls.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/board.h"
#include "game/board_reading.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/controller.h"
#include "game/game_menu.h"
#include "game/help_text.h"
#include "game/main_window.h"
#include "platform/internal/widgets.h"
#include "window_driver.h"

namespace {

using game::Form1;
using namespace window_test;

using KeyboardWindowTest = LiveWindowTest;

// To the control with the focus, as the window system sends a key.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* window = WidgetOf(*Form1);
  QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key, modifiers);
}

QImage Shown(const platform::TControl& control) {
  return WidgetOf(control)->grab().toImage();
}
QImage Shown(const platform::TForm& form) {
  return WidgetOf(form)->grab().toImage();
}

TEST_F(KeyboardWindowTest, TheBoardHasTheFocusAndItsKeysPlayAsTheMouseDoes) {
  EXPECT_EQ(Form1->ActiveControl(), Form1->PaintBox1);
  const std::vector<platform::TColor> plain = BoardPixels();
  Key(Qt::Key_Right);  // shows the cursor on the centre
  EXPECT_TRUE(game::CursorShown());
  EXPECT_NE(BoardPixels(), plain);
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Up})
    Key(key);
  EXPECT_EQ(game::CursorCell(), 3);
  Key(Qt::Key_Return);
  EXPECT_EQ(engine::Board[3], 1);
  Key(Qt::Key_Home);
  Key(Qt::Key_Space);
  EXPECT_EQ(engine::Board[14], 2);
  Key(Qt::Key_Enter);
  EXPECT_EQ(engine::MoveCount, 2) << "an occupied cell";
  EXPECT_EQ(StatusText(), "O  aan zet");
  // The mouse takes over: the cursor hides in place, and the board is drawn as by the mouse.
  PlayCell(5);
  EXPECT_FALSE(game::CursorShown());
  EXPECT_EQ(game::CursorCell(), 14);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(CountOnBoard({0, 0, 721, 713}, platform::clBlack), 0) << "no cursor left";
  Key(Qt::Key_Left);
  MoveOnBoard(CellCentre(5).x(), CellCentre(5).y());  // as when a menu closes over the board
  EXPECT_TRUE(game::CursorShown()) << "the pointer has not moved";
  EXPECT_GT(CountOnBoard(game::CellRect(14), platform::clBlack), 0);
}

// A repaint paints the winning line's cells plain while the line still counts as shown, as the
// window system asks for the whole window or the program for the whole board: the cursor that
// then passes over one of them puts back the plain ground it finds, and a screen reader hears of
// no highlight there any more.
TEST_F(KeyboardWindowTest, TheCursorLeavesNoHighlightOfAWinningLineThatARepaintTookAway) {
  const struct {
    const char* what;
    std::function<void()> repaint;
  } repaints[] = {
      {"an expose of the window",
       [] {
         const platform::TPaintBox& box = *Form1->PaintBox1;
         ExposeBoard(QRect(QPoint(-box.Left(), -box.Top()), WidgetOf(*Form1)->size()));
       }},
      {"the board invalidated",
       [] {
         Form1->PaintBox1->Invalidate();
         platform::Application->ProcessMessages();
       }},
  };
  const engine::CellIndex crossed = 2;
  for (const auto& r : repaints) {
    Key(Qt::Key_N, Qt::ControlModifier);
    PlayCells({1, 10, 2, 11, 3});  // O's line 1-2-3
    ASSERT_EQ(game::CurrentGameState(), game::GameOver) << r.what;
    ASSERT_GT(CountOnBoard(game::CellRect(crossed), game::WinHighlight), 0) << r.what;
    r.repaint();
    ASSERT_TRUE(game::IsWinningLineShown()) << r.what;
    for (const engine::CellIndex cell : {1, 2, 3})
      ASSERT_EQ(CountOnBoard(game::CellRect(cell), game::WinHighlight), 0)
          << r.what << ": cell " << int(cell) << " painted plain";
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Up})
      Key(key);  // shown, then from the centre onto the line's middle
    ASSERT_EQ(game::CursorCell(), crossed) << r.what;
    ASSERT_GT(CountOnBoard(game::CellRect(crossed), platform::clBlack), 0) << r.what;
    Key(Qt::Key_Down);
    ASSERT_EQ(game::CursorCell(), 5) << r.what;
    EXPECT_EQ(CountOnBoard(game::CellRect(crossed), platform::clBlack), 0) << r.what;
    EXPECT_EQ(CountOnBoard(game::CellRect(crossed), game::WinHighlight), 0) << r.what;
    for (const engine::CellIndex cell : {1, 2, 3})
      EXPECT_EQ(game::CellReadingDescription(cell).find(game::WinningLineText), std::string::npos)
          << r.what << ", cell " << int(cell) << ": " << game::CellReadingDescription(cell);
  }
}

// An expose of part of the board repaints only there: a cell out of it keeps its highlight, to
// the eye, the cursor and a screen reader alike, and a cell the expose cut through is then drawn
// whole, plain, so that no cell shows two looks.
TEST_F(KeyboardWindowTest, APartialExposeLeavesEachCellOneLookThatTheCursorAndTheReaderKeep) {
  PlayCells({1, 10, 2, 11, 3});  // O's line 1-2-3
  ASSERT_EQ(game::CurrentGameState(), game::GameOver);
  const int lit = CountOnBoard(game::CellRect(3), game::WinHighlight);
  ASSERT_GT(lit, 0);
  const platform::TRect two = game::CellRect(2);
  // All of cell 1, the left half of cell 2, none of cell 3.
  ExposeBoard(QRect(QPoint(0, 0), QPoint((two.Left + two.Right) / 2, 600)));
  platform::Application->ProcessMessages();
  EXPECT_EQ(CountOnBoard(game::CellRect(1), game::WinHighlight), 0) << "repainted plain";
  EXPECT_EQ(CountOnBoard(two, game::WinHighlight), 0) << "cut through, then drawn whole";
  EXPECT_EQ(CountOnBoard(game::CellRect(3), game::WinHighlight), lit) << "not repainted";
  for (const engine::CellIndex cell : {1, 2, 3})
    EXPECT_EQ(game::CellReadingDescription(cell).find(game::WinningLineText) != std::string::npos,
              cell == 3)
        << "cell " << int(cell) << ": " << game::CellReadingDescription(cell);
  for (const Qt::Key key :
       {Qt::Key_Right, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Right})
    Key(key);  // shown, then from the centre onto cell 3
  ASSERT_EQ(game::CursorCell(), 3);
  Key(Qt::Key_Left);
  EXPECT_EQ(CountOnBoard(game::CellRect(3), game::WinHighlight), lit)
      << "the cursor gives back the highlight it covered";
}

TEST_F(KeyboardWindowTest, TabGoesRoundTheBoardThePicturesAndTheLogoAndDrawsTheFocusItBrings) {
  const platform::TControl* const order[] = {Form1->newBtn, Form1->backBtn, Form1->analyseBtn,
                                             Form1->Image2, Form1->PaintBox1};
  const QImage window = Shown(*Form1), newGame = Shown(*Form1->newBtn);
  for (const platform::TControl* control : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Form1->ActiveControl(), control);
  }
  EXPECT_TRUE(game::CursorShown()) << "the focus on the board is its cursor";
  for (int i = 3; i >= 0; --i) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Form1->ActiveControl(), order[i]);
  }
  EXPECT_FALSE(game::CursorShown());
  EXPECT_NE(Shown(*Form1->newBtn), newGame) << "reached by Tab, the focus is drawn";
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Form1->newBtn->SetFocus();
  EXPECT_EQ(Form1->ActiveControl(), Form1->newBtn);
  EXPECT_EQ(Shown(*Form1->newBtn), newGame) << "given by the program, it is not";
  Form1->PaintBox1->SetFocus();
  MoveOnBoard(299, 300);
  MoveOnBoard(300, 300);
  EXPECT_EQ(Shown(*Form1), window) << "the keys leave no trace";
}

TEST_F(KeyboardWindowTest, SpaceAndEnterOnAFocusedPictureDoWhatItsClickDoes) {
  PlayCells({14, 1});
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);  // take back
  Key(Qt::Key_Space);
  EXPECT_EQ(engine::MoveCount, 1);
  Key(Qt::Key_Tab);  // analyse
  Key(Qt::Key_Return);
  EXPECT_TRUE(game::AreAnnotationsShown());
  EXPECT_EQ(engine::MoveCount, 1) << "Enter there places nothing";
  Key(Qt::Key_Tab);  // the logo
  Key(Qt::Key_Space);
  EXPECT_EQ(opened, std::vector<std::string>{game::MakerWebsite});
}

TEST_F(KeyboardWindowTest, TheCommandsHaveTheirKeysAsGnomeAndKdeGamesHaveThem) {
  PlayCells({14, 1, 3});
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(engine::MoveCount, 2);
  Key(Qt::Key_Z);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(engine::MoveCount, 2) << "Z alone or with Alt";
  // Ctrl+H types Backspace's character; it analyses and takes nothing back.
  QKeyEvent ctrlH(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, "\b");
  QApplication::sendEvent(WidgetOf(*Form1), &ctrlH);
  EXPECT_TRUE(game::AreAnnotationsShown());
  EXPECT_EQ(engine::MoveCount, 2);
  PlayCell(5);
  EXPECT_FALSE(game::AreAnnotationsShown());
  Key(Qt::Key_H);
  EXPECT_TRUE(game::AreAnnotationsShown());
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(StatusText(), "O  aan zet");
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Form1->Visible()) << "closed as by the close box";
  EXPECT_TRUE(platform::Application->Terminated());
}

TEST_F(KeyboardWindowTest, KeysDuringTheAnalysisDoNothingAndCtrlQClosesWhenItEnds) {
  PlayCells({14, 1});
  Key(Qt::Key_Right);  // the cursor shows on 14
  AnalyseWhile([] {
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Return, Qt::Key_Space,
                              Qt::Key_H, Qt::Key_F1, Qt::Key_F10, Qt::Key_Menu})
      Key(key);
    Key(Qt::Key_N, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game::CursorCell(), 14);
    EXPECT_EQ(engine::MoveCount, 2);
    Key(Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(game::CursorCell(), 14);
  EXPECT_FALSE(Form1->Visible()) << "closed once the analysis ran out";
}

TEST_F(KeyboardWindowTest, F10ShiftF10TheMenuKeyAndARightClickOffTheCellsOpenTheMenu) {
  const std::function<void()> openers[] = {
      [] { Key(Qt::Key_F10); },
      [] { Key(Qt::Key_F10, Qt::ShiftModifier); },
      [] { Key(Qt::Key_Menu); },
      [] {
        MoveOnBoard(300, 100);
        PressOnBoard(300, 100, Qt::RightButton);
      },
      [] {  // on the status line
        QWidget* status = WidgetOf(*Form1->msgtext);
        SendMouse(status, QEvent::MouseButtonPress, 50, 10, Qt::RightButton);
      },
  };
  for (const auto& open : openers) {
    bool popup = false;
    ASSERT_TRUE(WhileOpen(open, [&popup](QWidget* menu) {
      popup = (menu->windowFlags() & Qt::Popup) == Qt::Popup;
      Escape(menu);
    }));
    EXPECT_TRUE(popup);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closed it";
  }
  // On a free cell a right press places the mark, as any button does.
  EXPECT_FALSE(WhileOpen([] { PlayCell(14, Qt::RightButton); }, Escape));
  EXPECT_EQ(engine::Board[14], 1);
}

// A mode by its letter keeps the game: "you play O" in the middle of a game lets the computer
// take X from the position; after the finished game "two people" is a new game; and with X to
// move "you play O" has the computer think at once.
TEST_F(KeyboardWindowTest, AModeChosenByItsLetterPlaysOnFromThePosition) {
  const auto choose = [](Qt::Key letter) {
    ASSERT_TRUE(WhileOpen([] { Key(Qt::Key_F10, Qt::ShiftModifier); },
                          [letter](QWidget* menu) { QTest::keyClick(menu, letter); }));
  };
  PlayCells({1, 10, 2, 11});
  choose(Qt::Key_O);
  EXPECT_EQ(game::CurrentSetup().computer, 2);
  EXPECT_EQ(engine::MoveCount, 4);
  PlayCell(3);
  ASSERT_EQ(game::CurrentGameState(), game::GameOver);
  choose(Qt::Key_T);
  EXPECT_EQ(game::CurrentSetup().computer, 0);
  EXPECT_EQ(engine::MoveCount, 0);
  PlayCell(14);
  choose(Qt::Key_O);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_EQ(StatusText(), "X (computer) denkt na");
}

// Qt shows what the items say: the commands that would do nothing greyed, and the puzzle series
// one choice with the modes, apart from the levels' choice. The groups are the menu's, gone with
// it: each action is known by the number of its group, 0 for none.
TEST_F(KeyboardWindowTest, TheMenuGreysWhatWouldDoNothingAndMarksThePuzzlesAsAMode) {
  std::vector<std::string> greyed;
  std::vector<int> groups;
  bool exclusive = true;
  ASSERT_TRUE(WhileOpen([] { Key(Qt::Key_F10); },
                        [&](QWidget* menu) {
                          std::vector<const QActionGroup*> seen;
                          for (const QAction* action : menu->actions()) {
                            if (!action->isSeparator() && !action->isEnabled())
                              greyed.push_back(action->text().toStdString());
                            const QActionGroup* group = action->actionGroup();
                            if (group != nullptr && !group->isExclusive()) exclusive = false;
                            auto known = std::find(seen.begin(), seen.end(), group);
                            if (group != nullptr && known == seen.end())
                              known = seen.insert(seen.end(), group);
                            groups.push_back(group == nullptr ? 0 : int(known - seen.begin()) + 1);
                          }
                          Escape(menu);
                        }));
  EXPECT_EQ(greyed, (std::vector<std::string>{game::TakeBackItem, game::NextPuzzleItem,
                                              game::LevelItems[1], game::LevelItems[2],
                                              game::LevelItems[3], game::LevelItems[4]}));
  // The commands and their separator, the four modes and the next puzzle, a separator, the four
  // levels, and the rest in no group.
  const std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 2, 2, 2};
  ASSERT_GE(groups.size(), expected.size());
  EXPECT_EQ(std::vector<int>(groups.begin(), groups.begin() + expected.size()), expected);
  EXPECT_EQ(*std::max_element(groups.begin(), groups.end()), 2);
  EXPECT_TRUE(exclusive);
}

TEST_F(KeyboardWindowTest, F1OpensTheHelpAndEscapeClosesIt) {
  std::string caption;
  QSize helpSize;
  ASSERT_TRUE(WhileOpen([] { Key(Qt::Key_F1); },
                        [&](QWidget* dialog) {
                          caption = dialog->windowTitle().toStdString();
                          helpSize = dialog->size();
                          Escape(dialog);
                        }));
  EXPECT_EQ(caption, game::HelpCaption);
  // Within the screen, the rest scrolled.
  const QSize screen = WidgetOf(*Form1)->screen()->availableGeometry().size();
  EXPECT_TRUE(helpSize.width() <= screen.width() && helpSize.height() <= screen.height())
      << helpSize.width() << "x" << helpSize.height();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Form1->ActiveControl(), Form1->PaintBox1) << "the focus back on the board";
  // From the menu, the about, by its letter.
  std::string about;
  QSize aboutSize;
  WhileOpen([] { Key(Qt::Key_F10); },
            [&](QWidget* menu) {
              QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (dialog == nullptr) return;
                about = dialog->windowTitle().toStdString();
                aboutSize = dialog->size();
                Escape(dialog);
              });
              QTest::keyClick(menu, Qt::Key_R);
            });
  EXPECT_EQ(about, game::AboutCaption);
  EXPECT_LT(aboutSize.height(), helpSize.height() / 2) << "as high as its few lines";
}

// The about names the makers and shows the website as a link, which Tab reaches and Enter opens
// in the desktop's browser, the dialog staying open.
TEST_F(KeyboardWindowTest, TheAboutShowsTheCopyrightAndOpensTheWebsiteFromItsLink) {
  std::string text, linkText, linkAddress;
  std::vector<std::string> openedInside;
  bool stayed = false;
  WhileOpen([] { Key(Qt::Key_F10); },
            [&](QWidget* menu) {
              QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                auto* browser = dialog ? dialog->findChild<QTextBrowser*>() : nullptr;
                if (browser == nullptr) return;
                text = browser->document()->toPlainText().toStdString();
                for (QTextBlock block = browser->document()->begin(); block.isValid();
                     block = block.next())
                  for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                    if (fragment.fragment().charFormat().isAnchor()) {
                      linkText = fragment.fragment().text().toStdString();
                      linkAddress = fragment.fragment().charFormat().anchorHref().toStdString();
                    }
                QTest::keyClick(browser, Qt::Key_Tab);
                QTest::keyClick(browser, Qt::Key_Return);
                openedInside = opened;
                stayed = QApplication::activeModalWidget() == dialog;
                Escape(dialog);
              });
              QTest::keyClick(menu, Qt::Key_R);
            });
  EXPECT_NE(text.find("© 2026 de makers van Terlino (3D)"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("Website: ") + settings::Website), std::string::npos) << text;
  EXPECT_EQ(linkText, settings::Website);
  EXPECT_EQ(linkAddress, settings::Website);
  EXPECT_EQ(openedInside, std::vector<std::string>{settings::Website}) << "Tab, then Enter";
  EXPECT_TRUE(stayed);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The menu shows the keys of its commands beside them, but the window's key handling stays the one
// that acts on them: in the open menu they do nothing, and with the menu closed Ctrl+Q asks to
// close exactly once, after the menu's items have had the key. The items still work.
TEST_F(KeyboardWindowTest, TheMenuShowsItsCommandsKeysAndOnlyTheWindowActsOnThem) {
  int closeQueries = 0;
  Form1->OnCloseQuery = [&closeQueries](bool& canClose) {
    ++closeQueries;
    canClose = false;
  };
  std::vector<std::string> keysShown;
  bool menuStayed = false;
  std::string dialog;
  ASSERT_TRUE(WhileOpen([] { Key(Qt::Key_F10); },
                        [&](QWidget* menu) {
                          for (const QAction* action : menu->actions())
                            if (!action->shortcut().isEmpty())
                              keysShown.push_back(action->text().toStdString() + " " +
                                                  action->shortcut().toString().toStdString());
                          QTest::keyClick(menu, Qt::Key_Q, Qt::ControlModifier);
                          menuStayed = QApplication::activePopupWidget() == menu;
                          QTimer::singleShot(0, [&dialog] {
                            if (QWidget* shown = QApplication::activeModalWidget()) {
                              dialog = shown->windowTitle().toStdString();
                              Escape(shown);
                            }
                          });
                          QTest::keyClick(menu, Qt::Key_H);
                        }));
  EXPECT_EQ(keysShown, (std::vector<std::string>{"&Nieuw spel Ctrl+N", "&Zet terug Ctrl+Z",
                                                 "&Analyseren H", "&Help F1", "&Sluiten Ctrl+Q"}));
  EXPECT_TRUE(menuStayed);
  EXPECT_EQ(closeQueries, 0) << "Ctrl+Q in the open menu";
  EXPECT_EQ(dialog, game::HelpCaption) << "the help item, by its letter";
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(closeQueries, 1);
  WhileOpen([] { Key(Qt::Key_F10); }, [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_S); });
  EXPECT_EQ(closeQueries, 2) << "the close item, by its letter";
}

}  // namespace
