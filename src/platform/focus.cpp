// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus on the controls: tab stops, their order and whether the focus came by
// Tab, which decides whether it is drawn.
#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/internal/widgets.h"

namespace platform {

namespace detail {

// Watches a tab stop's widget for the focus coming and going.
class FocusWatch final : public QObject {
 public:
  FocusWatch(TControl& control, QObject* parent) : QObject(parent), control_(control) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Leaving and coming back with the window, or for a menu, is no move of the focus.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        control_.FocusMoved(type == QEvent::FocusIn,
                            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
    }
    return false;
  }

 private:
  TControl& control_;
};

}  // namespace detail

void TControl::SetTabStop(bool tabStop) {
  QWidget* widget = WidgetOf(*this);
  if (tabStop && !tabStop_ && widget)
    widget->installEventFilter(new detail::FocusWatch(*this, widget));
  tabStop_ = tabStop;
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
  focusFromKeyboard_ = in && byTab;
  FocusChanged();
  if (!byTab) return;
  if (in && OnEnter) OnEnter();
  if (!in && OnExit) OnExit();
}

TControl* TForm::ActiveControl() const {
  const QWidget* focused = WidgetOf(*this)->focusWidget();
  for (TControl* control : controls_)
    if (focused != nullptr && WidgetOf(*control) == focused) return control;
  return nullptr;
}

void TForm::ApplyTabOrder() {
  std::vector<TControl*> stops;
  for (TControl* control : controls_)
    if (control->TabStop() && WidgetOf(*control)) stops.push_back(control);
  std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(WidgetOf(*stops[i - 1]), WidgetOf(*stops[i]));
}

}  // namespace platform
