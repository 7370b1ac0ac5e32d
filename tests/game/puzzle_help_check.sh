#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The series' first two puzzles in the real window, with the mouse and keys as a person does, on an
# X server of its own without a window manager (on_own_x_server.sh gives it one). In the first, a
# wrong mark stays unanswered, the status line still in the person's colour and the solution's
# cell not outlined; Backspace takes it back; the bulb writes the values, the solution's in the
# person's colour; the best line then wins it. The second, a win in three of the person's marks,
# is solved without help, the count falling to "1 zet" (a shorter status line than "2 zetten"),
# and its end says less than the first's ("Puzzel opgelost." against "Puzzel opgelost met de
# analyse.").
# usage: puzzle_help_check.sh GAME ANALYSER CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 analyser=$2 cells=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/puzzle_screen.sh"

readonly seed=7
mapfile -t puzzles < <("$analyser" --json --puzzles 2 --seed "$seed")

start_puzzles "$seed"

# Waits until the status line shows in a colour and not in another.
await_status() {
  wait_until 20 "the status line is not in $1" status_shows "$1" "$2"
}
# Plays the analyser's best cell at each of the person's turns until the game ends, and puts the
# status line's width at each turn in $widths and at the end in $end_width.
solve() {
  widths=()
  while true; do
    await_status "$person" "$computer"
    widths+=("$(status_width "$person")")
    local best
    best=$("$analyser" --line "${played[@]}" | sed -n 's/^move [0-9]* (cell \([0-9]*\)).*/\1/p' |
      head -1)
    find_cell --screen "$best"
    click_at "$cell_x" "$cell_y"
    played+=("$best")
    wait_until 20 "no reply to the mark on cell $best" replied_to "$best"
    (($(colour_in "$status_area" "$black") > 100)) && break
    local reply=
    for cell in $(seq 27); do
      [[ " ${played[*]} " == *" $cell "* ]] && continue
      [ -n "$(mark_on "$cell")" ] && reply=$cell
    done
    [ -n "$reply" ] || fail "no reply of the computer's after cell $best"
    played+=("$reply")
  done
  end_width=$(status_width "$black")
}

read_puzzle "${puzzles[0]}"
await_status "$person" "$computer"
wrong=1
while [[ " ${played[*]} " == *" $wrong "* ]] || ((wrong == solution)); do
  wrong=$((wrong + 1))
done
find_cell --screen "$wrong"
click_at "$cell_x" "$cell_y"
wait_until 10 "the wrong mark on cell $wrong is not shown" shows_mark "$wrong" "$person_mark"
# An answer would come after the computer's pause: three of them pass before the board is looked
# at for none, which no wait for a change can show.
sleep 1.5
screenshot root "$scratch/screen.png"
[ "$(mark_on "$wrong")" = "$person_mark" ] || fail "the wrong mark on cell $wrong is not shown"
for cell in $(seq 27); do
  [[ " ${played[*]} $wrong " == *" $cell "* ]] && continue
  [ -z "$(mark_on "$cell")" ] || fail "the computer answered the wrong mark on cell $cell"
done
(($(colour_in "$status_area" "$person") > 0)) || fail "the status line is not the person's"
find_cell --screen "$solution"
(($(colour_in "$cell_area" "$person") == 0)) || fail "the solution's cell $solution is outlined"

xdotool key BackSpace
wait_until 10 "Backspace left the wrong mark on cell $wrong" shows_mark "$wrong" ""

find_control --screen analyseBtn
click_at "$control_x" "$control_y"
find_cell --screen "$solution"
wait_until 30 "the bulb wrote no value on the solution" \
  pixels_of root "$cell_area" "$person" -gt 0
await_status "$person" "$black"
solve
((${#widths[@]} == 2)) || fail "the first puzzle took ${#widths[@]} turns, not 2"
helped=$end_width

find_control --screen newBtn
click_at "$control_x" "$control_y"
read_puzzle "${puzzles[1]}"
solve
((${#widths[@]} == 3)) || fail "the second puzzle took ${#widths[@]} turns, not 3"
((widths[0] == widths[1] && widths[2] < widths[1])) ||
  fail "the count does not fall to \"1 zet\" (status line ${widths[*]} pixels)"
((helped > end_width + 40)) ||
  fail "the end after help ($helped pixels) does not say more than without ($end_width)"
