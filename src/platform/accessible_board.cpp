// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/accessible_board.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "platform/internal/scaling.h"
#include "platform/internal/self_describing.h"

namespace platform::detail {

namespace {

// Presents one drawn widget to assistive technology as a tree: the box, its groups, and the parts
// within each group. BoardAccessibility keeps the part data and the lists of interfaces; the
// interfaces hold a reference to it and at most an index, and ask it anew at each query. Parts are
// numbered straight through all groups, so a part's number less its group's first number is its
// place in the group. SetParts builds the tree and has to come first; after it, SetFocusedPart and
// FocusArrived lead to focus events, and DrawingChanged to name and description events.
QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The box itself: its children are the groups.
class BoxInterface final : public QAccessibleWidget {
 public:
  BoxInterface(QWidget* view, const BoardAccessibility& board)
      : QAccessibleWidget(view, QAccessible::Grouping), board_(board) {}

  int childCount() const override { return static_cast<int>(board_.Parts().Groups.size()); }
  QAccessibleInterface* child(int index) const override { return board_.Group(index); }
  // Compares pointers, which works because the board hands out the same interface for a group
  // until the next SetParts.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (board_.Group(i) == child) return i;
    return -1;
  }
  // The point and the rectangles are both in screen coordinates. A point in a gap between groups,
  // or on a group without bounds, finds no child.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (board_.GroupRect(i).contains(x, y)) return board_.Group(i);
    return nullptr;
  }
  // Where the keyboard is on the board, so that a screen reader asking for the focus finds the
  // part and not the whole drawing.
  QAccessibleInterface* focusChild() const override {
    // A focused part is remembered even while the keyboard is elsewhere, so the widget's own focus
    // is checked too; a negative number means no part.
    if (board_.FocusedPart() >= 0 && widget()->hasFocus()) return board_.Part(board_.FocusedPart());
    return QAccessibleWidget::focusChild();
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return FromUtf8(board_.Parts().Name);
    return QAccessibleWidget::text(t);
  }
  QRect rect() const override { return NativeRect(*widget()); }

 private:
  // A reference, not a copy: the board has to outlive this interface, which is why its destructor
  // deletes the box's interface.
  const BoardAccessibility& board_;
};

// What groups and parts share: no object of their own, the box's window.
class DrawnInterface : public QAccessibleInterface {
 public:
  explicit DrawnInterface(const BoardAccessibility& board) : board_(board) {}

  // Valid as long as it exists: the interfaces are deleted, not marked invalid, when the parts are
  // replaced.
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_.View().window()->windowHandle(); }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  const BoardAccessibility& board_;
};

// Holds no more than its index, so name, count and rectangle follow the board's current parts. The
// index must lie within Groups, since it is used there unchecked.
class GroupInterface final : public DrawnInterface {
 public:
  GroupInterface(const BoardAccessibility& board, int group)
      : DrawnInterface(board), group_(group) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&board_.View());
  }
  int childCount() const override { return board_.Parts().Groups[group_].Count; }
  QAccessibleInterface* child(int index) const override {
    // Without this check an index past the end would reach into the next group: with groups of 9,
    // child 9 of group 0 would be part 9, the first of group 1.
    if (index < 0 || index >= childCount()) return nullptr;
    return board_.Part(board_.FirstOfGroup(group_) + index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Turns the place within the group into a part number for the rectangle, while child takes the
    // place itself.
    for (int i = 0; i < childCount(); ++i)
      if (board_.PartRect(board_.FirstOfGroup(group_) + i).contains(x, y)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? FromUtf8(board_.Parts().Groups[group_].Name) : QString();
  }
  QRect rect() const override { return board_.GroupRect(group_); }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !board_.View().isVisible();
    return state;
  }

 private:
  int group_;
};

// A leaf of the tree. Its texts come from the callbacks at each query, so a reader that asks gets
// the present state even before a change event has gone out.
class PartInterface final : public DrawnInterface {
 public:
  PartInterface(const BoardAccessibility& board, int part) : DrawnInterface(board), part_(part) {}

  QAccessibleInterface* parent() const override { return board_.Group(board_.GroupOf(part_)); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const TAccessibleParts& parts = board_.Parts();
    // Either callback may be unset; the text is then empty, as it is for the kinds of text not
    // handled here.
    if (t == QAccessible::Name && parts.PartName) return FromUtf8(parts.PartName(part_));
    if (t == QAccessible::Description && parts.PartDescription)
      return FromUtf8(parts.PartDescription(part_));
    return {};
  }
  QRect rect() const override { return board_.PartRect(part_); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    // Remembered as the focused part is not enough: without the second test a part would claim the
    // focus while another widget has it.
    state.focused = board_.FocusedPart() == part_ && board_.View().hasFocus();
    state.invisible = !board_.View().isVisible();
    return state;
  }

 private:
  int part_;
};

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget& view, std::function<double()> zoom)
    : view_(view), zoom_(std::move(zoom)) {
  // A single shot at interval 0 runs when control is back in the event loop, so several drawing
  // changes made in one go lead to one comparison of all texts.
  recheck_.setSingleShot(true);
  recheck_.setInterval(0);
  QObject::connect(&recheck_, &QTimer::timeout, [this] { TellChanges(); });
}

// The box's interface would outlive this otherwise, until its widget has gone.
BoardAccessibility::~BoardAccessibility() {
  // The children go first, while the parts they refer to still exist.
  DropChildren();
  if (box_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(box_));
}

// Keeps the pointer besides returning it, because the destructor needs it to delete the interface
// by its id.
QAccessibleInterface* BoardAccessibility::NewBoxInterface() {
  box_ = new BoxInterface(&view_, *this);
  return box_;
}

// The order matters: the old children go while parts_ still matches their indices, and the new
// ones are made from the new parts. Replacing the parts also forgets the focused part, so it has
// to be set again afterwards.
void BoardAccessibility::SetParts(TAccessibleParts parts) {
  DropChildren();
  parts_ = std::move(parts);
  MakeChildren();
  // Starts from the texts as they are now, so the next check reports later changes and not every
  // part as new. PartCount entries are needed, as TellChanges indexes told_ by part number.
  told_.clear();
  for (int part = 0; part < PartCount(); ++part)
    told_.emplace_back(parts_.PartName ? parts_.PartName(part) : std::string(),
                       parts_.PartDescription ? parts_.PartDescription(part) : std::string());
  focusedPart_ = -1;
  if (QAccessible::isActive()) {
    // Tells that the children of the box are others than before, so that a reader does not go on
    // with the old tree.
    QAccessibleEvent event(&view_, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

// Creates the interfaces in index order, so that groups_[i] is group i and items_[i] is part i.
// Registering hands them to Qt, which gives each an id and deletes it through that id; they have
// no QObject by which Qt could find them.
void BoardAccessibility::MakeChildren() {
  for (int group = 0; group < static_cast<int>(parts_.Groups.size()); ++group) {
    groups_.push_back(new GroupInterface(*this, group));
    QAccessible::registerAccessibleInterface(groups_.back());
  }
  for (int part = 0; part < PartCount(); ++part) {
    items_.push_back(new PartInterface(*this, part));
    QAccessible::registerAccessibleInterface(items_.back());
  }
}

// Deletes through Qt, which holds the registered interfaces, and not with delete. Clearing the
// lists makes Group and Part answer null from then on instead of a dangling pointer.
void BoardAccessibility::DropChildren() {
  for (auto* list : {&items_, &groups_}) {
    for (QAccessibleInterface* child : *list)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
    list->clear();
  }
}

// The first number after the last group is the total: groups of 9, 9 and 9 give 27, no groups give
// 0.
int BoardAccessibility::PartCount() const {
  return FirstOfGroup(static_cast<int>(parts_.Groups.size()));
}

// Sums the counts of the groups before this one; with 9, 9 and 9, group 2 starts at part 18. The
// group may equal the number of groups, but not exceed it.
int BoardAccessibility::FirstOfGroup(int group) const {
  int first = 0;
  for (int i = 0; i < group; ++i)
    first += parts_.Groups[i].Count;
  return first;
}

// Moves on while the next group starts at or before the part. With groups of 9, part 9 passes to
// group 1, which starts at 9, and stops there because group 2 starts at 18. Empty groups are
// stepped over, and a number past the end gives the last group.
int BoardAccessibility::GroupOf(int part) const {
  int group = 0;
  while (group + 1 < static_cast<int>(parts_.Groups.size()) && FirstOfGroup(group + 1) <= part)
    ++group;
  return group;
}

// Null outside the range, which the box's child passes on for any index a client asks for.
QAccessibleInterface* BoardAccessibility::Group(int group) const {
  if (group < 0 || group >= static_cast<int>(groups_.size())) return nullptr;
  return groups_[group];
}

// Null outside the range, so the -1 that stands for no focused part is a permitted argument;
// TellFocus relies on this.
QAccessibleInterface* BoardAccessibility::Part(int part) const {
  if (part < 0 || part >= static_cast<int>(items_.size())) return nullptr;
  return items_[part];
}

// The part's design pixels on the device pixels the canvas draws them on, at the box's zoom and
// the screen's scale, then on the screen.
QRect BoardAccessibility::PartRect(int part) const {
  // Without bounds the rectangle is null and contains no point, so childAt finds no part.
  if (!parts_.PartBounds) return {};
  const double scale = zoom_() * view_.devicePixelRatioF();
  return DeviceRect(parts_.PartBounds(part), scale).translated(NativeOrigin(view_));
}

QRect BoardAccessibility::GroupRect(int group) const {
  // Uniting with a null rectangle gives the other one unchanged, so the first part sets the
  // extent; a group of no parts stays null.
  QRect united;
  const int first = FirstOfGroup(group);
  for (int part = first; part < first + parts_.Groups[group].Count; ++part)
    united |= PartRect(part);
  return united;
}

void BoardAccessibility::SetFocusedPart(int part) {
  // Setting the same part again tells nothing, so callers may repeat it without a reader repeating
  // itself.
  if (part == focusedPart_) return;
  focusedPart_ = part;
  TellFocus();
}

void BoardAccessibility::DrawingChanged() {
  // A check already due is left to run, not restarted, so steady redrawing cannot put it off.
  // Without parts there is nothing to compare.
  if (!items_.empty() && !recheck_.isActive()) recheck_.start();
}

// Qt tells the box's focus right after the box has it; the part's comes after that.
void BoardAccessibility::FocusArrived() {
  // With the view as context, Qt drops the call if the widget is gone by then. TellFocus looks at
  // the focus again, so nothing is told if it has moved on meanwhile.
  QTimer::singleShot(0, &view_, [this] { TellFocus(); });
}

void BoardAccessibility::TellFocus() {
  // The part may be remembered while the widget lacks the focus; telling it then would draw a
  // reader away from where the keyboard is.
  if (!QAccessible::isActive() || !view_.hasFocus() || Part(focusedPart_) == nullptr) return;
  QAccessibleEvent event(Part(focusedPart_), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

// Compares each part's texts with those last recorded and sends an event for each text that
// differs. If only one cell's description changed, one event goes out.
void BoardAccessibility::TellChanges() {
  for (int part = 0; part < PartCount(); ++part) {
    auto& [name, description] = told_[part];
    const std::string nameNow = parts_.PartName ? parts_.PartName(part) : std::string();
    const std::string descriptionNow =
        parts_.PartDescription ? parts_.PartDescription(part) : std::string();
    const bool tell = QAccessible::isActive();
    // The exchange stands before the test of tell, so the record is updated even while no
    // assistive technology is active. In the other order, one started later would be told of old
    // changes.
    if (std::exchange(name, nameNow) != nameNow && tell) {
      QAccessibleEvent event(Part(part), QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
    if (std::exchange(description, descriptionNow) != descriptionNow && tell) {
      QAccessibleEvent event(Part(part), QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace platform::detail
