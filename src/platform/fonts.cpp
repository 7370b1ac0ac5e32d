// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <string>

#include "command_line/output.h"

namespace platform {

// Qt lists fontconfig's generic families (Sans Serif, Serif, Monospace) even when no font stands
// behind them; the application's font then resolves to no family at all.
void SayWhenNoFonts(const char* program) {
  if (!QFontInfo(QGuiApplication::font()).family().isEmpty()) return;
  command_line::WriteError(std::string(program) +
                           ": no fonts found: the marks and texts show as empty boxes\n");
}

}  // namespace platform
