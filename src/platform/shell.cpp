// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <utility>

namespace platform {

namespace {

// Passes an address to the installed handler, or to Qt's desktop services while none is set. The
// handler is a function-local static, so it is constructed by the first call that needs it.
std::function<bool(const std::string&)>& Handler() {
  static std::function<bool(const std::string&)> handler;
  return handler;
}

}  // namespace

bool ShellOpen(const std::string& url) {
  if (Handler()) return Handler()(url);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void SetShellOpenHandler(std::function<bool(const std::string&)> handler) {
  Handler() = std::move(handler);
}

}  // namespace platform
