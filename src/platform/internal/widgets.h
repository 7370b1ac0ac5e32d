// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets behind forms and controls, which their public headers leave unnamed.

#include <QRegion>

#include "platform/control.h"
#include "platform/form.h"

class QWidget;

namespace platform {

// A part of a form's client area that the window system wants painted afresh.
struct TExposedArea {
  QRegion region;
};

namespace detail {
// Each member is defined beside the class it opens, the only place where its hidden parts are
// complete.
struct WidgetAccess {
  static QWidget* Of(const TForm& form);
  static TForm* FormOf(const QWidget* window);
  static QWidget* Of(const TControl& control);
  static void Attach(TControl& control, QWidget* widget);
};
}  // namespace detail

// The Qt window of a form, which is also its client area.
inline QWidget* WidgetOf(const TForm& form) {
  return detail::WidgetAccess::Of(form);
}
// The form whose Qt window window is, or none for any other widget.
inline TForm* FormOfWindow(const QWidget* window) {
  return detail::WidgetAccess::FormOf(window);
}
// The Qt widget behind a control; none before the control attached one or after it was
// destroyed.
inline QWidget* WidgetOf(const TControl& control) {
  return detail::WidgetAccess::Of(control);
}
// Gives a control its widget, already a child of its form's widget, and applies the control's
// properties to it.
inline void AttachWidget(TControl& control, QWidget* widget) {
  detail::WidgetAccess::Attach(control, widget);
}

}  // namespace platform
