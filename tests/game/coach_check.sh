#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays with the coach, with the mouse as a person does, on an X server of its own without a
# window manager (on_own_x_server.sh gives it one): the opening on a corner (a mistake: a red
# "?" in the cell's bottom-right corner, and the centre, the best opening, outlined in O's red),
# then, after a take-back, the centre (the best move: a green "!", and nothing written on the
# free cells).
# usage: coach_check.sh GAME CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

"$game" --coach 2>/dev/null &
game_pid=$!
find_window 60

# Where cells 1 and 14 lie on the screen: their centre, top-left corner, right and bottom edges.
declare -A centre_x centre_y left top right bottom
for cell in 1 14; do
  find_cell --screen "$cell"
  centre_x[$cell]=$cell_x centre_y[$cell]=$cell_y
  left[$cell]=$cell_left top[$cell]=$cell_top right[$cell]=$cell_right bottom[$cell]=$cell_bottom
done
readonly mistake_red="#B00000" best_green="#007000"

play() {
  click_at "${centre_x[$1]}" "${centre_y[$1]}"
}

# A box of 40 x 18 at a cell's top-left corner, where the lesson's outline runs, and its red
# pixels.
outline_box() {
  echo "40x18+${left[$1]}+${top[$1]}"
}
red_on() {
  count_colour root "$(outline_box "$1")" "#FF0000"
}

# How many pixel columns of the cell's bottom-right corner hold the sign's colour: "!" is one
# stroke, "?" wider.
# usage: sign_columns CELL COLOUR
sign_columns() {
  screenshot root png:- |
    convert - -crop "24x24+$((right[$1] - 24))+$((bottom[$1] - 24))" +repage \
      -fill white +opaque "$2" -fill black -opaque "$2" -scale 24x1! -threshold 99% \
      -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#000000.*/\1/p'
}

# Whether the cell's sign in the colour is at least as many columns wide as given, or with 0
# columns whether the cell has none; for wait_until.
# usage: sign_shows CELL COLOUR COLUMNS
sign_shows() {
  local columns
  columns=$(sign_columns "$1" "$2") || return
  echo "${columns:-0} columns of $2"
  if (($3 == 0)); then
    [ -z "$columns" ]
  else
    ((${columns:-0} >= $3))
  fi
}

play 1
wait_until 10 "no \"?\" after the opening on a corner" sign_shows 1 "$mistake_red" 5
wait_until 10 "the best opening is not outlined" \
  pixels_of root "$(outline_box 14)" "#FF0000" -gt 0

xdotool key BackSpace
wait_until 10 "the taken-back grade stays on the board" sign_shows 1 "$mistake_red" 0
play 14
wait_until 10 "no \"!\" after the centre" sign_shows 14 "$best_green" 1
best=$(sign_columns 14 "$best_green")
[ "${best:-0}" -le 3 ] || fail "no \"!\" after the centre (${best:-0} columns)"
(($(red_on 1) == 0)) || fail "an outline stays after the best move"
[[ $(sign_columns 1 "$mistake_red") == "" ]] || fail "the taken-back grade stays on the board"
