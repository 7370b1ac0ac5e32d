// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which moves of the keyboard's focus a control hears of, and whether Tab brought them, which
// decides whether the focus is drawn.

#include <QObject>

class QEvent;

namespace platform {

class TControl;

namespace detail {

// Watches a tab stop's widget for the focus coming and going.
class FocusWatch final : public QObject {
 public:
  FocusWatch(TControl& control, QObject* parent) : QObject(parent), control_(control) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override;

 private:
  TControl& control_;
};

}  // namespace detail

}  // namespace platform
