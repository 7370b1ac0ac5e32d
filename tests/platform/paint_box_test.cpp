// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/widgets.h"
#include "platform/paint_box.h"
#include "test_support.h"

namespace {

using namespace platform;
using platform_test::ColourAt;
using platform_test::OnScreen;

// A form with a 100 x 60 paint box at (10, 10) whose OnPaint fills it blue and counts.
class PaintBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetClientSize(120, 80);
    box_ = new TPaintBox(&form_);
    box_->SetBounds(10, 10, 100, 60);
    box_->OnPaint = [this] {
      ++paints_;
      box_->Canvas.Brush = {clBlue, bsSolid};
      box_->Canvas.FillRect({0, 0, box_->Width(), box_->Height()});
    };
  }

  void ShowAndSettle() {
    form_.Show();
    Application->ProcessMessages();
  }

  void DrawRedRow(int y) {
    box_->Canvas.Pen = {clRed, 1};
    box_->Canvas.MoveTo(0, y);
    box_->Canvas.LineTo(box_->Width(), y);
  }

  TColor ScreenAt(int x, int y) { return ColourAt(OnScreen(form_), 10 + x, 10 + y); }

  // The window system asks for part of the client area again, as when a tool tip or another
  // window that lay on it goes away.
  void Expose(const QRect& clientArea) {
    QExposeEvent expose{QRegion(clientArea)};
    QCoreApplication::sendEvent(WidgetOf(form_)->windowHandle(), &expose);
    Application->ProcessMessages();
  }

  TForm form_;
  TPaintBox* box_ = nullptr;
  int paints_ = 0;
};

// An X server may expose a newly mapped window twice; each expose is a real request.
TEST_F(PaintBoxTest, FirstShowRunsOnPaint) {
  ShowAndSettle();
  EXPECT_GE(paints_, 1);
  EXPECT_EQ(ScreenAt(50, 30), clBlue);
}

TEST_F(PaintBoxTest, DrawingOnTheCanvasReachesTheScreenWithoutRunningOnPaint) {
  ShowAndSettle();
  const int before = paints_;
  DrawRedRow(20);
  Application->ProcessMessages();
  EXPECT_EQ(paints_, before);
  EXPECT_EQ(ScreenAt(50, 20), clRed);
  EXPECT_EQ(ScreenAt(50, 21), clBlue);
}

TEST_F(PaintBoxTest, InvalidateRunsOnPaintLikeAnExpose) {
  ShowAndSettle();
  DrawRedRow(20);
  Application->ProcessMessages();
  const int before = paints_;
  box_->Invalidate();
  Application->ProcessMessages();
  EXPECT_EQ(paints_, before + 1);
  EXPECT_EQ(ScreenAt(50, 20), clBlue);
}

TEST_F(PaintBoxTest, AnExposeRunsOnPaintClippedToTheExposedArea) {
  ShowAndSettle();
  DrawRedRow(20);
  DrawRedRow(40);
  Application->ProcessMessages();
  const int before = paints_;
  Expose({0, 10 + 35, 120, 10});  // rows 35 to 44 of the box
  EXPECT_EQ(paints_, before + 1);
  EXPECT_EQ(ScreenAt(50, 40), clBlue);
  EXPECT_EQ(ScreenAt(50, 20), clRed) << "outside the exposed area";
  EXPECT_EQ(box_->Canvas.Pixels(50, 20), clRed);

  Expose({115, 0, 5, 80});  // beside the box
  EXPECT_EQ(paints_, before + 1);

  DrawRedRow(40);
  Expose(WidgetOf(form_)->rect());
  EXPECT_EQ(paints_, before + 2);
  EXPECT_EQ(ScreenAt(50, 20), clBlue);
  EXPECT_EQ(ScreenAt(50, 40), clBlue);
}

TEST_F(PaintBoxTest, ShowingTheHiddenWindowAgainRunsOnPaint) {
  ShowAndSettle();
  form_.Hide();
  Application->ProcessMessages();
  const int before = paints_;
  ShowAndSettle();
  EXPECT_GT(paints_, before);
}

TEST_F(PaintBoxTest, RestoringTheMinimisedWindowRunsOnPaint) {
  ShowAndSettle();
  const int before = paints_;
  WidgetOf(form_)->setWindowState(Qt::WindowMinimized);
  Application->ProcessMessages();
  WidgetOf(form_)->setWindowState(Qt::WindowNoState);
  Application->ProcessMessages();
  EXPECT_GT(paints_, before);
}

// The picture is transparent, so repainting it repaints the box beneath: a plain copy.
TEST_F(PaintBoxTest, RepaintingAPictureOnTopDoesNotRunOnPaint) {
  auto* image = new TImage(&form_);
  image->SetBounds(20, 20, 30, 20);
  image->SetTransparent(true);
  image->Bitmap().SetSize(30, 20, clWhite);
  ShowAndSettle();
  const int before = paints_;
  image->Bitmap().Canvas.Brush = {clBlack, bsSolid};
  image->Bitmap().Canvas.FillRect({5, 5, 10, 10});
  Application->ProcessMessages();
  EXPECT_EQ(paints_, before);
  EXPECT_EQ(ColourAt(OnScreen(form_), 20 + 6, 20 + 6), clBlack);
}

// The board draws its cursor and its focus on its canvas, so the focus coming and going, as
// when the first click activates the window, repaints nothing: Qt's own repaint of a widget
// whose focus changes would send the whole board to the screen again.
TEST_F(PaintBoxTest, TheFocusComingAndGoingRepaintsNothing) {
  box_->SetTabStop(true);
  ShowAndSettle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form_)));
  QWidget* widget = WidgetOf(*box_);
  struct PaintCounter final : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } counter;
  widget->installEventFilter(&counter);
  const int before = paints_;
  for (Qt::FocusReason reason :
       {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
    widget->setFocus(reason);
    Application->ProcessMessages();
    EXPECT_TRUE(box_->Focused()) << reason;
    widget->clearFocus();
    Application->ProcessMessages();
    EXPECT_FALSE(box_->Focused()) << reason;
  }
  DrawRedRow(20);
  Application->ProcessMessages();
  EXPECT_EQ(counter.paints, 1) << "only the drawing's copy";
  EXPECT_EQ(paints_, before);
  widget->removeEventFilter(&counter);
}

// Dragged to a screen at another scale, the window is painted afresh at that scale and what is
// drawn afterwards fills whole blocks of device pixels; dragged back, it is as before. The
// test screens lie side by side, the second at 200 %.
TEST_F(PaintBoxTest, MovedToAScreenOfAnotherScaleItIsPaintedAtThatScale) {
  ShowAndSettle();
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  for (const auto& [left, ratio] : {std::pair{1700, 2}, std::pair{100, 1}}) {
    const int before = paints_;
    form_.SetPosition(left, 100);
    Application->ProcessMessages();
    EXPECT_EQ(WidgetOf(form_)->devicePixelRatioF(), ratio) << left;
    EXPECT_GT(paints_, before) << left;
    DrawRedRow(20);
    Application->ProcessMessages();
    // Rendered as the window draws itself, in device pixels.
    const QImage shown = WidgetOf(form_)->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(120 * ratio, 80 * ratio)) << left;
    for (int row = 0; row < ratio; ++row) {
      EXPECT_EQ(ColourAt(shown, 60 * ratio, 30 * ratio + row), clRed) << left;
      EXPECT_EQ(ColourAt(shown, 60 * ratio, 31 * ratio + row), clBlue) << left;
    }
  }
}

// The surface is made at the scale of the screen the window opens on, before the window shows, so
// that showing it at 200 % makes no second one; a window too large for its screen shrinks when it
// shows, and only then gets its surface at the scale it has. The test screens lie side by side,
// 1600 x 1000 each, the second at 200 %.
TEST(PaintBoxSurface, IsMadeOnceAtTheScaleOfTheScreenItsWindowOpensOn) {
  const struct {
    int left, height;
    double before;  // the scale before the window shows
    bool kept;      // the same surface once it shows
  } cases[] = {{100, 80, 1.0, true}, {1700, 80, 2.0, true}, {1700, 1200, 1.0, false}};
  for (const auto& c : cases) {
    TForm form;
    form.SetClientSize(120, c.height);
    form.SetPosition(c.left, 100);
    auto* box = new TPaintBox(&form);
    box->SetBounds(10, 10, 100, 60);
    EXPECT_EQ(DeviceScaleOf(box->Canvas), c.before) << c.left << ", " << c.height;
    const uchar* made = SurfaceOf(box->Canvas).constBits();
    form.Show();
    Application->ProcessMessages();
    EXPECT_EQ(SurfaceOf(box->Canvas).constBits() == made, c.kept) << c.left << ", " << c.height;
    const double shown = DeviceScaleOf(box->Canvas);
    if (c.kept) {
      EXPECT_EQ(shown, c.before) << c.left;
    } else {
      EXPECT_GT(shown, 1.0) << "shrunk on the screen at 200 %";
      EXPECT_LT(shown, 2.0) << "shrunk on the screen at 200 %";
    }
  }
}

TEST_F(PaintBoxTest, CanvasStartsWithTheFormFontAndFollowsItsChanges) {
  EXPECT_EQ(box_->Canvas.Font.Name, form_.Font().Name);
  EXPECT_EQ(box_->Canvas.Font.Height, form_.Font().Height);
  form_.SetFont({"Liberation Serif", -21, clWindowText});
  EXPECT_EQ(box_->Canvas.Font.Name, "Liberation Serif");
  EXPECT_EQ(box_->Canvas.Font.Height, -21);
}

struct MouseCall {
  char kind;  // 'd' down, 'm' move
  TMouseButton button;
  TShiftState shift;
  int x;
  int y;
  bool operator==(const MouseCall&) const = default;
};

// Presses with any button and moves with a button held, positions outside the box included.
TEST_F(PaintBoxTest, MouseEventsArriveWithButtonShiftStateAndLocalPosition) {
  std::vector<MouseCall> calls;
  box_->OnMouseDown = [&](TMouseButton button, TShiftState shift, int x, int y) {
    calls.push_back({'d', button, shift, x, y});
  };
  box_->OnMouseMove = [&](TShiftState shift, int x, int y) {
    calls.push_back({'m', mbLeft, shift, x, y});
  };
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                        Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, QPointF(at), QPointF(WidgetOf(*box_)->mapToGlobal(at)), button, held,
                      modifiers);
    QApplication::sendEvent(WidgetOf(*box_), &event);
  };
  send(QEvent::MouseButtonPress, {7, 9}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
  send(QEvent::MouseButtonPress, {1, 2}, Qt::MiddleButton, Qt::MiddleButton, Qt::ControlModifier);
  send(QEvent::MouseMove, {-5, -6}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  send(QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::NoButton, Qt::AltModifier);
  const std::vector<MouseCall> want = {
      {'d', mbRight, {ssShift, ssRight}, 7, 9},
      {'d', mbMiddle, {ssCtrl, ssMiddle}, 1, 2},
      {'m', mbLeft, {ssLeft}, -5, -6},
      {'m', mbLeft, {ssAlt}, 40, 30},
  };
  EXPECT_EQ(calls, want);
  EXPECT_TRUE(WidgetOf(*box_)->hasMouseTracking()) << "moves without a button must arrive too";
}

}  // namespace
