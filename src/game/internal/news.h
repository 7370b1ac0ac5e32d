// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The news for a screen reader, the controller's part that tells it: what one command or the
// computer's reply brings is gathered and told as one announcement when it is done, as a screen
// reader may read the first of two told at once only when the second is already there. The last
// one stays, to be told again on request; what is told only in answer to a key does not replace
// it.

#include <functional>
#include <string>

namespace game::news {

// As the program starts: nothing gathered, nothing told yet, nowhere to tell it.
void Reset();
void Attach(std::function<void(const std::string& news)> tell);

// A sentence of the announcement being gathered.
void Add(const std::string& sentence);
// Tells what was gathered, if anything, as one announcement, which becomes the last.
void Tell();
// Tells the last announcement again.
void Repeat();
// Tells an answer at once, leaving the last announcement as it is.
void Answer(const std::string& answer);

}  // namespace game::news
