// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/static_text.h"

#include <QLabel>
#include <QPalette>

#include "platform/internal/accessible_controls.h"
#include "platform/internal/qt_font.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/scaling.h"
#include "platform/internal/self_describing.h"
#include "platform/internal/widgets.h"

namespace platform {

namespace {

// Offers its text to screen readers, which Qt's interface of a label does not.
class TextLabel final : public QLabel, public detail::SelfDescribing {
 public:
  explicit TextLabel(QWidget* parent) : QLabel(parent), news_(*this) {}
  QAccessibleInterface* NewAccessibleInterface() override {
    // The flag is passed as a function rather than a value, so it can be read as it stands when
    // asked, after later SetStatusLine calls too.
    return detail::NewLabelInterface(this, news_, [this] { return statusLine_; });
  }
  detail::LabelNews& News() { return news_; }
  void SetStatusLine(bool statusLine) { statusLine_ = statusLine; }

 protected:
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    news_.Shown();
  }

 private:
  detail::LabelNews news_;
  bool statusLine_ = false;
};

// Valid only between AttachWidget in the constructor and DestroyWidget in the destructor. Tell and
// SetStatusLine cast further to TextLabel, which holds because the constructor attaches no other
// kind of widget.
QLabel& LabelOf(const TControl& control) {
  return static_cast<QLabel&>(*WidgetOf(control));
}

}  // namespace

TStaticText::TStaticText(TForm* owner) : TControl(owner) {
  auto* label = new TextLabel(WidgetOf(Owner()));
  // Without this QLabel would guess the format, and a caption that looks like markup would be
  // rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QLabel's default indent would shift the text once a frame is drawn.
  label->setIndent(0);
  label->setWordWrap(false);
  // Must come before the two calls below, which reach the label through WidgetOf.
  AttachWidget(*this, label);
  SetBorderStyle(borderStyle_);
  ApplyFont();
}

TStaticText::~TStaticText() {
  DestroyWidget();
}

void TStaticText::SetCaption(const std::string& caption) {
  caption_ = caption;
  QLabel& label = LabelOf(*this);
  // Taken before setText replaces it, so that TellLabelText gets the old text while the label
  // already holds the new one.
  const QString before = label.text();
  label.setText(QString::fromStdString(caption_));
  detail::TellLabelText(&label, before);
}

void TStaticText::Tell(const std::string& news) {
  static_cast<TextLabel&>(LabelOf(*this)).News().Tell(QString::fromStdString(news));
}

void TStaticText::SetStatusLine(bool statusLine) {
  static_cast<TextLabel&>(LabelOf(*this)).SetStatusLine(statusLine);
}

void TStaticText::SetFont(const TFont& font) {
  font_ = font;
  ApplyFont();
}

void TStaticText::SetFontColor(TColor colour) {
  font_.Color = colour;
  ApplyFont();
}

void TStaticText::SetBorderStyle(TStaticBorderStyle borderStyle) {
  borderStyle_ = borderStyle;
  QLabel& label = LabelOf(*this);
  switch (borderStyle_) {
    case sbsNone:
      label.setFrameStyle(QFrame::NoFrame);
      break;
    case sbsSunken:
      label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
  }
  label.setLineWidth(1);
}

void TStaticText::ScaleChanged() {
  ApplyFont();
}

// Puts font_ on the label at the current zoom. font_ itself keeps its design height, so scale
// changes do not add up: a height of -13 gives 20 pixels at zoom 1.5 and then 26 at zoom 2. The
// setters and ScaleChanged all end here.
void TStaticText::ApplyFont() {
  QLabel& label = LabelOf(*this);
  label.setFont(ToQFont(ZoomedFont(font_, Zoom())));
  // Starts from the label's own palette, so that only the text colour changes.
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, ToQColor(font_.Color));
  label.setPalette(palette);
}

}  // namespace platform
