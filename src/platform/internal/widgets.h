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
struct WidgetAccess {
  static QWidget* Of(const TForm& form);
  static QWidget* Of(const TControl& control);
  static void Attach(TControl& control, QWidget* widget);
};
}  // namespace detail

// The Qt window of a form, which is also its client area.
inline QWidget* WidgetOf(const TForm& form) {
  return detail::WidgetAccess::Of(form);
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
