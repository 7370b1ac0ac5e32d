// SPDX-License-Identifier: GPL-3.0-or-later
#include "terlino/qt_options.h"

#include <string_view>

namespace terlino {

namespace {

struct QtOption {
  std::string_view name;
  bool takesValue;
  // Qt reads "-name=value" as well only for these; "-platform=xcb" it would pass over in
  // silence, so such an argument is no Qt option and the game refuses it as unknown.
  bool joinedValue = false;
};

// As QApplication and QGuiApplication document them, X11's included.
constexpr QtOption QtOptions[] = {
    {"-style", true, true},     {"-stylesheet", true, true},
    {"-platform", true},        {"-platformpluginpath", true},
    {"-platformtheme", true},   {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true},
    {"-qwindowtitle", true},    {"-display", true},
    {"-geometry", true},        {"-session", true},
    {"-reverse", false},        {"-widgetcount", false},
    {"-nograb", false},         {"-dograb", false},
    {"-sync", false},           {"-qmljsdebugger", false, true},
};

// The arguments the option and its value take up at first, 0 when it is no Qt option.
std::size_t Span(const std::vector<std::string>& arguments, std::size_t first) {
  const std::string_view argument = arguments[first];
  for (const QtOption& option : QtOptions) {
    if (argument == option.name) {
      if (!option.takesValue) return 1;
      return first + 1 < arguments.size() ? 2 : 0;
    }
    if (option.joinedValue && argument.size() > option.name.size() &&
        argument.substr(0, option.name.size()) == option.name &&
        argument[option.name.size()] == '=')
      return 1;
  }
  return 0;
}

}  // namespace

std::size_t LeadingQtOptions(const std::vector<std::string>& arguments) {
  std::size_t count = 0;
  while (count < arguments.size()) {
    const std::size_t span = Span(arguments, count);
    if (span == 0) break;
    count += span;
  }
  return count;
}

}  // namespace terlino
