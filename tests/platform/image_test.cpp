// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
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

constexpr TColor ground = RgbColour(253, 253, 253);

// A red paint box under a 20 x 10 picture at (10, 10): near-white ground, a blue square at
// (8, 3)..(11, 6).
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetClientSize(60, 40);
    auto* box = new TPaintBox(&form_);
    box->SetBounds(0, 0, 60, 40);
    box->OnPaint = [box] {
      box->Canvas.Brush = {clRed, bsSolid};
      box->Canvas.FillRect({0, 0, 60, 40});
    };
    image_ = new TImage(&form_);
    image_->SetBounds(10, 10, 20, 10);
    image_->Bitmap().SetSize(20, 10, ground);
    image_->Bitmap().Canvas.Brush = {clBlue, bsSolid};
    image_->Bitmap().Canvas.FillRect({8, 3, 12, 7});
  }

  TForm form_;
  TImage* image_ = nullptr;
};

TEST_F(ImageTest, TransparentPictureLetsWhatIsBeneathShowThroughItsGround) {
  const struct {
    bool transparent;
    TColor onGround;
  } cases[] = {{true, clRed}, {false, ground}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transparent ? "transparent" : "opaque");
    image_->SetTransparent(c.transparent);
    const QImage shown = WidgetOf(form_)->grab().toImage();
    EXPECT_EQ(ColourAt(shown, 10 + 1, 10 + 1), c.onGround);
    EXPECT_EQ(ColourAt(shown, 10 + 19, 10 + 9), c.onGround);
    EXPECT_EQ(ColourAt(shown, 10 + 9, 10 + 4), clBlue);
    EXPECT_EQ(ColourAt(shown, 9, 9), clRed);
  }
}

TEST_F(ImageTest, AutoSizeTakesTheBitmapSize) {
  image_->SetAutoSize(true);
  EXPECT_EQ(image_->Width(), 20);
  image_->Bitmap().SetSize(66, 74);
  EXPECT_EQ(image_->Width(), 66);
  EXPECT_EQ(image_->Height(), 74);
  EXPECT_EQ(WidgetOf(*image_)->size(), QSize(66, 74));
  image_->SetAutoSize(false);
  image_->Bitmap().SetSize(30, 30);
  EXPECT_EQ(image_->Width(), 66);
}

TEST_F(ImageTest, DrawingOnTheBitmapReachesTheScreen) {
  form_.Show();
  Application->ProcessMessages();
  EXPECT_EQ(ColourAt(OnScreen(form_), 10 + 2, 10 + 2), ground);
  image_->Bitmap().Canvas.Brush = {clBlack, bsSolid};
  image_->Bitmap().Canvas.FillRect({0, 0, 4, 4});
  Application->ProcessMessages();
  EXPECT_EQ(ColourAt(OnScreen(form_), 10 + 2, 10 + 2), clBlack);
}

// On the test's second screen, at 200 %, every picture pixel is a sharp 2 x 2 block, the
// transparent ground included.
TEST_F(ImageTest, OnAScreenAtTwiceTheScaleEveryPixelIsABlockOfFour) {
  image_->Bitmap().SetPixel(0, 9, clBlack);
  for (bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    image_->SetTransparent(transparent);
    form_.SetPosition(1700, 100);
    form_.Show();
    Application->ProcessMessages();
    ASSERT_EQ(WidgetOf(form_)->devicePixelRatioF(), 2.0);
    const QImage shown = WidgetOf(form_)->grab().toImage();
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) {
        const TColor drawn = image_->Bitmap().Pixels(x, y);
        const TColor want = transparent && drawn == clBlack ? clRed : drawn;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
          ASSERT_EQ(ColourAt(shown, 2 * (10 + x) + dx, 2 * (10 + y) + dy), want) << x << ", " << y;
      }
  }
}

// Shrunk to fit a screen at 200 %, a picture lies on the device grid a canvas draws on: each of
// its pixels is the block the canvas gives that pixel, so rings of bevel come out as wide as the
// board's and as wide on the right as on the left.
TEST_F(ImageTest, InAShrunkWindowThePictureLiesOnTheGridOfACanvas) {
  const auto draw = [](TCanvas& canvas) {
    for (int ring = 0; ring < 3; ++ring) {
      canvas.Pen.Color = ring == 1 ? clBlack : clBlue;
      canvas.MoveTo(19 - ring, ring);
      canvas.LineTo(ring, ring);
      canvas.LineTo(ring, 9 - ring);
      canvas.LineTo(19 - ring, 9 - ring);
      canvas.LineTo(19 - ring, ring);
    }
  };
  draw(image_->Bitmap().Canvas);
  image_->SetBounds(0, 0, 20, 10);
  // The same drawing on a canvas at the same place and scale.
  auto* reference = new TPaintBox(&form_);
  reference->SetBounds(0, 0, 20, 10);
  reference->OnPaint = [reference, draw] {
    reference->Canvas.Brush = {ground, bsSolid};
    reference->Canvas.FillRect({0, 0, 20, 10});
    reference->Canvas.Brush = {clBlue, bsSolid};
    reference->Canvas.FillRect({8, 3, 12, 7});
    draw(reference->Canvas);
  };
  // Higher than the second screen, so that the window shrinks there to a scale of about 1.5.
  form_.SetClientSize(60, 1200);
  form_.SetPosition(1700, 100);
  form_.Show();
  Application->ProcessMessages();
  const double scale = DeviceScaleOf(reference->Canvas);
  ASSERT_GT(scale, 1.0);
  ASSERT_LT(scale, 2.0);
  ASSERT_NE(scale, 1.5) << "a scale at which rounding would hide nothing";
  const QImage shown = WidgetOf(*image_)->grab().toImage();
  const QImage& want = SurfaceOf(reference->Canvas);
  ASSERT_GE(shown.width(), want.width());
  ASSERT_GE(shown.height(), want.height());
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      ASSERT_EQ(ColourAt(shown, x, y), ColourAt(want, x, y)) << x << ", " << y;
}

TEST_F(ImageTest, LeftClickFiresOnClickOnceEvenWhenDoubled) {
  int clicks = 0;
  image_->OnClick = [&] { ++clicks; };
  QWidget* widget = WidgetOf(*image_);
  QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  // What the window system sends for a double click: the second press arrives as a double click.
  const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                   QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
  for (QEvent::Type type : sequence) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))),
                      Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  EXPECT_EQ(clicks, 2);
}

struct FormPress {
  TMouseButton button;
  int x, y;
  bool doubled;
  friend bool operator==(const FormPress&, const FormPress&) = default;
};

// The right and middle buttons do nothing on a picture of their own: their presses, the second
// of a double click too, reach the form where the picture lies, as on the form's own client area.
TEST_F(ImageTest, PressesOfTheOtherButtonsGoToTheFormAndClickNothing) {
  int clicks = 0;
  image_->OnClick = [&] { ++clicks; };
  std::vector<FormPress> presses;
  form_.OnMouseDown = [&](TMouseButton button, TShiftState shift, int x, int y) {
    presses.push_back({button, x, y, shift.Contains(ssDouble)});
  };
  form_.Show();
  Application->ProcessMessages();
  QWidget* widget = WidgetOf(*image_);
  const auto send = [widget](QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  const struct {
    Qt::MouseButton button;
    QEvent::Type press;
    std::vector<FormPress> heard;
  } cases[] = {
      {Qt::RightButton, QEvent::MouseButtonPress, {{mbRight, 10 + 5, 10 + 4, false}}},
      {Qt::MiddleButton, QEvent::MouseButtonPress, {{mbMiddle, 10 + 5, 10 + 4, false}}},
      {Qt::RightButton, QEvent::MouseButtonDblClick, {{mbRight, 10 + 5, 10 + 4, true}}},
      {Qt::LeftButton, QEvent::MouseButtonPress, {}},
  };
  for (const auto& c : cases) {
    presses.clear();
    send(c.press, c.button, {5, 4});
    send(QEvent::MouseButtonRelease, c.button, {5, 4});
    EXPECT_EQ(presses, c.heard) << "button " << c.button;
  }
  EXPECT_EQ(clicks, 1) << "the left click alone";
}

TEST_F(ImageTest, CursorAndHintReachTheWidget) {
  const struct {
    TCursor cursor;
    Qt::CursorShape shape;
  } cursors[] = {{crHandPoint, Qt::PointingHandCursor}, {crArrow, Qt::ArrowCursor}};
  for (const auto& c : cursors) {
    image_->SetCursor(c.cursor);
    EXPECT_EQ(image_->Cursor(), c.cursor);
    EXPECT_EQ(WidgetOf(*image_)->cursor().shape(), c.shape);
  }
  image_->SetCursor(crDefault);
  EXPECT_FALSE(WidgetOf(*image_)->testAttribute(Qt::WA_SetCursor));

  image_->SetHint("zet terug");
  EXPECT_EQ(WidgetOf(*image_)->toolTip(), QString()) << "no hint before ShowHint";
  image_->SetShowHint(true);
  EXPECT_EQ(WidgetOf(*image_)->toolTip(), QString("zet terug"));
  EXPECT_EQ(image_->Hint(), "zet terug");
}

}  // namespace
