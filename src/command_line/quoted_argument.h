// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command-line argument as a refusal message may show it: on one line, harmless to a terminal
// and short.

#include <string>
#include <string_view>

namespace command_line {

// How much of an argument a message shows before it cuts it off with an ellipsis.
inline constexpr int ShownArgumentLength = 40;

// The argument in single quotes. Printable text stays as it is; control characters (C0, DEL and
// C1, line and paragraph separators, the bidirectional marks, embeddings, overrides and
// isolates), the invisible format characters (soft hyphen, zero-width spaces and joiners, word
// joiner, invisible operators, the byte-order mark, tags), backslashes and bytes that are not
// UTF-8 become escapes such as \n, \x1b, \u0085, \u202e, \u200b, \U000e0041 or \xff, so the
// quoted text is one line, shows every character it holds in the order it was typed and sets
// no terminal state.
std::string QuotedArgument(std::string_view argument);

// The same escapes without the quotes, cut after shownLength characters: for a value that a
// message names in its own words, such as a display's name, or for a whole line of someone
// else's, such as Qt's warnings.
std::string EscapedText(std::string_view text, int shownLength = ShownArgumentLength);

}  // namespace command_line
