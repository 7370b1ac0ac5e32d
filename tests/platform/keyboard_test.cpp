// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on a form: virtual keys before the characters, tab stops in their order with the
// focus drawn only when Tab brought it, and a popup menu's chosen item.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/widgets.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/paint_box.h"

namespace {

using namespace platform;

// Sends Qt key events to live widgets and compares what the platform layer's handlers, focus and
// menus make of them. Down is one OnKeyDown call as the fixture logs it, comparable so that whole
// logs can be matched at once. The tab stop test walks the focus round a form and compares grabbed
// pictures to see when it is drawn. The menu tests queue their key presses before calling Popup,
// which returns only when the menu has closed.
struct Down {
  TKeyCode key;
  bool shift, ctrl, alt;
  bool operator==(const Down&) const = default;
};

// With key preview on, the form's handlers see a key before the focused edit does. They log it in
// `downs_` and its character in `typed_`, so a test can compare the form's view with the edit's
// own text.
class KeyDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetKeyPreview(true);
    form_.OnKeyDown = [this](TKeyCode& key, TShiftState shift) {
      downs_.push_back(
          {key, shift.Contains(ssShift), shift.Contains(ssCtrl), shift.Contains(ssAlt)});
      // The key comes by reference; set to 0 it is used up, and neither OnKeyPress nor the edit
      // gets it.
      if (key == swallow_) key = 0;
    };
    form_.OnKeyPress = [this](char& key) { typed_ += key; };
    // The form's widget is its parent and deletes it; `edit_` only points to it.
    edit_ = new QLineEdit(WidgetOf(form_));
    form_.Show();
    edit_->setFocus();
  }

  TForm form_;
  QLineEdit* edit_ = nullptr;
  std::vector<Down> downs_;
  std::string typed_;
  // 0 swallows nothing, since a key that is already 0 would just be set to 0 again.
  TKeyCode swallow_ = 0;
};

TEST_F(KeyDownTest, EveryKeyArrivesAsItsVirtualKeyBeforeItsCharacter) {
  // Both Enter keys become vkReturn, and Backtab becomes vkTab with shift set even though the
  // event carries no modifier.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Down down;
  } cases[] = {
      {Qt::Key_Left, Qt::NoModifier, {vkLeft, false, false, false}},
      {Qt::Key_PageUp, Qt::NoModifier, {vkPrior, false, false, false}},
      {Qt::Key_PageDown, Qt::NoModifier, {vkNext, false, false, false}},
      {Qt::Key_Home, Qt::NoModifier, {vkHome, false, false, false}},
      {Qt::Key_Enter, Qt::NoModifier, {vkReturn, false, false, false}},
      {Qt::Key_Return, Qt::NoModifier, {vkReturn, false, false, false}},
      {Qt::Key_Backtab, Qt::NoModifier, {vkTab, true, false, false}},
      {Qt::Key_F1, Qt::NoModifier, {vkF1, false, false, false}},
      {Qt::Key_F10, Qt::ShiftModifier, {vkF10, true, false, false}},
      {Qt::Key_Menu, Qt::NoModifier, {vkApps, false, false, false}},
      {Qt::Key_Z, Qt::ControlModifier, {KeyOfLetter('Z'), false, true, false}},
      {Qt::Key_H, Qt::AltModifier, {KeyOfLetter('H'), false, false, true}},
  };
  for (const auto& c : cases) {
    downs_.clear();
    QTest::keyClick(edit_, c.key, c.modifiers);
    // Compared with a list of one, so a key told twice fails as well as a wrong one.
    EXPECT_EQ(downs_, std::vector<Down>{c.down}) << "Qt key " << c.key;
  }
  downs_.clear();
  QTest::keyClick(edit_, Qt::Key_Shift);
  EXPECT_TRUE(downs_.empty()) << "a key with no virtual key here";
}

TEST_F(KeyDownTest, ASwallowedKeyTypesNothingAndTheControlDoesNotSeeIt) {
  swallow_ = KeyOfLetter('A');
  QTest::keyClick(edit_, Qt::Key_A);
  // B goes through untouched, which shows that the handlers and the edit do work and that A was
  // stopped by the swallowing.
  QTest::keyClick(edit_, Qt::Key_B);
  EXPECT_EQ(typed_, "b");
  EXPECT_EQ(edit_->text(), QString("b"));
  // Ctrl+H types Backspace's character on X11; swallowed, it types none.
  swallow_ = KeyOfLetter('H');
  // Built by hand so that it surely carries the text "\b".
  QKeyEvent ctrlH(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, "\b");
  QApplication::sendEvent(edit_, &ctrlH);
  EXPECT_EQ(typed_, "b");
}

TEST(TabStops, TabGoesRoundInTabOrderAndOnlyTheFocusItBringsIsDrawnAndTold) {
  TForm form;
  TPaintBox* board = new TPaintBox(&form);
  board->SetBounds(0, 0, 40, 40);
  std::vector<TImage*> pictures;
  for (int i = 0; i < 3; ++i) {
    TImage* picture = new TImage(&form);
    picture->Bitmap().SetSize(20, 20);
    picture->SetBounds(50 + 30 * i, 0, 20, 20);
    pictures.push_back(picture);
  }
  // Created in another order than they are visited.
  TControl* const order[] = {board, pictures[2], pictures[0], pictures[1]};
  // The tab order follows `order`, not creation: board, third picture, first, second.
  for (int i = 0; i < 4; ++i) {
    order[i]->SetTabStop(true);
    order[i]->SetTabOrder(i);
  }
  std::vector<std::string> told;
  board->OnEnter = [&told] { told.push_back("enter"); };
  board->OnExit = [&told] { told.push_back("exit"); };
  form.Show();
  // Focus and its drawing depend on the window being active, so wait for that before giving any.
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
  board->SetFocus();
  // Taken while the board has the focus: the picture without any focus mark, to compare with
  // below.
  const QImage plain = WidgetOf(*pictures[2])->grab().toImage();
  // Step 1 reaches pictures[2], step 2 pictures[0], step 3 pictures[1], and step 4 gives index 0,
  // the board again.
  for (int step = 1; step <= 4; ++step) {
    // The key goes to whichever widget has the focus now, as a real one would.
    QTest::keyClick(WidgetOf(form)->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), order[step % 4]) << "after " << step << " Tab";
  }
  QTest::keyClick(WidgetOf(form)->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), pictures[1]);
  // Exit comes with the first Tab, enter with the fourth and exit with the Backtab. The board's
  // own SetFocus at the start would otherwise have put an "enter" in front.
  EXPECT_EQ(told, (std::vector<std::string>{"exit", "enter", "exit"}))
      << "the program's SetFocus tells nothing";
  // Two steps back, from pictures[1] over pictures[0] to pictures[2].
  QTest::keyClick(WidgetOf(form)->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(WidgetOf(form)->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), pictures[2]);
  EXPECT_NE(WidgetOf(*pictures[2])->grab().toImage(), plain) << "reached by Tab";
  // The focus leaves first, so that the next SetFocus is a real change and not a call on the
  // control that already has it.
  pictures[0]->SetFocus();
  pictures[2]->SetFocus();
  EXPECT_EQ(WidgetOf(*pictures[2])->grab().toImage(), plain) << "given by the program";
}

TEST(PopupMenu, TheChosenItemRunsOnceTheMenuHasGoneAndAnItemShowsItsCheck) {
  TPopupMenu menu;
  std::vector<std::string> ran;
  bool menuGone = false;
  // The first flag is the check, set on the second item alone; the third tells whether the item
  // can be chosen, and is off for the last.
  menu.Items = {{"&Eerste", false, true, true, [&] { ran.push_back("first"); }, {}},
                platform::MenuSeparator(),
                {"&Tweede",
                 true,
                 false,
                 true,
                 [&] {
                   // Looked up inside the handler, because after Popup returns the menu is gone in
                   // any case.
                   menuGone = QApplication::activePopupWidget() == nullptr;
                   ran.push_back("second");
                 },
                 {}},
                {"&Derde", false, false, false, [&] { ran.push_back("third"); }, {}}};
  std::vector<bool> checked;
  // Popup holds this function until the menu closes, so the keys are queued first and run from the
  // menu's own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activePopupWidget();
    ASSERT_NE(shown, nullptr);
    for (const QAction* action : shown->actions())
      if (!action->isSeparator()) checked.push_back(action->isChecked());
    QTest::keyClick(shown, Qt::Key_D);  // disabled: nothing
    QTest::keyClick(shown, Qt::Key_T);
  });
  menu.Popup({10, 10});
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_TRUE(menuGone);
  EXPECT_EQ(checked, (std::vector<bool>{false, true, false}));
  // Queued anew, as a single shot fires once; without it nothing would close the second menu.
  QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
  menu.Popup({10, 10});
  EXPECT_EQ(ran.size(), 1u) << "dismissed, nothing runs";
}

// The key an item shows is Qt's to draw and to tell a screen reader, beside the caption, not in
// it; pressed in the open menu it chooses nothing, and once the menu has gone it reaches the
// form's key handling alone.
TEST(PopupMenu, AnItemShowsItsKeyWhichOnlyTheFormActsOn) {
  int ran = 0;
  // The last case has no key, to see that such an item shows none.
  const struct {
    TShortCut shortCut;
    QKeySequence drawn;
  } cases[] = {
      {{KeyOfLetter('Q'), {ssCtrl}}, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {{vkF1, {}}, QKeySequence(Qt::Key_F1)},
      {{vkF10, {ssShift}}, QKeySequence(Qt::SHIFT | Qt::Key_F10)},
      {{vkApps, {}}, QKeySequence(Qt::Key_Menu)},
      {{vkReturn, {ssCtrl, ssAlt}}, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Return)},
      {{}, QKeySequence()},
  };
  TPopupMenu menu;
  for (const auto& c : cases)
    menu.Items.push_back({"&Sluiten", false, false, true, [&ran] { ++ran; }, c.shortCut});
  std::vector<QKeySequence> drawn;
  std::vector<QString> names, told;
  bool openThroughout = false;
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activePopupWidget();
    ASSERT_NE(shown, nullptr);
    for (const QAction* action : shown->actions()) {
      // A key that the action has but does not show in a context menu counts as none, so it fails
      // the comparison below.
      drawn.push_back(action->isShortcutVisibleInContextMenu() ? action->shortcut()
                                                               : QKeySequence());
      // The caption must stay bare, with no key text appended to it.
      EXPECT_EQ(action->text(), "&Sluiten");
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    // Without an accessible interface the lists stay empty, and the size check after the menu
    // fails.
    for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
      names.push_back(accessible->child(i)->text(QAccessible::Name));
      told.push_back(accessible->child(i)->text(QAccessible::Accelerator));
    }
    // Three of the keys the items show, pressed while the menu is open.
    QTest::keyClick(shown, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(shown, Qt::Key_F1);
    QTest::keyClick(shown, Qt::Key_Menu);
    // Noted before Escape, which has to close the menu or Popup would not return.
    openThroughout = QApplication::activePopupWidget() == shown;
    QTest::keyClick(shown, Qt::Key_Escape);
  });
  menu.Popup({10, 10});
  std::vector<QKeySequence> expected;
  for (const auto& c : cases)
    expected.push_back(c.drawn);
  EXPECT_EQ(drawn, expected);
  ASSERT_EQ(told.size(), std::size(cases));
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(names[i], "Sluiten");
    // The last item has no key, so what is told for it is its mnemonic: "Alt+S" from "&Sluiten".
    // The other five tell their key's text.
    EXPECT_EQ(told[i], i + 1 < told.size() ? expected[i].toString() : "Alt+S");
  }
  EXPECT_TRUE(openThroughout);
  EXPECT_EQ(ran, 0) << "the keys chose no item";

  // Made after the menu has closed, while `menu` and its items still exist: Ctrl+Q must reach the
  // form once and run no item.
  TForm form;
  int downs = 0;
  form.SetKeyPreview(true);
  form.OnKeyDown = [&downs](TKeyCode& key, TShiftState shift) {
    // Adds 1 for Ctrl+Q and 0 for any other key, such as Ctrl itself.
    downs += key == KeyOfLetter('Q') && shift.Contains(ssCtrl);
  };
  form.Show();
  QTest::keyClick(WidgetOf(form), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ran, 0);
}

}  // namespace
