// SPDX-License-Identifier: GPL-3.0-or-later
// The hint that depends on where the pointer rests, asked by the window system's own question and
// shown as Qt's tool tip.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/internal/widgets.h"
#include "platform/paint_box.h"
#include "platform/static_text.h"

namespace {

using namespace platform;

constexpr int Patience = 5000;  // a tip that goes fades out first

// No tip left from before: Qt lets a hidden tip fade for a moment.
bool NoTipShows() {
  if (QToolTip::isVisible()) QToolTip::hideText();
  return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, Patience);
}

// The pointer comes to rest at the point of the control, as the window system tells it; the tip
// then shown, or "" for none.
std::string RestAt(const TControl& control, QPoint at) {
  QWidget* widget = WidgetOf(control);
  QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &rest);
  return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}

void MoveTo(const TControl& control, QPoint at) {
  QWidget* widget = WidgetOf(control);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

class HintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetClientSize(200, 120);
    box_ = new TPaintBox(&form_);
    box_->SetBounds(0, 0, 100, 60);
    label_ = new TStaticText(&form_);
    label_->SetBounds(0, 80, 200, 30);
    image_ = new TImage(&form_);
    image_->SetBounds(120, 10, 40, 40);
    image_->Bitmap().SetSize(40, 40, clWhite);
    form_.Show();
    Application->ProcessMessages();
    ASSERT_TRUE(NoTipShows());
  }
  void TearDown() override { EXPECT_TRUE(NoTipShows()); }

  TForm form_;
  TPaintBox* box_ = nullptr;
  TStaticText* label_ = nullptr;
  TImage* image_ = nullptr;
};

// Each kind of control the window gives such a hint: asked with the point in its own pixels,
// in place of its fixed hint.
TEST_F(HintTest, EachControlIsAskedForTheHintAtThePointWhereThePointerRests) {
  const struct {
    TControl* control;
    const char* name;
  } controls[] = {{box_, "box"}, {label_, "label"}, {image_, "image"}};
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    c.control->SetHint("fixed");
    c.control->SetShowHint(true);
    c.control->HintAt = [name = c.name](TPoint at) {
      return std::string(name) + " at " + std::to_string(at.X) + "," + std::to_string(at.Y);
    };
    EXPECT_EQ(RestAt(*c.control, {7, 5}), std::string(c.name) + " at 7,5");
    EXPECT_EQ(RestAt(*c.control, {12, 9}), std::string(c.name) + " at 12,9");
    ASSERT_TRUE(NoTipShows());
  }
}

// Moving on from one part to another while the hint shows changes it at once, and to a part
// without a hint takes it away; resting there shows none.
TEST_F(HintTest, TheShownHintFollowsThePointerFromPartToPart) {
  std::vector<TPoint> asked;
  box_->SetShowHint(true);
  box_->HintAt = [&asked](TPoint at) -> std::string {
    asked.push_back(at);
    if (at.X < 40) return "links";
    if (at.X < 70) return "midden\ntwee regels";
    return "";
  };
  EXPECT_EQ(RestAt(*box_, {10, 10}), "links");
  MoveTo(*box_, {30, 12});
  EXPECT_EQ(QToolTip::text().toStdString(), "links");
  MoveTo(*box_, {50, 12});
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "midden\ntwee regels");
  MoveTo(*box_, {80, 12});
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, Patience))
      << "the hint stayed where the control has none";
  EXPECT_EQ(RestAt(*box_, {85, 20}), "");
  EXPECT_EQ(asked, (std::vector<TPoint>{{10, 10}, {30, 12}, {50, 12}, {80, 12}, {85, 20}}));

  // Once it has gone, moving asks nothing more until the pointer rests again.
  asked.clear();
  MoveTo(*box_, {10, 10});
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(HintTest, WithoutShowHintNoHintIsAskedOrShown) {
  int asked = 0;
  box_->HintAt = [&asked](TPoint) {
    ++asked;
    return std::string("links");
  };
  EXPECT_EQ(RestAt(*box_, {10, 10}), "");
  EXPECT_EQ(asked, 0);
  box_->SetShowHint(true);
  EXPECT_EQ(RestAt(*box_, {10, 10}), "links");
  EXPECT_EQ(asked, 1);
}

}  // namespace
