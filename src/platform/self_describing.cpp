// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/self_describing.h"

#include <QAccessible>
#include <QObject>
#include <QString>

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

}  // namespace platform::detail
