// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cassert>
#include <functional>
#include <optional>
#include <utility>

#include "platform/form.h"
#include "platform/internal/focus_watch.h"
#include "platform/internal/scaling.h"
#include "platform/internal/widgets.h"

namespace platform {

// Keeps a control's bounds, cursor, hint, accessible name and focus state in its own fields and
// mirrors them onto a Qt widget that may not exist yet. The setters store the value first and
// touch the widget when there is one; WidgetAccess::Attach later applies the stored bounds,
// cursor, hint and name and shows the widget. Bounds are held in design pixels and turned into
// client pixels with the form's zoom, so Rescale applies them afresh. Event filters on the widget
// carry hint requests and focus moves back to the control.
struct TControl::Widget {
  QWidget* widget = nullptr;
};

namespace {

void ApplyCursor(QWidget& widget, TCursor cursor) {
  switch (cursor) {
    case crDefault:
      widget.unsetCursor();
      return;
    case crHandPoint:
      widget.setCursor(Qt::PointingHandCursor);
      return;
    default:
      widget.setCursor(Qt::ArrowCursor);
      return;
  }
}

// Answers the window system's question for the hint where the pointer rests with the hint the
// control gives for that point, and keeps a hint it showed up to date while the pointer moves on
// over the widget; Qt itself asks again only once the pointer has rested anew. A control without
// a hint of its own at the point leaves the widget to Qt.
class HintWatch final : public QObject {
 public:
  using HintAtPoint = std::function<std::optional<QString>(QPoint at)>;
  HintWatch(QWidget* widget, HintAtPoint hintAt)
      : QObject(widget), widget_(widget), hintAt_(std::move(hintAt)) {}

 protected:
  // Returning true keeps the event from the widget, which happens here just for a tool tip the
  // control answered itself; moves and leaves are watched and passed on.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<QString> text = hintAt_(help->pos());
        // No value means the control has no hint by point, and Qt shows the widget's own tool tip;
        // an empty text is an answer too, and means no hint here.
        if (!text) return false;
        Show(*text, help->globalPos());
        // As for a widget without a hint, Qt then waits as long again before the next.
        if (text->isEmpty()) help->ignore();
        return true;
      }
      case QEvent::MouseMove: {
        const auto* move = static_cast<const QMouseEvent*>(event);
        // Moves matter while this widget's hint is up and no button is held, so a drag does not
        // change the hint.
        if (!shown_ || move->buttons() != Qt::NoButton) return false;
        // Qt may have taken the tip down by itself; without this check the next move would bring
        // it back without the pointer having rested.
        if (!QToolTip::isVisible()) {
          shown_ = false;
          return false;
        }
        if (const std::optional<QString> text = hintAt_(move->position().toPoint()))
          Show(*text, move->globalPosition().toPoint());
        return false;
      }
      case QEvent::Leave:
        shown_ = false;
        return false;
      default:
        return false;
    }
  }

 private:
  void Show(const QString& text, QPoint global) {
    shown_ = !text.isEmpty();
    if (shown_) {
      // Qt has one tool tip for the whole program, so a new text replaces the one showing.
      QToolTip::showText(global, text, widget_);
    } else if (QToolTip::isVisible()) {
      QToolTip::hideText();
    }
  }

  QWidget* widget_;
  HintAtPoint hintAt_;
  bool shown_ = false;  // the hint showing is this widget's
};

TForm& CheckedOwner(TForm* owner) {
  // Runs while owner_ is being initialised, before the reference is bound or the form's list is
  // touched.
  assert(owner != nullptr && "a control needs its form");
  return *owner;
}

}  // namespace

TControl::TControl(TForm* owner)
    : owner_(CheckedOwner(owner)), widget_(std::make_unique<Widget>()) {
  owner_.controls_.push_back(this);
}

TControl::~TControl() {
  // The widget goes while the control's members still exist, since its event filters refer back to
  // them; the form's list forgets the control after that.
  DestroyWidget();
  auto& controls = owner_.controls_;
  controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
}

QWidget* detail::WidgetAccess::Of(const TControl& control) {
  // Null before Attach and again after DestroyWidget.
  return control.widget_->widget;
}

void detail::WidgetAccess::Attach(TControl& control, QWidget* widget) {
  // A reference to the stored pointer, so that the assignment below makes the widget visible to
  // the Apply methods, which do nothing while it is null.
  QWidget*& attached = control.widget_->widget;
  assert(attached == nullptr && widget->parentWidget() == WidgetOf(control.owner_));
  attached = widget;
  control.ApplyBounds();
  ApplyCursor(*attached, control.cursor_);
  control.ApplyHint();
  control.ApplyAccessibleName();
  // The filter is a child of the widget and dies with it, before the control's members do, so the
  // captured reference stays valid.
  attached->installEventFilter(new HintWatch(attached, [&control](QPoint at) {
    std::optional<QString> text;
    if (control.HintAt && control.showHint_) {
      const double zoom = control.Zoom();
      // Qt gives the point in client pixels, while HintAt expects design pixels.
      const TPoint design{DesignPosition(at.x(), zoom), DesignPosition(at.y(), zoom)};
      text = QString::fromStdString(control.HintAt(design));
    }
    return text;
  }));
  attached->show();
}

void TControl::DestroyWidget() {
  // The pointer is cleared before the delete starts, so whatever runs during it finds no widget,
  // and a second call deletes null, which does nothing.
  delete std::exchange(widget_->widget, nullptr);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Compared after clamping: a width of -5 on a control already 0 wide is no resize.
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyBounds();
  // Comes last, so that an override finds both the new fields and the widget's new geometry.
  if (resized) Resized();
}

double TControl::Zoom() const {
  return owner_.zoom_;
}

double TControl::DeviceScale() const {
  const QWidget* widget = widget_->widget;
  // At zoom 0.5 on a screen with pixel ratio 2 this gives 1.0; without a widget the ratio counts
  // as 1.
  return Zoom() * (widget ? widget->devicePixelRatioF() : 1.0);
}

void TControl::ApplyBounds() {
  QWidget* widget = widget_->widget;
  if (widget == nullptr) return;
  const double zoom = Zoom();
  const int left = DeviceEdge(left_, zoom), top = DeviceEdge(top_, zoom);
  // The size is the distance between two converted edges, not a converted width. A control at left
  // 10 with width 20 and its neighbour at left 30 both convert 30, so they meet without a gap or
  // overlap at every zoom.
  widget->setGeometry(left, top, DeviceEdge(left_ + width_, zoom) - left,
                      DeviceEdge(top_ + height_, zoom) - top);
  BoundsApplied();
}

void TControl::Rescale() {
  ApplyBounds();
  ScaleChanged();
}

TPoint TControl::ClientToScreen(TPoint point) const {
  const QWidget* widget = widget_->widget;
  // Without a widget there is no place on the screen, and the point comes back unconverted.
  if (widget == nullptr) return point;
  const QPoint screen =
      widget->mapToGlobal(QPoint(DeviceEdge(point.X, Zoom()), DeviceEdge(point.Y, Zoom())));
  return {screen.x(), screen.y()};
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (QWidget* widget = widget_->widget) ApplyCursor(*widget, cursor_);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  ApplyHint();
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  ApplyHint();
}

void TControl::ApplyHint() {
  // With ShowHint off the tool tip is emptied, while hint_ keeps the text for when it is turned on
  // again.
  if (QWidget* widget = widget_->widget)
    widget->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}

void TControl::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  ApplyAccessibleName();
}

void TControl::ApplyAccessibleName() {
  QWidget* widget = widget_->widget;
  const QString name = QString::fromStdString(accessibleName_);
  // Setting a name makes Qt announce a change to assistive tools, so an unchanged one is not set
  // again.
  if (widget && widget->accessibleName() != name) widget->setAccessibleName(name);
}

void TControl::SetTabStop(bool tabStop) {
  QWidget* widget = WidgetOf(*this);
  if (tabStop && !tabStop_ && widget)
    widget->installEventFilter(new detail::FocusWatch(*this, widget));
  tabStop_ = tabStop;
  // TabFocus accepts the focus from Tab but not from a click.
  if (widget) widget->setFocusPolicy(tabStop_ ? Qt::TabFocus : Qt::NoFocus);
  owner_.ApplyTabOrder();
}

void TControl::SetTabOrder(int tabOrder) {
  tabOrder_ = tabOrder;
  owner_.ApplyTabOrder();
}

bool TControl::Focused() const {
  const QWidget* widget = WidgetOf(*this);
  return widget && widget->hasFocus();
}

void TControl::SetFocus() {
  if (QWidget* widget = WidgetOf(*this)) widget->setFocus(Qt::OtherFocusReason);
}

bool TControl::ShowsFocus() const {
  return focusFromKeyboard_ && Focused();
}

void TControl::FocusMoved(bool in, bool byTab) {
  // Set before FocusChanged, so that an override asking ShowsFocus gets the new answer. With in
  // true and byTab false the flag is cleared and FocusChanged runs, but OnEnter does not.
  focusFromKeyboard_ = in && byTab;
  FocusChanged();
  if (!byTab) return;
  if (in && OnEnter) OnEnter();
  if (!in && OnExit) OnExit();
}

}  // namespace platform
