#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays with the coach against the perfect computer, with the mouse and keys as a person does, on
# an X server of its own (on_own_x_server.sh gives it one): after the opening on a corner the
# centre, the better cell, is still outlined in O's red two seconds after the computer's reply;
# a real Backspace takes both marks and the outline back, and the centre then holds O's mark.
# usage: coach_lesson_check.sh GAME CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

"$game" --coach --computer x --level 4 --seed 1 2>/dev/null &
game_pid=$!
find_window 60

declare -A centre_x centre_y area
for cell in 1 14; do
  find_cell --screen "$cell"
  centre_x[$cell]=$cell_x centre_y[$cell]=$cell_y area[$cell]=$cell_area
done

red_on() {
  count_colour root "${area[$1]}" "#FF0000"
}

click_at "${centre_x[1]}" "${centre_y[1]}"
sleep 2.5 # the reply comes half a second after the mark
(($(red_on 1) > 0)) || fail "no O on the corner"
(($(red_on 14) > 0)) || fail "the better centre is not outlined 2 seconds after the reply"

xdotool key BackSpace sleep 0.5
(($(red_on 1) == 0)) || fail "the corner's O stays after Backspace"
(($(red_on 14) == 0)) || fail "the better centre stays outlined for the try again"

click_at "${centre_x[14]}" "${centre_y[14]}"
(($(red_on 14) > 100)) || fail "no O on the centre after the try again"
