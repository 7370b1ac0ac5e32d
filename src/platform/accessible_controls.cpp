// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/internal/self_describing.h"

namespace platform::detail {

namespace {

// Gives pictures, windows and labels the roles, texts and actions a screen reader needs, and tells
// it of news and changed text. The New functions make the interfaces for widgets; LabelNews makes
// two more without a widget, a notification beneath the label and the news text within it. News
// goes in through Tell, which shows it at once or, while the window is hidden, keeps it until
// Shown has been called and a pause has passed. The news interfaces read their text from LabelNews
// at each query, so it is stored before any event goes out.
class PictureInterface final : public QAccessibleWidget {
 public:
  PictureInterface(QWidget* picture, std::function<bool()> clickable, std::function<void()> click)
      : QAccessibleWidget(picture), clickable_(std::move(clickable)), click_(std::move(click)) {}

  QAccessible::Role role() const override {
    // Asked at each query, so one picture can be a button at one time and a plain graphic at
    // another.
    return clickable_() ? QAccessible::Button : QAccessible::Graphic;
  }
  // The hint is the tool tip, which Qt would read as the description: it says what the name
  // says already.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
  QRect rect() const override { return NativeRect(*widget()); }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, before the actions Qt offers for the widget, such as setting the focus.
    if (clickable_()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    // Clickability is checked again here, since it may have changed after the client read the
    // action names. Anything else goes to Qt's own handling.
    if (action != pressAction() || !clickable_()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // The click runs from the event loop, after the client's request has returned, so whatever it
    // opens or changes does not happen inside that call. The lambda takes a copy of the function
    // and so does not need this interface any more; with the widget as context, the click is
    // dropped if the widget has gone.
    QTimer::singleShot(0, widget(), [click = click_] { click(); });
  }

 private:
  std::function<bool()> clickable_;
  std::function<void()> click_;
};

// The notification, or the label inside it that holds its news.
enum class NewsPart { Notification, Text };
// One class for two levels of the tree: label, notification, text. text_ decides which level an
// object is, and parent, child and role answer accordingly.
class NewsInterface final : public QAccessibleInterface {
 public:
  NewsInterface(const LabelNews& news, NewsPart part)
      : news_(news), text_(part == NewsPart::Text) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return news_.Label().window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    // The text's parent is the notification, and the notification's is the label's own interface,
    // so walking up from the news ends in the ordinary widget tree.
    return text_ ? news_.NotificationInterface()
                 : QAccessible::queryAccessibleInterface(&news_.Label());
  }
  int childCount() const override { return text_ ? 0 : 1; }
  QAccessibleInterface* child(int index) const override {
    return !text_ && index == 0 ? news_.NewsTextInterface() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The null test matters while the notification is already registered and its text not yet
    // made: a null child would otherwise equal the null text interface and be found at 0.
    return !text_ && child != nullptr && child == news_.NewsTextInterface() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    // The notification itself has no name; the news is the name of the text inside it.
    return t == QAccessible::Name && text_ ? news_.Text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return NativeRect(news_.Label()); }
  QAccessible::Role role() const override {
    return text_ ? QAccessible::StaticText : QAccessible::Notification;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !news_.Label().isVisible();
    return state;
  }

 private:
  const LabelNews& news_;
  bool text_;  // the label inside rather than the notification
};

// Differs from Qt's own window interface in its name and its rectangle; the rest is inherited.
class WindowInterface final : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  // The title also while the window is minimised, where Qt would give its icon's text.
  QString text(QAccessible::Text t) const override {
    // A name set expressly on the widget goes before the title.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return widget()->windowTitle();
    return QAccessibleWidget::text(t);
  }
  QRect rect() const override { return NativeRect(*widget()); }
};

// The label's whole text as one run: no selection, no caret; its news beneath it.
class LabelInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  LabelInterface(QLabel* label, const LabelNews& news, std::function<bool()> statusLine)
      : QAccessibleWidget(label, QAccessible::StaticText),
        news_(news),
        statusLine_(std::move(statusLine)) {}

  QAccessible::Role role() const override {
    // Asked at each query, so a label can become the status line, or stop being it, without a new
    // interface.
    return statusLine_() ? QAccessible::StatusBar : QAccessible::StaticText;
  }

  // No child until the first news has been shown; from then on the notification stays, whether or
  // not there is newer news.
  int childCount() const override { return news_.NotificationInterface() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? news_.NotificationInterface() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child == news_.NotificationInterface() ? 0 : -1;
  }

  QString text(QAccessible::Text t) const override {
    // The label's text is its name unless an accessible name was set, which then wins.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label().text();
    return QAccessibleWidget::text(t);
  }
  QRect rect() const override { return NativeRect(*widget()); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // Clients reach the text functions through this cast. The static_cast is needed because the
    // text interface is a second base, whose address differs from that of the object Qt holds.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Both ends must be written although nothing is selected, as the caller reads them afterwards.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The characters from start up to but not including end: of "abcd", 1 to 3 gives "bc". An end
  // past the text is cut off by mid, a start equal to the length gives an empty text, and a
  // negative start or reversed range is refused.
  QString text(int start, int end) const override {
    const QString shown = Label().text();
    if (start < 0 || end < start || start > shown.size()) return {};
    return shown.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Label().text().size()); }
  // Where the characters lie would take the label's own layout; the whole line stands for each.
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    // No attributes, with the range set to the whole text: a reader going from run to run is done
    // after one step.
    return {};
  }

 private:
  // The cast holds because the constructor accepts nothing but a QLabel.
  const QLabel& Label() const { return static_cast<const QLabel&>(*widget()); }

  // A reference: the news object has to live as long as this interface is asked anything.
  const LabelNews& news_;
  std::function<bool()> statusLine_;
};

}  // namespace

QAccessibleInterface* NewPictureInterface(QWidget* picture, std::function<bool()> clickable,
                                          std::function<void()> click) {
  return new PictureInterface(picture, std::move(clickable), std::move(click));
}

QAccessibleInterface* NewLabelInterface(QLabel* label, const LabelNews& news,
                                        std::function<bool()> statusLine) {
  return new LabelInterface(label, news, std::move(statusLine));
}

QAccessibleInterface* NewWindowInterface(QWidget* window) {
  return new WindowInterface(window);
}

LabelNews::~LabelNews() {
  // The text goes before the notification that is its parent. Both are null if no news was ever
  // shown.
  for (QAccessibleInterface* news : {newsText_, notification_})
    if (news) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(news));
}

// Keeps one piece of news: a second one told while the window is hidden replaces the first, and
// only the later is shown. Told in a visible window, news clears waiting_, so a timer still
// running from Shown does not tell it again.
void LabelNews::Tell(const QString& news) {
  text_ = news;
  waiting_ = !label_.window()->isVisible();
  if (!waiting_) Show();
}

// Long enough for a screen reader to have said the window's title and its focus.
constexpr int FirstNewsPause = 1500;  // milliseconds

// To be called once the window is on screen; without waiting news it does nothing.
void LabelNews::Shown() {
  if (waiting_)
    QTimer::singleShot(FirstNewsPause, &label_, [this] {
      // Taking the flag as it is read lets one timer at most show the news, even if Shown was
      // called twice within the pause.
      if (std::exchange(waiting_, false)) Show();
    });
}

// Shown again with each news, so that the same news twice is told twice.
void LabelNews::Show() {
  // The two interfaces are made with the first news and used again for all later news, so their
  // ids stay the same for a reader.
  const bool first = notification_ == nullptr;
  if (first) {
    notification_ = new NewsInterface(*this, NewsPart::Notification);
    QAccessible::registerAccessibleInterface(notification_);
    newsText_ = new NewsInterface(*this, NewsPart::Text);
    QAccessible::registerAccessibleInterface(newsText_);
  }
  // The interfaces exist from here on even when nobody listens, so a client that walks the tree
  // later still finds the news; only the events are left out.
  if (!QAccessible::isActive()) return;
  // Announced before the other events, which refer to an object the client would not know yet.
  if (first) {
    QAccessibleEvent created(notification_, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
  }
  QAccessibleEvent named(newsText_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

// To be called after the label has its new text, with the old one in before. The change is told as
// a whole, old text out and new text in, both at position 0. From "abc" to an empty text only the
// removal is sent, from empty to "abc" only the insertion, and an unchanged text sends nothing.
void TellLabelText(QLabel* label, const QString& before) {
  if (!QAccessible::isActive() || before == label->text()) return;
  if (!before.isEmpty()) {
    QAccessibleTextRemoveEvent removed(label, 0, before);
    QAccessible::updateAccessibility(&removed);
  }
  if (!label->text().isEmpty()) {
    QAccessibleTextInsertEvent inserted(label, 0, label->text());
    QAccessible::updateAccessibility(&inserted);
  }
}

}  // namespace platform::detail
