// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/drawn_parts_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "platform/internal/scaling.h"
#include "platform/internal/self_describing.h"

namespace platform::detail {

namespace {

// Presents a picture drawn in one widget to screen readers as a tree: the box, its groups, and the
// parts in each group. The interfaces hold little more than an index and ask
// DrawnPartsAccessibility for names, bounds and focus when queried, so they answer with the
// current state. SetParts replaces the whole tree and must come before a part can be focused.
// Afterwards DrawingChanged schedules a comparison with the texts last told, and SetFocusedPart
// and FocusArrived announce the focused part. Parts are numbered through all groups in order, and
// that number is the index used throughout.
QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The box itself: its children are the groups.
class BoxInterface final : public QAccessibleWidget {
 public:
  BoxInterface(QWidget* view, const DrawnPartsAccessibility& drawing)
      : QAccessibleWidget(view, QAccessible::Grouping), drawing_(drawing) {}

  int childCount() const override { return static_cast<int>(drawing_.Parts().Groups.size()); }
  QAccessibleInterface* child(int index) const override { return drawing_.Group(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Found by comparing pointers, which works because the group objects stay the same from one
    // SetParts to the next.
    for (int i = 0; i < childCount(); ++i)
      if (drawing_.Group(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (drawing_.GroupRect(i).contains(x, y)) return drawing_.Group(i);
    return nullptr;
  }
  // Where the keyboard is on the drawing, so that a screen reader asking for the focus finds the
  // part and not the whole drawing.
  QAccessibleInterface* focusChild() const override {
    // Both conditions count: the drawing remembers its focused part even while the widget is
    // without the focus.
    if (drawing_.FocusedPart() >= 0 && widget()->hasFocus())
      return drawing_.Part(drawing_.FocusedPart());
    return QAccessibleWidget::focusChild();
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return FromUtf8(drawing_.Parts().Name);
    return QAccessibleWidget::text(t);
  }
  QRect rect() const override { return NativeRect(*widget()); }

 private:
  const DrawnPartsAccessibility& drawing_;
};

// What groups and parts share: no object of their own, the box's window.
class DrawnInterface : public QAccessibleInterface {
 public:
  explicit DrawnInterface(const DrawnPartsAccessibility& drawing) : drawing_(drawing) {}

  bool isValid() const override { return true; }
  // With no QObject behind them, events about groups and parts have to be made from the interface
  // itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return drawing_.View().window()->windowHandle(); }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  const DrawnPartsAccessibility& drawing_;
};

class GroupInterface final : public DrawnInterface {
 public:
  GroupInterface(const DrawnPartsAccessibility& drawing, int group)
      : DrawnInterface(drawing), group_(group) {}

  QAccessibleInterface* parent() const override {
    // The parent is looked up through Qt, which knows the box's interface by its widget.
    return QAccessible::queryAccessibleInterface(&drawing_.View());
  }
  int childCount() const override { return drawing_.Parts().Groups[group_].Count; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // The index within the group becomes a number over all parts: with groups of 3 and 2 parts,
    // child 1 of group 1 is part 3 + 1 = 4.
    return drawing_.Part(drawing_.FirstOfGroup(group_) + index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The group's rectangle spans the gaps between its parts, so a point inside the group can
    // still hit no part.
    for (int i = 0; i < childCount(); ++i)
      if (drawing_.PartRect(drawing_.FirstOfGroup(group_) + i).contains(x, y)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    const TPartGroup& group = drawing_.Parts().Groups[group_];
    if (t == QAccessible::Name) return FromUtf8(group.Name);
    if (t == QAccessible::Description) return FromUtf8(group.Description);
    return {};
  }
  QRect rect() const override { return drawing_.GroupRect(group_); }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !drawing_.View().isVisible();
    return state;
  }

 private:
  int group_;
};

class PartInterface final : public DrawnInterface {
 public:
  PartInterface(const DrawnPartsAccessibility& drawing, int part)
      : DrawnInterface(drawing), part_(part) {}

  QAccessibleInterface* parent() const override { return drawing_.Group(drawing_.GroupOf(part_)); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const TAccessibleParts& parts = drawing_.Parts();
    if (t == QAccessible::Name && parts.PartName) return FromUtf8(parts.PartName(part_));
    if (t == QAccessible::Description && parts.PartDescription)
      return FromUtf8(parts.PartDescription(part_));
    return {};
  }
  QRect rect() const override { return drawing_.PartRect(part_); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    // One part at most reports the focus, and none while the view is without it.
    state.focused = drawing_.FocusedPart() == part_ && drawing_.View().hasFocus();
    state.invisible = !drawing_.View().isVisible();
    return state;
  }

 private:
  int part_;
};

}  // namespace

DrawnPartsAccessibility::DrawnPartsAccessibility(QWidget& view, std::function<double()> zoom)
    : view_(view), zoom_(std::move(zoom)) {
  // A single shot at interval 0 fires once control is back in the event loop, so a burst of
  // drawing changes leads to one comparison.
  recheck_.setSingleShot(true);
  recheck_.setInterval(0);
  QObject::connect(&recheck_, &QTimer::timeout, [this] { TellChanges(); });
}

// The box's interface would outlive this otherwise, until its widget has gone.
DrawnPartsAccessibility::~DrawnPartsAccessibility() {
  // Groups and parts hold a reference to this object, so they have to go before it does.
  DropChildren();
  if (box_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(box_));
}

QAccessibleInterface* DrawnPartsAccessibility::NewBoxInterface() {
  // Remembered so that the destructor can remove it from Qt's registry.
  box_ = new BoxInterface(&view_, *this);
  return box_;
}

void DrawnPartsAccessibility::SetParts(TAccessibleParts parts) {
  // The old interfaces index into parts_, so they are removed before it is replaced; the new ones
  // are made after, since their number comes from the new groups.
  DropChildren();
  parts_ = std::move(parts);
  MakeChildren();
  told_.clear();
  // The starting texts are recorded as already told, so that the next comparison reports just what
  // changed since. TellChanges relies on told_ having one entry for each part.
  for (int part = 0; part < PartCount(); ++part)
    told_.emplace_back(parts_.PartName ? parts_.PartName(part) : std::string(),
                       parts_.PartDescription ? parts_.PartDescription(part) : std::string());
  // The old number may name another part now or none at all, so the focused part has to be set
  // again after this.
  focusedPart_ = -1;
  if (QAccessible::isActive()) {
    // Tells assistive tools that the children below the view were replaced, so that they read the
    // tree anew.
    QAccessibleEvent event(&view_, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

void DrawnPartsAccessibility::MakeChildren() {
  for (int group = 0; group < static_cast<int>(parts_.Groups.size()); ++group) {
    groups_.push_back(new GroupInterface(*this, group));
    QAccessible::registerAccessibleInterface(groups_.back());
  }
  for (int part = 0; part < PartCount(); ++part) {
    // Pushed in order of number, so that Part can use the part's number as the index.
    items_.push_back(new PartInterface(*this, part));
    QAccessible::registerAccessibleInterface(items_.back());
  }
}

void DrawnPartsAccessibility::DropChildren() {
  for (auto* list : {&items_, &groups_}) {
    for (QAccessibleInterface* child : *list)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
    list->clear();
  }
}

int DrawnPartsAccessibility::PartCount() const {
  // The first part after the last group is the total: groups of 3 and 2 parts give 5.
  return FirstOfGroup(static_cast<int>(parts_.Groups.size()));
}

int DrawnPartsAccessibility::FirstOfGroup(int group) const {
  int first = 0;
  for (int i = 0; i < group; ++i)
    first += parts_.Groups[i].Count;
  return first;
}

int DrawnPartsAccessibility::GroupOf(int part) const {
  int group = 0;
  // Moves on while the next group starts at or before the part. With groups of 3, 0 and 2, part 3
  // passes the empty group, which also starts at 3, and lands in group 2. A number beyond the last
  // part gives the last group.
  while (group + 1 < static_cast<int>(parts_.Groups.size()) && FirstOfGroup(group + 1) <= part)
    ++group;
  return group;
}

QAccessibleInterface* DrawnPartsAccessibility::Group(int group) const {
  if (group < 0 || group >= static_cast<int>(groups_.size())) return nullptr;
  return groups_[group];
}

QAccessibleInterface* DrawnPartsAccessibility::Part(int part) const {
  // The focused part is -1 when there is none, and callers rely on getting null for it.
  if (part < 0 || part >= static_cast<int>(items_.size())) return nullptr;
  return items_[part];
}

// The part's design pixels on the device pixels the canvas draws them on, at the box's zoom and
// the screen's scale, then on the screen.
QRect DrawnPartsAccessibility::PartRect(int part) const {
  if (!parts_.PartBounds) return {};
  const double scale = zoom_() * view_.devicePixelRatioF();
  return DeviceRect(parts_.PartBounds(part), scale).translated(NativeOrigin(view_));
}

QRect DrawnPartsAccessibility::GroupRect(int group) const {
  // Starts as a null rectangle, which adds nothing to a union; a group without parts therefore
  // stays null and contains no point.
  QRect united;
  const int first = FirstOfGroup(group);
  for (int part = first; part < first + parts_.Groups[group].Count; ++part)
    united |= PartRect(part);
  return united;
}

void DrawnPartsAccessibility::SetFocusedPart(int part) {
  if (part == focusedPart_) return;
  focusedPart_ = part;
  TellFocus();
}

void DrawnPartsAccessibility::DrawingChanged() {
  // A recheck already pending is left to run rather than restarted, so steady redrawing cannot put
  // it off for ever.
  if (!items_.empty() && !recheck_.isActive()) recheck_.start();
}

// Qt tells the box's focus right after the box has it; the part's comes after that.
void DrawnPartsAccessibility::FocusArrived() {
  QTimer::singleShot(0, &view_, [this] { TellFocus(); });
}

void DrawnPartsAccessibility::TellFocus() {
  // Silent unless assistive tools are active, the view has the focus and the part exists. A part
  // chosen while the view is unfocused is kept and told when FocusArrived runs.
  if (!QAccessible::isActive() || !view_.hasFocus() || Part(focusedPart_) == nullptr) return;
  QAccessibleEvent event(Part(focusedPart_), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void DrawnPartsAccessibility::TellChanges() {
  for (int part = 0; part < PartCount(); ++part) {
    // References into told_, so that the exchanges below update the record itself.
    auto& [name, description] = told_[part];
    const std::string nameNow = parts_.PartName ? parts_.PartName(part) : std::string();
    const std::string descriptionNow =
        parts_.PartDescription ? parts_.PartDescription(part) : std::string();
    const bool tell = QAccessible::isActive();
    // The exchange stands before the test of tell so that the record is updated even when nobody
    // listens; otherwise a screen reader started later would be told of old changes at the next
    // recheck.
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
