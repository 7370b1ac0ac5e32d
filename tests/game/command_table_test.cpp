// SPDX-License-Identifier: GPL-3.0-or-later
// The command table against the documents that list its keys for players, which describe them in
// their own words: the manual page's KEYS and the README's key table have one row for each
// command, in the table's order, naming exactly its keys.

#include "game/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows TableRows() {
  Rows rows;
  for (const CommandRow& row : CommandTable) {
    rows.emplace_back();
    for (const CommandKey& key : row.Keys())
      rows.back().push_back(KeyName(key.shortCut, KeyLanguage::English));
  }
  return rows;
}

std::vector<std::string> Lines(const char* path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  return lines;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "Ctrl+Z, Backspace" as its names.
std::vector<std::string> Names(const std::string& list) {
  std::vector<std::string> names;
  std::size_t from = 0;
  for (std::size_t comma; (comma = list.find(", ", from)) != std::string::npos; from = comma + 2)
    names.push_back(Trimmed(list.substr(from, comma - from)));
  names.push_back(Trimmed(list.substr(from)));
  return names;
}

// A roff request's arguments, each quoted one as one: `.BR "Page Up" ", " "Page Down"`.
std::vector<std::string> RoffArguments(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t i = line.find(' ');
  while (i != std::string::npos && i < line.size()) {
    while (i < line.size() && line[i] == ' ')
      ++i;
    if (i >= line.size()) break;
    const bool quoted = line[i] == '"';
    const std::size_t start = quoted ? i + 1 : i;
    const std::size_t end = line.find(quoted ? '"' : ' ', start);
    arguments.push_back(line.substr(start, end == std::string::npos ? end : end - start));
    i = end == std::string::npos ? end : end + 1;
  }
  return arguments;
}

// Each tagged paragraph of the section KEYS, by the keys its tag names.
Rows ManualRows() {
  Rows rows;
  const std::vector<std::string> lines = Lines(TERLINO_MANUAL);
  bool inKeys = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(".SH", 0) == 0) inKeys = lines[i] == ".SH KEYS";
    if (!inKeys || lines[i].rfind(".TP", 0) != 0 || i + 1 == lines.size()) continue;
    const std::string& tag = lines[i + 1];
    if (tag.empty() || tag[0] != '.') {
      rows.push_back(Names(tag));
      continue;
    }
    std::vector<std::string> keys;
    for (const std::string& argument : RoffArguments(tag))
      if (argument != ", ") keys.push_back(argument);
    rows.push_back(keys);
  }
  return rows;
}

// The first column of the table under the heading "## Mouse and keys", past its header.
Rows ReadmeRows() {
  Rows rows;
  bool inSection = false;
  int tableLine = 0;
  for (const std::string& line : Lines(TERLINO_README)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Mouse and keys";
    if (!inSection || line.rfind("|", 0) != 0) continue;
    if (++tableLine <= 2) continue;  // the header and the line beneath it
    rows.push_back(Names(line.substr(1, line.find('|', 1) - 1)));
  }
  return rows;
}

TEST(CommandTable, TheManualPageAndTheReadmeListEachCommandWithItsKeys) {
  const Rows table = TableRows();
  ASSERT_EQ(table.size(), std::size(CommandTable));
  EXPECT_EQ(ManualRows(), table) << TERLINO_MANUAL;
  EXPECT_EQ(ReadmeRows(), table) << TERLINO_README;
}

// One press, one command. A board key is heard with any Shift, so nothing else may take its key;
// the keys heard by their character type it in each of their shift states, so they are one
// command's.
TEST(CommandTable, NoPressDoesTwoCommands) {
  struct Use {
    KeyCommand command;
    CommandKey key;
  };
  std::vector<Use> uses;
  for (const CommandRow& row : CommandTable)
    for (const CommandKey& key : row.Keys())
      uses.push_back({row.command, key});
  for (std::size_t i = 0; i < uses.size(); ++i)
    for (std::size_t j = i + 1; j < uses.size(); ++j) {
      const CommandKey &a = uses[i].key, &b = uses[j].key;
      if (a.shortCut.Key != b.shortCut.Key) continue;
      const bool typed = a.reach == KeyReach::Typed && b.reach == KeyReach::Typed;
      const bool apart = typed ? uses[i].command == uses[j].command
                               : a.shortCut != b.shortCut && a.reach != KeyReach::Board &&
                                     b.reach != KeyReach::Board;
      EXPECT_TRUE(apart) << KeyName(a.shortCut, KeyLanguage::English) << " and "
                         << KeyName(b.shortCut, KeyLanguage::English);
    }
}

}  // namespace
}  // namespace game
