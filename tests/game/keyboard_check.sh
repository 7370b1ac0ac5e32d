#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window played with keys alone, as xdotool types them, on an X server of its own with a
# window manager (openbox): a whole game of two people moved and placed with the cursor keys and
# Enter, won on a line; Ctrl+Z takes the winning mark back and Ctrl+N empties the board; F1 opens
# the help, which Escape closes; Shift+F10 opens the game menu, where "you play O" starts a game
# against the computer, which answers the person's mark.
# usage: keyboard_check.sh GAME CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

readonly red="#FF0000" blue="#0000FF" black="#000000"
find_control msgtext
readonly status_area=$control_area # in the client area

start_x_server 1280x1024x24 -noreset
start_window_manager
"$game" 2>/dev/null &
game_pid=$!
find_window 60

shot() { screenshot "$window" "$scratch/window.png"; }
colour_in() { count_colour_in "$scratch/window.png" "$1" "$2"; }
mark_on() {
  find_cell "$1"
  if (($(colour_in "$cell_area" "$red") > 100)); then
    echo O
  elif (($(colour_in "$cell_area" "$blue") > 100)); then
    echo X
  fi
}
# Whether a fresh screenshot satisfies the test given (a shell condition), for wait_until.
shot_shows() {
  shot || return
  eval "$1"
}
# Types the keys, then waits until a screenshot satisfies the test given.
keys_until() {
  local test=$1
  shift
  xdotool key --delay 100 "$@"
  wait_until 5 "after the keys $*: not $test" shot_shows "$test"
}
help_shown() { xdotool search --onlyvisible --name '^Hulp bij Terlino \(3D\)$' >/dev/null; }
help_gone() { ! help_shown; }

# The first paint has reached the screen when the status line shows its first turn.
wait_until 10 "the status line shows no first turn" \
  shot_shows '(( $(colour_in "$status_area" "$red") > 0 ))'
# The first key shows the cursor in the centre; the focus is on the board from the start.
keys_until '(( $(colour_in "$(find_cell 14; echo "$cell_area")" "$black") > 20 ))' Right
# O on 1, X on 10, O on 2, X on 11, O on 3: the top row of the largest layer.
keys_until '[ "$(mark_on 1)" = O ]' Next Left Up Return
keys_until '[ "$(mark_on 10)" = X ]' Prior Return
keys_until '[ "$(mark_on 2)" = O ]' Next Right Return
keys_until '[ "$(mark_on 11)" = X ]' Prior Return
keys_until '(( $(colour_in "$status_area" "$black") > 40 && $(colour_in "$status_area" "$red") == 0 ))' Next Right Return
[ "$(mark_on 3)" = O ] || fail "no O on cell 3 after the winning keys"
keys_until '[ -z "$(mark_on 3)" ] && (( $(colour_in "$status_area" "$red") > 0 ))' ctrl+z
keys_until '[ -z "$(mark_on 1)$(mark_on 10)$(mark_on 2)$(mark_on 11)" ]' ctrl+n

# The help opens as a window of its own and goes with Escape.
windows=$(visible_windows)
xdotool key F1
wait_until 5 "F1 opened no help" help_shown
xdotool key Escape
wait_until 5 "Escape left the help open" help_gone

# The menu pops up; the letter O chooses "you play O", on the empty board a new game, and the
# computer then answers as X.
xdotool key shift+F10
wait_until 5 "Shift+F10 opened no menu" more_windows_than "$windows"
xdotool key o
keys_until '[ "$(mark_on 14)" = O ] && (( $(colour_in "$status_area" "$red") > 0 ))' Home Return
board_x=0
for cell in $(seq 27); do
  [ "$(mark_on "$cell")" = X ] && board_x=$cell
done
((board_x != 0)) || fail "no reply of the computer's after the mark on 14"

xdotool key ctrl+q
await_game_end "Ctrl+Q"
((status == 0)) || fail "the game ended with status $status after Ctrl+Q"
