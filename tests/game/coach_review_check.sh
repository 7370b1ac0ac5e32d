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

# Whether standard output holds as many bytes as the two reviews; prints how many it holds.
reviews_written() {
  local written
  written=$(wc -c <"$scratch/out")
  echo "$written bytes of $(wc -c <"$scratch/want")"
  ((written >= $(wc -c <"$scratch/want")))
}

review=$("$analyser" --review "${game_moves[@]}")
printf '%s\n\n%s\n' "$review" "$review" >"$scratch/want"

play 3
# The cube picture.
find_control --screen newBtn
click_at "$control_x" "$control_y"
play "${game_moves[@]}"
# The window is closed once the second game's end has been reviewed, as a person closes it after
# seeing the end.
wait_until 10 "no two reviews on standard output" reviews_written
xdotool windowclose "$window"
await_game_end "its window was destroyed"

diff "$scratch/want" "$scratch/out" >&2 || fail "the game's standard output is not the two reviews"
