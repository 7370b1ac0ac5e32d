#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's modules keep their state in their own sources and hand out functions that read it,
# so no header of the game's, public or internal, may declare a variable that can be written:
# every namespace-scope variable there is constexpr or const. Form1 alone is public, as the window
# the application makes. usage: module_state_check.sh SOURCE_ROOT
set -euo pipefail
root=$1
# A type may hold digits and, within its template's brackets, parentheses (std::function<void()>);
# a parenthesis outside them is a function's. An initialiser is one after = or in braces.
found=$(grep -nE '^\s*(inline|extern|static)\s+([A-Za-z0-9_:<>*&, ]|<[^;<>]*>)+\s+\*?\s*[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])*\s*(=[^;]*|\{[^;]*\})?;' \
  "$root"/src/game/*.h "$root"/src/game/internal/*.h |
  grep -vE '^\S+:\s*(inline|extern|static)\s+(constexpr|const)\b' |
  grep -vE '\binline TForm1\* Form1 = nullptr;' || true)
if [ -n "$found" ]; then
  echo "state declared where other modules can write it:" >&2
  echo "$found" >&2
  exit 1
fi
