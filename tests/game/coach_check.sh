#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays with the coach, with the mouse as a person does, on an X server of its own without a
# window manager (on_own_x_server.sh gives it one): the opening on a corner (a mistake: "?" in
# the cell's top-right corner, and the best opening's "W7" written in red on the centre), then,
# after a take-back, the centre (the best move: "!", and nothing written on the free cells).
# usage: coach_check.sh GAME
set -euo pipefail
game=$1
game_pid=
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true' EXIT

"$game" --coach 2>/dev/null &
game_pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Terlino \(3D\)$' >/dev/null

# Without a window manager the client area stands at (280, 122) and the board at (16, 8) in it.
board_left=$((280 + 16)) board_top=$((122 + 8))
# Cell 1 fills (29, 450)-(100, 521) of the board, cell 14 (359, 290)-(420, 351).
declare -A cell_left=([1]=29 [14]=359) cell_top=([1]=450 [14]=290) cell_right=([1]=100 [14]=420)

play() {
  local x=$((board_left + cell_left[$1] + 30)) y=$((board_top + cell_top[$1] + 30))
  xdotool mousemove "$x" "$y" sleep 0.2 mousemove $((x + 1)) "$y" sleep 0.2 click 1 sleep 0.5
}

# The colours in a box of the board: width, height and the board position of its top-left.
colours_in() {
  import -window root png:- |
    convert - -crop "$1x$2+$((board_left + $3))+$((board_top + $4))" -format %c histogram:info:-
}

# How many pixel columns of the cell's sign box hold a dark pixel (dark in every channel, so the
# red and blue marks do not count): "!" is one stroke, "?" wider.
sign_columns() {
  import -window root png:- |
    convert - -crop "16x18+$((board_left + cell_right[$1] - 16))+$((board_top + cell_top[$1]))" \
      +repage -separate -evaluate-sequence max -threshold 50% -negate -scale 16x1! -threshold 1% \
      -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#FFFFFF.*/\1/p'
}

fail() {
  echo "$1" >&2
  exit 1
}

play 1
mistake=$(sign_columns 1)
[ "${mistake:-0}" -ge 5 ] || fail "no \"?\" after the opening on a corner (${mistake:-0} columns)"
[[ $(colours_in 40 18 359 290) == *"#FF0000"* ]] || fail "the best opening's value is not shown"

xdotool key BackSpace sleep 0.3
play 14
best=$(sign_columns 14)
[ "${best:-0}" -ge 1 ] && [ "$best" -le 3 ] || fail "no \"!\" after the centre (${best:-0} columns)"
[[ $(colours_in 40 18 29 450) != *"#FF0000"* ]] || fail "a value stays after the best move"
[[ $(sign_columns 1) == "" ]] || fail "the taken-back grade stays on the board"
