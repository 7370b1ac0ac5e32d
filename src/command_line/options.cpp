// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/options.h"

#include "command_line/quoted_argument.h"

namespace command_line {
namespace {

constexpr std::string_view EndOfOptions = "--";

bool IsHelp(const std::string& argument) {
  return argument == "--help" || argument == "-h";
}

// The known option an argument names, by its long name (before any "=") or its letter.
const Option* Find(const std::string& argument, std::span<const Option> known) {
  const std::string_view name = std::string_view(argument).substr(0, argument.find('='));
  for (const Option& option : known) {
    const bool byLetter =
        option.letter != 0 && argument.size() == 2 && argument[1] == option.letter;
    if (byLetter || (argument.starts_with("--") && name == option.name)) return &option;
  }
  return nullptr;
}

// Reads the option at arguments[i], and its value from the next argument when it comes there;
// returns the refusal or an empty string.
std::string ReadOption(const std::vector<std::string>& arguments, std::size_t& i,
                       std::span<const Option> known, Arguments& read) {
  const std::string& argument = arguments[i];
  const Option* option = Find(argument, known);
  const std::size_t equals = argument.find('=');
  const bool inside = argument.starts_with("--") && equals != std::string::npos;
  if (option == nullptr || (inside && !option->takesValue))
    return "unknown option " + QuotedArgument(argument);
  const std::string typed = argument.substr(0, equals);
  if (!option->takesValue) {
    read.options.push_back({option, typed, ""});
  } else if (inside) {
    read.options.push_back({option, typed, argument.substr(equals + 1)});
  } else if (i + 1 < arguments.size()) {
    read.options.push_back({option, typed, arguments[++i]});
  } else {
    return typed + " needs a value";
  }
  return "";
}

}  // namespace

bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

Arguments ReadArguments(const std::vector<std::string>& arguments, std::span<const Option> known) {
  Arguments read;
  std::size_t i = 0;
  for (; i < arguments.size() && arguments[i] != EndOfOptions; ++i) {
    const std::string& argument = arguments[i];
    if (IsHelp(argument)) {
      read.help = true;
    } else if (!IsOption(argument)) {
      read.operands.push_back(argument);
    } else if (read.refusal.empty()) {
      // After a refusal only --help still counts.
      read.refusal = ReadOption(arguments, i, known, read);
    }
  }
  if (i < arguments.size())
    read.operands.insert(read.operands.end(), arguments.begin() + i + 1, arguments.end());
  if (read.help) read.refusal.clear();
  return read;
}

}  // namespace command_line
