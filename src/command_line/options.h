// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules both programs read their options by: "--name value", "--name=value" or "-n value"
// for an option that takes a value; --help (or -h) wins wherever it stands; "--" ends the
// options, so that everything after it is read as moves. Each program names its own options and
// what their values mean.

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

struct Option {
  std::string_view name;  // "--computer"
  char letter = 0;        // 'c' for "-c"; 0 when the option has no short form
  bool takesValue = false;
};

inline constexpr Option VersionOption{"--version"};

struct GivenOption {
  const Option* option;
  std::string typed;  // the option as the command line spelled it, for messages: "-c"
  std::string value;  // empty when the option takes none
};

struct Arguments {
  bool help = false;
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // the arguments that are no options: the moves
  // The first argument refused: an unknown option or a value missing. Options after it are not
  // read. Empty when there is none, and always with help.
  std::string refusal;
};

// Whether an argument is an option rather than moves: a dash followed by no digit.
bool IsOption(const std::string& argument);

Arguments ReadArguments(const std::vector<std::string>& arguments, std::span<const Option> known);

// An option's value read as a number of the type, digits alone (a minus first where the type
// has a sign); nothing for any other text or a number out of the type's range.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace command_line
