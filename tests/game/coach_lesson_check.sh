#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays with the coach against the perfect computer, with the mouse and keys as a person does, on
# an X server of its own (on_own_x_server.sh gives it one): after the opening on a corner the
# centre, the better cell, is still outlined in O's red two seconds after the computer's reply
# there, which keeps its frame, whole, inside the outline; an analysis then leaves the outline and
# the status line's lesson as they were; a real Backspace takes both marks and the outline back,
# and the centre then holds O's mark.
# usage: coach_lesson_check.sh GAME CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

"$game" --coach --computer x --level 4 --seed 1 2>/dev/null &
game_pid=$!
find_window 60

declare -A centre_x centre_y area left top
for cell in 1 2 14; do
  find_cell --screen "$cell"
  centre_x[$cell]=$cell_x centre_y[$cell]=$cell_y area[$cell]=$cell_area
  left[$cell]=$cell_left top[$cell]=$cell_top
done
readonly status_area=721x33+296+858 # the status line on the screen, the window at 280, 122
readonly bulb_x=966 bulb_y=783

red_on() {
  count_colour root "${area[$1]}" "#FF0000"
}

click_at "${centre_x[1]}" "${centre_y[1]}"
sleep 2.5 # the reply comes half a second after the mark
(($(red_on 1) > 0)) || fail "no O on the corner"
(($(red_on 14) > 0)) || fail "the better centre is not outlined 2 seconds after the reply"
# The frame's left ring, two pixels inside the outline, down the cell's upper half.
frame=$(count_colour root "2x30+$((left[14] + 2))+$((top[14] + 4))" "#0000FF")
((frame == 60)) || fail "the computer's frame on the outlined centre is not whole ($frame of 60)"
screenshot root png:- | convert - -crop "$status_area" +repage "$scratch/lesson.png"

# The analysis has run when its values stand on the free cells, as on cell 2, in O's red.
(($(red_on 2) == 0)) || fail "cell 2 is not free and plain before the analysis"
click_at "$bulb_x" "$bulb_y"
for _ in $(seq 60); do
  screenshot root png:- | convert - -crop "$status_area" +repage "$scratch/after.png"
  (($(red_on 2) > 0)) &&
    compare -metric AE "$scratch/lesson.png" "$scratch/after.png" null: 2>/dev/null && break
  sleep 0.5
done
(($(red_on 2) > 0)) || fail "no values on the free cells 30 seconds after the bulb"
compare -metric AE "$scratch/lesson.png" "$scratch/after.png" null: 2>/dev/null ||
  fail "the status line's lesson is not back after the analysis"
(($(red_on 14) > 0)) || fail "the analysis took the better centre's outline away"

xdotool key BackSpace sleep 0.5
(($(red_on 1) == 0)) || fail "the corner's O stays after Backspace"
(($(red_on 14) == 0)) || fail "the better centre stays outlined for the try again"

click_at "${centre_x[14]}" "${centre_y[14]}"
(($(red_on 14) > 100)) || fail "no O on the centre after the try again"
