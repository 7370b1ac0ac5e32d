// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/news.h"

#include <string>
#include <utility>
#include <vector>

#include "game/spoken_text.h"

namespace game::news {
namespace {

// Sentences pile up in Gathered until Tell joins them into one text, which it keeps in LastTold
// for Repeat and passes to Sink.
std::function<void(const std::string& news)> Sink;
std::vector<std::string> Gathered;
std::string LastTold;

void Say(const std::string& text) {
  if (Sink && !text.empty()) Sink(text);
}

}  // namespace

void Reset() {
  Sink = nullptr;
  Gathered.clear();
  LastTold.clear();
}

void Attach(std::function<void(const std::string& news)> tell) {
  Sink = std::move(tell);
}

void Add(const std::string& sentence) {
  Gathered.push_back(sentence);
}

void Tell() {
  // The exchange leaves Gathered empty, so the next announcement starts afresh.
  const std::string text = Sentences(std::exchange(Gathered, {}));
  // An empty text leaves LastTold as it was, still there to repeat.
  if (text.empty()) return;
  LastTold = text;
  Say(LastTold);
}

void Repeat() {
  Say(LastTold);
}

void Answer(const std::string& answer) {
  Say(answer);
}

}  // namespace game::news
