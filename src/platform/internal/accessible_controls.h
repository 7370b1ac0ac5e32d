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
// each piece of news and is never drawn. The news is the text of a label inside it, which is what
// Orca puts on the braille line, the notification itself left unnamed so that Orca does not take
// the label for its own name. News told before the window shows waits until the window has shown
// and a screen reader has had time to say what has the focus, which would cut it short.
class LabelNews {
 public:
  explicit LabelNews(QLabel& label) : label_(label) {}
  ~LabelNews();
  LabelNews(const LabelNews&) = delete;
  LabelNews& operator=(const LabelNews&) = delete;

  void Tell(const QString& news);
  // The label's window showed.
  void Shown();
  const QString& Text() const { return text_; }
  QLabel& Label() const { return label_; }
  // None before the first news.
  QAccessibleInterface* NotificationInterface() const { return notification_; }
  QAccessibleInterface* NewsTextInterface() const { return newsText_; }

 private:
  void Show();

  QLabel& label_;
  QString text_;
  bool waiting_ = false;  // for the window to show
  // Registered with Qt's cache.
  QAccessibleInterface* notification_ = nullptr;
  QAccessibleInterface* newsText_ = nullptr;
};

// A status bar while statusLine says so, as a screen reader looks for the status line of a
// window; a label otherwise.
QAccessibleInterface* NewLabelInterface(QLabel* label, const LabelNews& news,
                                        std::function<bool()> statusLine);
// A top-level window as a frame, whose name is its title: what a screen reader reads as the
// window's title.
QAccessibleInterface* NewWindowInterface(QWidget* window);
// Tells screen readers that the label's text went from before to what it shows now.
void TellLabelText(QLabel* label, const QString& before);

}  // namespace platform::detail
