#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Solves a puzzle in the real window, with the mouse as a person does, on an X server of its own
# without a window manager (on_own_x_server.sh gives it one): the window opens on the series'
# first puzzle, as the analyser sets it from the same seed, with the turn and the win to find in
# the mover's colour; the best cells, as the analyser's best line gives them after each of the
# computer's replies, win it, and the status line then turns black.
# usage: puzzle_check.sh GAME ANALYSER CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 analyser=$2 cells=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/puzzle_screen.sh"

readonly seed=7
read_puzzle "$("$analyser" --json --puzzles 1 --seed "$seed")"

start_puzzles "$seed"

# The window shows before its first paint has reached the screen; the status line comes last.
wait_until 20 "the status line shows no turn in the person's colour" status_shows "$person"
for ((i = 0; i < ${#played[@]}; ++i)); do
  want=O && ((i % 2)) && want=X
  [ "$(mark_on "${played[i]}")" = "$want" ] || fail "cell ${played[i]} does not hold its $want"
done
[ -z "$(mark_on "$solution")" ] || fail "the solution's cell $solution is not free"
# "Puzzel 1 voor X" alone ends near 150 pixels; the win to find follows it.
width=$(status_width "$person")
((width > 200)) || fail "the status line ends at $width pixels: no win to find after the turn"

for ((move = 0; move < 4; ++move)); do
  best=$("$analyser" --line "${played[@]}" | sed -n 's/^move [0-9]* (cell \([0-9]*\)).*/\1/p' |
    head -1)
  ((move > 0)) || [ "$best" = "$solution" ] || fail "the analyser's best cell $best is no solution"
  find_cell --screen "$best"
  click_at "$cell_x" "$cell_y"
  played+=("$best")
  wait_until 20 "no reply to the mark on cell $best" replied_to "$best"
  (($(colour_in "$status_area" "$person") == 0)) && break
  reply=
  for cell in $(seq 27); do
    [[ " ${played[*]} " == *" $cell "* ]] && continue
    [ -n "$(mark_on "$cell")" ] && reply=$cell
  done
  [ -n "$reply" ] || fail "no reply of the computer's after cell $best"
  played+=("$reply")
done
(($(colour_in "$status_area" "$black") > 100)) || fail "the game is not over after ${played[*]}"
