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
find_control --screen msgtext
readonly status_area=$control_area
find_control --screen analyseBtn
readonly bulb_x=$control_x bulb_y=$control_y

red_on() {
  count_colour root "${area[$1]}" "#FF0000"
}

# Whether the status line shows as it did in $scratch/lesson.png; prints how many pixels differ.
status_as_in_lesson() {
  screenshot root png:- | convert - -crop "$status_area" +repage "$scratch/after.png" || return
  compare -metric AE "$scratch/lesson.png" "$scratch/after.png" null: 2>&1 && echo
}

click_at "${centre_x[1]}" "${centre_y[1]}"
wait_until 10 "no O on the corner" pixels_of root "${area[1]}" "#FF0000" -gt 0
wait_until 10 "no reply of the computer's on the centre" \
  pixels_of root "${area[14]}" "#0000FF" -gt 0
# The outline is to outlive the reply: only a wait of that long shows that it still stands.
sleep 2
(($(red_on 14) > 0)) || fail "the better centre is not outlined 2 seconds after the reply"
# The frame's left ring, two pixels inside the outline, down the cell's upper half.
frame=$(count_colour root "2x30+$((left[14] + 2))+$((top[14] + 4))" "#0000FF")
((frame == 60)) || fail "the computer's frame on the outlined centre is not whole ($frame of 60)"
screenshot root png:- | convert - -crop "$status_area" +repage "$scratch/lesson.png"

# The analysis has run when its values stand on the free cells, as on cell 2, in O's red.
(($(red_on 2) == 0)) || fail "cell 2 is not free and plain before the analysis"
click_at "$bulb_x" "$bulb_y"
wait_until 30 "no values on the free cells after the bulb" \
  pixels_of root "${area[2]}" "#FF0000" -gt 0
wait_until 30 "the status line's lesson is not back after the analysis" status_as_in_lesson
(($(red_on 14) > 0)) || fail "the analysis took the better centre's outline away"

xdotool key BackSpace
wait_until 10 "the corner's O stays after Backspace" pixels_of root "${area[1]}" "#FF0000" -eq 0
wait_until 10 "the better centre stays outlined for the try again" \
  pixels_of root "${area[14]}" "#FF0000" -eq 0

click_at "${centre_x[14]}" "${centre_y[14]}"
wait_until 10 "no O on the centre after the try again" \
  pixels_of root "${area[14]}" "#FF0000" -gt 100
