// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/internal/widgets.h"
#include "platform/paint_box.h"

namespace {

using namespace platform;

TEST(Form, SingleBorderWithSystemMenuAndMinimiseGivesAFixedWindowWithoutMaximise) {
  TForm form;
  form.SetCaption("Terlino (3D)");
  form.SetBorderStyle(bsSingle);
  form.SetBorderIcons({biSystemMenu, biMinimize});
  form.SetClientSize(751, 779);
  form.SetPosition(280, 122);
  const QWidget& window = *WidgetOf(form);

  EXPECT_EQ(window.windowTitle(), QString("Terlino (3D)"));
  // An equal minimum and maximum is what keeps a Qt window at one size.
  EXPECT_EQ(window.minimumSize(), QSize(751, 779));
  EXPECT_EQ(window.maximumSize(), QSize(751, 779));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.pos(), QPoint(280, 122));

  form.Show();
  // The size is checked again once the show events have been handled, as showing a window can
  // still alter its geometry.
  Application->ProcessMessages();
  EXPECT_EQ(window.size(), QSize(751, 779)) << "the client area";
  EXPECT_EQ(form.ClientWidth(), 751);
  EXPECT_EQ(form.Left(), 280);

  // Asked to maximise or to fill the screen all the same, as Qt's own decoration on Wayland
  // offers, the window returns to its one size.
  for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    // Goes straight to the widget, past the form's own setters, as a request from the window
    // system would. The state is read only after the messages have run, to give the form its
    // chance to undo it.
    WidgetOf(form)->setWindowState(state);
    Application->ProcessMessages();
    EXPECT_EQ(window.windowState(), Qt::WindowNoState) << state;
    EXPECT_EQ(window.size(), QSize(751, 779)) << state;
  }
}

TEST(Form, IconKeepsEveryRenditionAtItsOwnSizeWithItsGroundLeftOut) {
  // Each rendition has its own ground (bottom-left) and its own mark colour, so a rendition
  // scaled from another one would show the wrong mark or the other's ground.
  const struct {
    int size;
    TColor ground, mark;
  } cases[] = {{16, clWhite, clRed}, {32, clBlack, clBlue}, {64, clRed, clWhite}};
  TBitmap renditions[std::size(cases)];
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    renditions[i].SetSize(cases[i].size, cases[i].size, cases[i].ground);
    // The mark sits at (1, 1), clear of the bottom-left pixel that sets the ground and of both
    // corners tested below.
    renditions[i].SetPixel(1, 1, cases[i].mark);
  }
  TForm form;
  form.SetIcon(renditions, true);

  const QIcon icon = WidgetOf(form)->windowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
  for (const auto& c : cases) {
    // As a screen at 100 % asks for it; one of the test screens is at 200 %.
    const QImage shown = icon.pixmap(QSize(c.size, c.size), 1.0).toImage();
    // An icon may hand out a smaller pixmap than was asked for. The test stops here then, since
    // the pixel positions below would no longer fit.
    ASSERT_EQ(shown.size(), QSize(c.size, c.size));
    const QColor mark = shown.pixelColor(1, 1);
    // qRgb always gives full alpha, so this compares the colour alone; the mark's opacity has its
    // own check.
    EXPECT_EQ(qRgb(mark.red(), mark.green(), mark.blue()),
              qRgb(RedOf(c.mark), GreenOf(c.mark), BlueOf(c.mark)))
        << c.size;
    EXPECT_EQ(mark.alpha(), 255) << c.size;
    // The ground must be transparent in the corner it is taken from and also in the opposite one,
    // so clearing a single pixel is not enough.
    EXPECT_EQ(shown.pixelColor(0, c.size - 1).alpha(), 0) << c.size;
    EXPECT_EQ(shown.pixelColor(c.size - 1, 0).alpha(), 0) << c.size;
  }
}

TEST(Form, ControlsStackInCreationOrder) {
  TForm form;
  auto* below = new TPaintBox(&form);
  auto* above = new TPaintBox(&form);
  below->SetBounds(0, 0, 50, 50);
  above->SetBounds(10, 10, 20, 20);
  // childAt passes over hidden children, so the form has to be visible first.
  form.Show();
  // (15, 15) lies in both boxes, so the later one must be found; (5, 5) lies in the first one
  // only.
  EXPECT_EQ(WidgetOf(form)->childAt(15, 15), WidgetOf(*above));
  EXPECT_EQ(WidgetOf(form)->childAt(5, 5), WidgetOf(*below));
}

// A line edit swallows Backspace itself, so only a preview can show it to the form.
class KeyPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records each character the form is given, in order, for the tests to compare.
    form_.OnKeyPress = [this](char& key) { typed_ += key; };
    // The form's widget is the parent and deletes the edit, so the fixture must not.
    edit_ = new QLineEdit(WidgetOf(form_));
    edit_->setText("abc");
    form_.Show();
    // setText left the cursor behind "abc", so a first Backspace removes the c.
    edit_->setFocus();
  }

  TForm form_;
  QLineEdit* edit_ = nullptr;
  std::string typed_;
};

TEST_F(KeyPreviewTest, FormSeesTypedCharactersBeforeTheFocusedControl) {
  form_.SetKeyPreview(true);
  QTest::keyClick(edit_, Qt::Key_Backspace);
  QTest::keyClick(edit_, Qt::Key_Left);
  QTest::keyClick(edit_, Qt::Key_Shift);
  QTest::keyClick(edit_, Qt::Key_A);
  QTest::keyClick(edit_, Qt::Key_A, Qt::AltModifier);
  // Built by hand to set the last argument, which marks the event as the auto-repeat of a held
  // key.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b", true);
  QApplication::sendEvent(edit_, &repeat);
  // Step by step: Backspace gives "ab", Left puts the cursor after the a, A gives "aab", Alt+A
  // "aaab", and the repeated Backspace "aab" again. This is checked before Ctrl+Backspace, which
  // would change the text once more.
  EXPECT_EQ(edit_->text(), QString("aab")) << "the control still gets the keys";
  // X11 gives Ctrl+Backspace the text of Backspace.
  QKeyEvent control(QEvent::KeyPress, Qt::Key_Backspace, Qt::ControlModifier, "\b");
  QApplication::sendEvent(edit_, &control);
  // Backspace, A, the repeat and Ctrl+Backspace are heard. Left and Shift type no character, and
  // Alt+A is kept from the form although the edit inserts it. Ctrl+Backspace must arrive as 0x7f
  // despite its event text, so that a handler can tell it from a plain Backspace.
  EXPECT_EQ(typed_, std::string("\ba\b\x7f"));
}

TEST_F(KeyPreviewTest, SwallowedCharacterDoesNotReachTheControl) {
  form_.SetKeyPreview(true);
  // Replaces the fixture's recorder. The key comes by reference, and setting it to 0 is what stops
  // it from reaching the edit.
  form_.OnKeyPress = [](char& key) {
    if (key == '\b') key = 0;
  };
  QTest::keyClick(edit_, Qt::Key_Backspace);
  EXPECT_EQ(edit_->text(), QString("abc"));
}

TEST_F(KeyPreviewTest, WithoutPreviewTheFormHearsOnlyWhatReachesIt) {
  form_.SetKeyPreview(false);
  QTest::keyClick(edit_, Qt::Key_Backspace);
  EXPECT_EQ(typed_, "");
  // Sent to the form's own widget, the key is heard without preview; the one before it ended in
  // the edit, which had used it up.
  QTest::keyClick(WidgetOf(form_), Qt::Key_Backspace);
  EXPECT_EQ(typed_, "\b");
}

TEST(Form, CloseQueryCanRefuseAndOtherwiseOnCloseRunsAndTheWindowHides) {
  TForm form;
  bool allow = false;
  int closes = 0;
  // Reads `allow` at the moment of each call, so changing the variable between the two Close calls
  // is enough to turn refusal into consent.
  form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
  form.OnClose = [&] { ++closes; };
  form.Show();
  form.Close();
  EXPECT_TRUE(form.Visible());
  // A refusal has to come before OnClose, so that its handler never runs for a form that stays
  // open.
  EXPECT_EQ(closes, 0);
  allow = true;
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Application->Terminated()) << "only the main form ends the application";
}

}  // namespace
