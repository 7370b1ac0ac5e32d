// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/quoted_argument.h"

#include <cstdint>
#include <cstdio>

namespace command_line {
namespace {

constexpr char Ellipsis[] = "\u2026";

// One UTF-8 sequence read from the front of text: its code point and length, or length 0 when
// the bytes are no well-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short).
struct Decoded {
  char32_t point;
  std::size_t length;
};

Decoded DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return {0, 0};
  char32_t point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    point = (point << 6) | (next & 0x3F);
  }
  constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < shortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return {0, 0};
  return {point, length};
}

// The characters that direct the text rather than show: they would reorder what follows them
// on the terminal's line, so that the message reads otherwise than it is.
bool IsDirectionControl(char32_t point) {
  return point == 0x061C || point == 0x200E || point == 0x200F ||
         (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// The format characters that show nothing: a refused "--json" followed by a zero-width space
// would read exactly like the option it is not.
bool IsInvisibleFormat(char32_t point) {
  return point == 0x00AD || point == 0x180E || (point >= 0x200B && point <= 0x200D) ||
         (point >= 0x2060 && point <= 0x2064) || (point >= 0x206A && point <= 0x206F) ||
         point == 0xFEFF || (point >= 0xE0000 && point <= 0xE007F);
}

bool IsControl(char32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
         IsDirectionControl(point) || IsInvisibleFormat(point);
}

std::string Escaped(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The text that stands for one decoded sequence (or one stray byte) in the quoted argument.
std::string Shown(std::string_view text, Decoded decoded) {
  if (decoded.length == 0) return Escaped("\\x%02x", static_cast<std::uint8_t>(text[0]));
  switch (decoded.point) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
    default:
      break;
  }
  if (decoded.point < 0x80 && IsControl(decoded.point)) return Escaped("\\x%02x", decoded.point);
  if (IsControl(decoded.point))
    return Escaped(decoded.point > 0xFFFF ? "\\U%08x" : "\\u%04x", decoded.point);
  return std::string(text.substr(0, decoded.length));
}

}  // namespace

std::string EscapedText(std::string_view text, int shownLength) {
  std::string escaped;
  for (int shown = 0; !text.empty(); ++shown) {
    if (shown == shownLength) {
      escaped += Ellipsis;
      break;
    }
    const Decoded decoded = DecodeUtf8(text);
    escaped += Shown(text, decoded);
    text.remove_prefix(decoded.length == 0 ? 1 : decoded.length);
  }
  return escaped;
}

std::string QuotedArgument(std::string_view argument) {
  return "'" + EscapedText(argument) + "'";
}

}  // namespace command_line
