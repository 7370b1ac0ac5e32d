// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/review.h"

#include <iterator>

#include "engine/move_value.h"
#include "notation/position.h"

namespace notation {

// Writes a reviewed game as text, one line a move; a verdict's number picks its word, so both
// verdict tables must be equally long.
static_assert(std::size(VerdictName) == std::size(engine::VerdictSign));

std::string ReviewText(const engine::GameReview& review) {
  std::string text;
  for (int i = 0; i < review.length; ++i) {
    const engine::MoveReview& move = review.moves[i];
    // The array starts at 0 and moves at 1: moves[2] prints as move 3.
    text += MoveText(static_cast<std::size_t>(i + 1), move.cell) + ": " +
            engine::PlayerMark[engine::PlayerOfLevel(i + 1)] + " played " +
            engine::AnnotationText(move.played) + ", best " + engine::AnnotationText(move.best) +
            ": " + VerdictName[static_cast<int>(engine::Judge(move))] + "\n";
  }
  return text;
}

}  // namespace notation
