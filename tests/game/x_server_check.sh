#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on its own X server without a window manager, in one of two cases:
#   stderr-closed  started with standard error closed, the window still shows and takes a mark
#                  (a closed descriptor 2 once took the X connection, and warnings went into it);
#   server-dies    when the X server dies under the game, it ends within seconds, saying so, and
#                  the sanitizer build's leak check finds nothing of ours;
#   bad-scale      with a scale factor that makes no sense the window opens at 100 % all the
#                  same, after one line that names the factor;
#   off-screen     -geometry that places the window off the screen is overruled: the window
#                  comes back onto it;
#   absurd-dpi     at Xft.dpi 30000 the window still lies on the screen and the game's memory
#                  stays under 300 MB.
# usage: x_server_check.sh GAME CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# Without -noreset the server resets when a game of the bad-scale case ends, and refuses the next
# one meanwhile.
start_x_server 1280x1024x24 -noreset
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
  bad-scale)
    for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1e9 \
      QT_SCALE_FACTOR=1e-300 QT_SCALE_FACTOR=-1 QT_SCREEN_SCALE_FACTORS=inf \
      "QT_SCREEN_SCALE_FACTORS=1;1e9" QT_SCREEN_SCALE_FACTORS=screen=0; do
      env "$setting" "$game" 2>"$scratch/err" &
      game_pid=$!
      find_window 30 || fail "$setting: no window"
      size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
      [ "$size" = 751x779 ] || fail "$setting: a window of $size"
      named="terlino: ${setting%%=*}=${setting#*=} is not a usable scale factor"
      [ "$(grep -c 'scale factor' "$scratch/err")" -eq 1 ] && grep -qF "$named" "$scratch/err" ||
        fail "$setting: not the one line naming it: $(cat "$scratch/err")"
      kill "$game_pid"
      wait "$game_pid" 2>/dev/null || true
      game_pid=
    done
    ;;
  off-screen)
    "$game" -geometry 0x0+5000+5000 2>/dev/null &
    game_pid=$!
    sleep 3
    window=$(xdotool search --name '^Terlino \(3D\)$' | head -1)
    [ -n "$window" ] || fail "no window"
    read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
      /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    ((x >= 0 && y >= 0 && x + width <= 1280 && y + height <= 1024)) ||
      fail "a window of ${width}x$height at $x, $y on a 1280x1024 screen"
    ;;
  absurd-dpi)
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t30000\n'
    "$game" 2>/dev/null &
    game_pid=$!
    find_window 60 || fail "no window"
    sleep 2
    read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
      /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    ((x >= 0 && y >= 0 && x + width <= 1280 && y + height <= 1024)) ||
      fail "a window of ${width}x$height at $x, $y on a 1280x1024 screen"
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
    ((peak < 300 * 1024)) || fail "$((peak / 1024)) MB at the peak"
    ;;
  *)
    echo "usage: x_server_check.sh GAME CELLS stderr-closed|server-dies|bad-scale|off-screen|absurd-dpi" >&2
    exit 2
    ;;
esac
