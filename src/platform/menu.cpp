// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPoint>
#include <QString>

#include "platform/internal/qt_keys.h"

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
    // Qt draws the key at the item's right and tells it to a screen reader as the press's key
    // binding. It matches no key press: Qt finds an action of a menu through the menu's own
    // action, which no menu bar holds here, and the menu lives only while it is open, so the
    // window's key handling stays the one that acts on the key.
    if (item.ShortCut.Key != 0) {
      action->setShortcut(KeySequenceOf(item.ShortCut));
      action->setShortcutVisibleInContextMenu(true);
    }
    if (item.RadioItem) {
      if (radios == nullptr) radios = new QActionGroup(&menu);
      radios->addAction(action);
    } else {
      radios = nullptr;
    }
  }
  // A screen reader's press triggers an item without closing the menu, which a click or Enter
  // closes: the menu closes on it and it is the one chosen.
  const QAction* pressed = nullptr;
  QObject::connect(&menu, &QMenu::triggered, &menu, [&](QAction* action) {
    pressed = action;
    menu.close();
  });
  const QAction* chosen = menu.exec(QPoint(screen.X, screen.Y));
  if (chosen == nullptr) chosen = pressed;
  if (chosen == nullptr) return;
  // A copy: the handler may build the items anew.
  const std::function<void()> onClick = Items[chosen->data().toULongLong()].OnClick;
  if (onClick) onClick();
}

}  // namespace platform
