#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on an X server of its own without a window manager (on_own_x_server.sh gives it
# one), places a mark with the mouse, then has another client destroy the window (xdotool
# windowclose): the game must end at once with status 0 and write nothing on stderr but the line
# named below.
# usage: window_system_close_check.sh GAME CELLS (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

"$game" 2>"$scratch/err" &
game_pid=$!
find_window 60

# The centre cell; the mark is red.
find_cell --screen 14
click_at "$cell_x" "$cell_y"
wait_until 10 "no mark placed" pixels_of root "$cell_area" "#FF0000" -gt 0

xdotool windowclose "$window"
await_game_end "its window was destroyed"
cat "$scratch/err"
[ "$status" -eq 0 ] || { echo "status $status, not 0" >&2; exit 1; }
# Qt's note that the machine has no runtime directory is the only line allowed.
if said | grep ''; then
  echo "unexpected lines on stderr" >&2
  exit 1
fi
