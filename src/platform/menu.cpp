// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPoint>
#include <QString>

namespace platform {

void TPopupMenu::Popup(TPoint screen) {
  QMenu menu;
  QActionGroup* radios = nullptr;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const TMenuItem& item = Items[i];
    if (item.Caption == "-") {
      menu.addSeparator();
      radios = nullptr;
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.Caption));
    action->setData(static_cast<qulonglong>(i));
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checked || item.RadioItem);
    action->setChecked(item.Checked);
    if (item.RadioItem) {
      if (radios == nullptr) radios = new QActionGroup(&menu);
      radios->addAction(action);
    } else {
      radios = nullptr;
    }
  }
  const QAction* chosen = menu.exec(QPoint(screen.X, screen.Y));
  if (chosen == nullptr) return;
  // A copy: the handler may build the items anew.
  const std::function<void()> onClick = Items[chosen->data().toULongLong()].OnClick;
  if (onClick) onClick();
}

}  // namespace platform
