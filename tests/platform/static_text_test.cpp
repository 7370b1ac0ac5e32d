// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/form.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/widgets.h"
#include "platform/static_text.h"

namespace {

using namespace platform;

// Sets each property on the control and reads it back from two sides: the Qt label behind it and
// the control's own getters. The form is never shown and no events are processed, so every setter
// has to take effect by the time it returns.
TEST(StaticText, CaptionAndFontColourShowAtOnceAndReadBack) {
  TForm form;
  auto* text = new TStaticText(&form);
  text->SetBorderStyle(sbsSunken);
  text->SetFont({"Arial", -21, clWindowText});
  text->SetFontColor(clRed);
  // The double space and the tag would be altered if the label treated the caption as rich text.
  text->SetCaption("O  aan zet <b>");
  const auto& label = static_cast<const QLabel&>(*WidgetOf(*text));

  EXPECT_EQ(label.text(), QString("O  aan zet <b>"));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_EQ(label.palette().color(QPalette::WindowText), ToQColor(clRed));
  EXPECT_EQ(label.font().pixelSize(), 21);
  EXPECT_EQ(label.frameShadow(), QFrame::Sunken);
  EXPECT_TRUE(label.alignment() & Qt::AlignLeft);
  EXPECT_EQ(text->Caption(), "O  aan zet <b>");
  EXPECT_EQ(text->Font().Color, clRed);
  // Changing only the colour must leave the height of the font set earlier.
  EXPECT_EQ(text->Font().Height, -21);

  text->SetFontColor(clBlue);
  text->SetCaption("X  aan zet");
  EXPECT_EQ(label.palette().color(QPalette::WindowText), ToQColor(clBlue));
  EXPECT_EQ(label.text(), QString("X  aan zet"));
}

}  // namespace
