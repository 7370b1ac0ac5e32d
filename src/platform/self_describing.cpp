// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/self_describing.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <cmath>

namespace platform::detail {

namespace {

QAccessibleInterface* DescribeSelf(const QString&, QObject* object) {
  auto* widget = dynamic_cast<SelfDescribing*>(object);
  return widget ? widget->NewAccessibleInterface() : nullptr;
}

}  // namespace

// Before the widget's first interface is asked for, which is never during its construction.
SelfDescribing::SelfDescribing() {
  static const bool installed = (QAccessible::installFactory(DescribeSelf), true);
  (void)installed;
}

// Qt scales about each screen's corner, which keeps its place in both kinds of pixels.
QPoint NativeOrigin(const QWidget& widget) {
  const QPoint logical = widget.mapToGlobal(QPoint(0, 0));
  const QScreen* screen = widget.screen();
  const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
  const double ratio = widget.devicePixelRatioF();
  const auto native = [ratio](int at, int from) {
    return from + static_cast<int>(std::lround((at - from) * ratio));
  };
  return {native(logical.x(), corner.x()), native(logical.y(), corner.y())};
}

QRect NativeRect(const QWidget& widget) {
  const double ratio = widget.devicePixelRatioF();
  return {NativeOrigin(widget), QSize(static_cast<int>(std::lround(widget.width() * ratio)),
                                      static_cast<int>(std::lround(widget.height() * ratio)))};
}

}  // namespace platform::detail
