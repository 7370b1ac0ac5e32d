// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/quoted_argument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedArgument, EscapesWhatCouldBreakTheLineOrReachTheTerminal) {
  const struct {
    std::string argument;
    std::string shown;
  } cases[] = {
      {"14", "'14'"},
      {"", "''"},
      {"two\nlines", "'two\\nlines'"},
      {"a\tb\rc", "'a\\tb\\rc'"},
      {"\x1b]0;title\a", "'\\x1b]0;title\\x07'"},
      {"del\x7f", "'del\\x7f'"},
      {"back\\slash", "'back\\\\slash'"},
      {"\xc3\xa9\xc3\xa9n", "'\xc3\xa9\xc3\xa9n'"},  // é stays as it is
      {"\xc2\x9b"
       "31m",
       "'\\u009b31m'"},  // C1 control introducer
      {"a\xe2\x80\xa8"
       "b",
       "'a\\u2028b'"},               // line separator
      {"\xff\xfe", "'\\xff\\xfe'"},  // no UTF-8 at all
      // Direction controls, which would reorder what the terminal shows after them.
      {"\xe2\x80\xae"
       "41",
       "'\\u202e41'"},  // right-to-left override
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "'\\u202a\\u202b\\u202c\\u202d'"},
      {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
       "'\\u2066\\u2067\\u2068\\u2069'"},                               // isolates
      {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "'\\u200e\\u200f\\u061c'"},  // marks
      {"\xe2\x80\xaf\xe2\x81\xa5", "'\xe2\x80\xaf\xe2\x81\xa5'"},       // neighbours stay
      // Invisible format characters, which would hide inside what looks like an option.
      {"--json\xe2\x80\x8b", "'--json\\u200b'"},  // zero-width space
      {"\xe2\x80\x8c\xe2\x80\x8d\xe2\x81\xa0\xe2\x81\xa4\xe2\x81\xaa\xe2\x81\xaf",
       "'\\u200c\\u200d\\u2060\\u2064\\u206a\\u206f'"},
      {"\xef\xbb\xbf\xc2\xad\xe1\xa0\x8e", "'\\ufeff\\u00ad\\u180e'"},   // BOM, soft hyphen
      {"\xf3\xa0\x80\x81\xf3\xa0\x81\x81", "'\\U000e0001\\U000e0041'"},  // tags
      {"\xc3", "'\\xc3'"},                                               // cut-off sequence
      {"\xc0\xaf", "'\\xc0\\xaf'"},                                      // overlong '/'
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},                             // surrogate
      {"\xf0\x9f\x8e\xb2", "'\xf0\x9f\x8e\xb2'"},                        // four-byte character
  };
  for (const auto& c : cases)
    EXPECT_EQ(command_line::QuotedArgument(c.argument), c.shown)
        << ::testing::PrintToString(c.argument);
}

TEST(QuotedArgument, CutsLongArgumentsWithAnEllipsis) {
  const std::string limit(command_line::ShownArgumentLength, 'a');
  EXPECT_EQ(command_line::QuotedArgument(limit), "'" + limit + "'");
  EXPECT_EQ(command_line::QuotedArgument(std::string(131000, 'a')), "'" + limit + "\u2026'");
  // Counted in characters, so a cut never splits one.
  std::string accents;
  for (int i = 0; i < 100; ++i)
    accents += "\xc3\xa9";
  const std::string shownAccents = accents.substr(0, 2 * command_line::ShownArgumentLength);
  EXPECT_EQ(command_line::QuotedArgument(accents), "'" + shownAccents + "\u2026'");
}

}  // namespace
