// SPDX-License-Identifier: GPL-3.0-or-later
// The README explains the coach's signs in its own words, so nothing fills them in there: each
// must still be the sign the game writes for its verdict.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/best_play.h"

namespace {

// The README's text with every run of spaces and line breaks as one space.
std::string ReadmeText() {
  std::ifstream file(TERLINO_README);
  std::string text, word;
  while (file >> word)
    text += (text.empty() ? "" : " ") + word;
  return text;
}

TEST(Readme, ExplainsEachCoachSignAsTheGameWritesIt) {
  const std::string readme = ReadmeText();
  ASSERT_FALSE(readme.empty()) << "cannot read " << TERLINO_README;
  const struct {
    engine::Verdict verdict;
    const char* meaning;
  } explained[] = {
      {engine::Verdict::Best, "for the best move"},
      {engine::Verdict::Slower, "for a slower win or a faster loss"},
      {engine::Verdict::Mistake, "for a won game given away"},
  };
  for (const auto& e : explained) {
    const std::string entry =
        std::string("\"") + engine::VerdictSign[static_cast<int>(e.verdict)] + "\" " + e.meaning;
    EXPECT_NE(readme.find(entry), std::string::npos) << entry;
  }
}

}  // namespace
