// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interfaces of the controls that Qt's generic one of a widget leaves mute: a picture that
// acts when clicked is a push button whose press does what the click does; a label offers its
// text to be read and told as it changes.

#include <QString>
#include <functional>

class QAccessibleInterface;
class QLabel;
class QWidget;

namespace platform::detail {

// A push button while clickable() holds, a graphic otherwise. The press runs click() from the
// message loop, as a click of the mouse does, not inside the screen reader's call.
QAccessibleInterface* NewPictureInterface(QWidget* picture, std::function<bool()> clickable,
                                          std::function<void()> click);
// What a label tells beyond its text: a notification beneath it, which screen readers speak
// when it shows, whatever has the focus, as they speak a desktop's notifications. It shows with
// each piece of news and is never drawn.
class LabelNews {
 public:
  explicit LabelNews(QLabel& label) : label_(label) {}
  ~LabelNews();
  LabelNews(const LabelNews&) = delete;
  LabelNews& operator=(const LabelNews&) = delete;

  void Tell(const QString& news);
  const QString& Text() const { return text_; }
  QLabel& Label() const { return label_; }
  // None before the first news.
  QAccessibleInterface* Interface() const { return interface_; }

 private:
  QLabel& label_;
  QString text_;
  QAccessibleInterface* interface_ = nullptr;  // registered with Qt's cache
};

QAccessibleInterface* NewLabelInterface(QLabel* label, const LabelNews& news);
// Tells screen readers that the label's text went from before to what it shows now.
void TellLabelText(QLabel* label, const QString& before);

}  // namespace platform::detail
