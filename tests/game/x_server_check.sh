#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on its own X server without a window manager, in one of two cases:
#   stderr-closed  started with standard error closed, the window still shows and takes a mark
#                  (a closed descriptor 2 once took the X connection, and warnings went into it);
#   server-dies    when the X server dies under the game, it ends within seconds, saying so, and
#                  the sanitizer build's leak check finds nothing of ours.
# usage: x_server_check.sh GAME CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

start_x_server 1280x1024x24
unset QT_QPA_PLATFORM

case $case in
  stderr-closed)
    "$game" 2>&- &
    game_pid=$!
    find_window 30
    # The centre cell, as in window_system_close_check.sh; the mark is red.
    find_cell --screen 14
    click_at "$cell_x" "$cell_y"
    (($(count_colour root "$cell_area" "#FF0000") > 0)) || fail "no mark placed"
    xdotool windowclose "$window"
    await_game_end "its window was destroyed"
    [ "$status" -eq 0 ] || { echo "status $status, not 0" >&2; exit 1; }
    ;;
  server-dies)
    "$game" 2>"$scratch/err" &
    game_pid=$!
    find_window 30
    kill "$x_server"
    wait "$x_server" 2>/dev/null || true
    x_server=
    await_game_end "its X server died"
    cat "$scratch/err"
    [ "$status" -ne 0 ] || { echo "status 0 without a display" >&2; exit 1; }
    if grep -q "Sanitizer" "$scratch/err"; then
      echo "the sanitizer reported" >&2
      exit 1
    fi
    grep -q "X11 connection broke" "$scratch/err" || { echo "no word of the lost server" >&2; exit 1; }
    ;;
  *)
    echo "usage: x_server_check.sh GAME CELLS stderr-closed|server-dies" >&2
    exit 2
    ;;
esac
