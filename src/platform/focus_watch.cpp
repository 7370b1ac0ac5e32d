// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/focus_watch.h"

#include <QEvent>
#include <QFocusEvent>

#include "platform/control.h"

namespace platform::detail {

bool FocusWatch::eventFilter(QObject*, QEvent* event) {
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

}  // namespace platform::detail
