// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/game_end.h"

#include <vector>

#include "engine/board.h"
#include "game/board_view.h"
#include "game/game_setup.h"
#include "game/internal/coach.h"
#include "game/internal/puzzle_play.h"
#include "game/spoken_text.h"
#include "game/status_text.h"

namespace game {
namespace {

// Decides whether a game has ended, after a mark or at its start position, and words the ending
// for the status line and for speech. Both checks go through ShowCompletedLine, which also
// highlights the line it finds, so asking changes the board; an empty result means play goes on.
std::optional<engine::LineRecord> ShowCompletedLine(engine::Player player) {
  engine::LineRecord line{};
  if (!engine::FindCompletedLine(line, player)) return std::nullopt;
  ShowWinningLine(line);
  return line;
}

}  // namespace

std::optional<game_end::Ending> game_end::AfterMark(engine::Player player) {
  const std::optional<engine::LineRecord> line = ShowCompletedLine(player);
  const bool won = line.has_value();
  // The mark that fills the cube may also complete a line, so the two are tested apart and the
  // ending then carries both sentences.
  const bool full = engine::MoveCount == engine::CellTotal;
  if (!won && !full) return std::nullopt;
  const engine::Player computer = CurrentSetup().computer;
  Ending end;
  end.text = (won ? WinnerLine(player, computer) : std::string()) + (full ? FullCubeLine() : "") +
             (won ? puzzle_play::Solved(player) : "");
  std::vector<std::string> words = {won ? WinnerWords(player, computer, *line) : "",
                                    full ? FullCubeWords() : "",
                                    won ? puzzle_play::SolvedWords(player) : ""};
  if (CurrentSetup().coach) {
    const coach::EndCount count = coach::ReviewAtEnd(computer, CurrentSetup().printReview);
    end.text += count.shown;
    words.push_back(count.spoken);
  }
  end.words = Sentences(words);
  return end;
}

std::optional<game_end::Ending> game_end::AtStart() {
  if (engine::MoveCount == 0) return std::nullopt;
  // The player of the last start mark is the one whose line counts; the return above keeps a count
  // of 0 out of PlayerOfLevel.
  const engine::Player last = engine::PlayerOfLevel(engine::MoveCount);
  const std::optional<engine::LineRecord> line = ShowCompletedLine(last);
  if (!line) return std::nullopt;
  const engine::Player computer = CurrentSetup().computer;
  // No puzzle or coach part here, as no mark of this game has been played yet.
  return Ending{WinnerLine(last, computer), WinnerWords(last, computer, *line)};
}

}  // namespace game
