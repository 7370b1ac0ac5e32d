#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays two games with the coach, with the mouse as a person does, on an X server of its own
# without a window manager (on_own_x_server.sh gives it one): the first from a start position,
# the second after the cube picture, both won by O on 1-2-3. Standard output then holds each
# game's review as the analyser prints it, a blank line between them, and nothing else.
# usage: coach_review_check.sh GAME ANALYSER CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 analyser=$2 cells=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

readonly game_moves=(1 10 2 11 3)
"$game" --coach "${game_moves[@]:0:4}" >"$scratch/out" 2>/dev/null &
game_pid=$!
find_window 60

play() {
  local cell
  for cell; do
    find_cell --screen "$cell"
    click_at "$cell_x" "$cell_y"
  done
}

play 3
# The cube picture, 440, 624 in the window's client area, the window at 280, 122.
click_at $((280 + 440 + 30)) $((122 + 624 + 30))
play "${game_moves[@]}"
xdotool windowclose "$window"
await_game_end "its window was destroyed"

review=$("$analyser" --review "${game_moves[@]}")
printf '%s\n\n%s\n' "$review" "$review" >"$scratch/want"
diff "$scratch/want" "$scratch/out" >&2 || fail "the game's standard output is not the two reviews"
