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
readonly status_area=721x33+16+736 # the status line in the client area

start_x_server 1280x1024x24 -noreset
start_window_manager
sleep 1
"$game" 2>/dev/null &
game_pid=$!
find_window 60

shot() { screenshot "$window" "$scratch/window.png"; }
colour_in() {
  convert "$scratch/window.png" -crop "$1" +repage -format %c histogram:info:- |
    awk -v colour="$2" '{ for (i = 2; i <= NF; ++i) if (toupper($i) == toupper(colour)) n += $1 }
      END { print n + 0 }'
}
mark_on() {
  find_cell "$1"
  if (($(colour_in "$cell_area" "$red") > 100)); then
    echo O
  elif (($(colour_in "$cell_area" "$blue") > 100)); then
    echo X
  fi
}
# Types the keys, then waits until a screenshot satisfies the test given (a shell condition).
keys_until() {
  local test=$1
  shift
  xdotool key --delay 100 "$@"
  for _ in $(seq 20); do
    shot
    eval "$test" && return
    sleep 0.25
  done
  fail "after the keys $*: not $test"
}
visible_windows() { xdotool search --onlyvisible --class terlino 2>/dev/null | wc -l; }

# The first paint has reached the screen when the status line shows its first turn.
for _ in $(seq 40); do
  shot
  (($(colour_in "$status_area" "$red") > 0)) && break
  sleep 0.25
done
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
for _ in $(seq 20); do
  (($(visible_windows) > windows)) && break
  sleep 0.25
done
xdotool search --onlyvisible --name '^Hulp bij Terlino \(3D\)$' >/dev/null ||
  fail "F1 opened no help"
xdotool key Escape
for _ in $(seq 20); do
  xdotool search --onlyvisible --name '^Hulp bij Terlino \(3D\)$' >/dev/null || break
  sleep 0.25
done
! xdotool search --onlyvisible --name '^Hulp bij Terlino \(3D\)$' >/dev/null ||
  fail "Escape left the help open"

# The menu pops up; its second item is "you play O", and the computer then answers as X.
xdotool key shift+F10
for _ in $(seq 20); do
  (($(visible_windows) > windows)) && break
  sleep 0.25
done
(($(visible_windows) > windows)) || fail "Shift+F10 opened no menu"
xdotool key --delay 200 Down Down Return
keys_until '[ "$(mark_on 14)" = O ] && (( $(colour_in "$status_area" "$red") > 0 ))' Home Return
board_x=0
for cell in $(seq 27); do
  [ "$(mark_on "$cell")" = X ] && board_x=$cell
done
((board_x != 0)) || fail "no reply of the computer's after the mark on 14"

xdotool key ctrl+q
await_game_end "Ctrl+Q"
((status == 0)) || fail "the game ended with status $status after Ctrl+Q"
