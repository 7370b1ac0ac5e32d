#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on its own X server with a window manager (openbox), as a desktop shows it:
#   icon-name: the window's icon name, which taskbars show for a minimised window, is its title.
#   1280x800:  the window with its frame is exactly as high as the screen, so it keeps its full
#              size and moves up onto it.
#   800x1280:  on a portrait screen only the width has to fit: the window keeps its full size,
#              moves left onto the screen and keeps its height of 122.
#   primary:   two monitors, the primary one on the right: the window opens at 280, 122 counted
#              from the primary monitor's corner; on a primary monitor too small for it, it is
#              fitted to that monitor.
# usage: desktop_check.sh GAME CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
fail() {
  echo "$case: $*" >&2
  exit 1
}

unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

# A desktop: the screen given, and a window manager that has long finished starting when the game
# opens.
start_desktop() {
  start_x_server "$1" -noreset
  start_window_manager
  sleep 1
}

# Two monitors side by side on one screen, the right one primary: xrandr's monitors, which Qt
# takes for its screens. The left one stands in for the screen's own.
# usage: start_two_monitors LEFT_WxH PRIMARY_WxH
start_two_monitors() {
  local left=$1 right=$2
  local width=$((${left%x*} + ${right%x*})) height=$((${left#*x} > ${right#*x} ? ${left#*x} : ${right#*x}))
  start_x_server "${width}x${height}x24" -noreset
  xrandr --setmonitor left "${left%x*}/300x${left#*x}/200+0+0" screen >/dev/null
  xrandr --setmonitor '*right' "${right%x*}/300x${right#*x}/200+${left%x*}+0" none >/dev/null
  start_window_manager
  sleep 1
}

# The client area's place and size: x, y, width, height.
place() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

start_game() {
  env "$@" "$game" 2>"$scratch/err" &
  game_pid=$!
  find_window 60 || fail "no window: $(cat "$scratch/err")"
  sleep 1
}

case $case in
  icon-name)
    start_desktop 1280x1024x24
    start_game
    name=$(xprop -id "$window" _NET_WM_ICON_NAME)
    [ "$name" = '_NET_WM_ICON_NAME(UTF8_STRING) = "Terlino (3D)"' ] || fail "$name"
    ;;
  1280x800 | 800x1280)
    start_desktop "${case}x24"
    start_game
    read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
      /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , |
      awk '{print $3, $4, $5, $6}')
    [ "${width}x$height" = 751x779 ] || fail "the window shrank to ${width}x$height"
    ((x - left >= 0 && y - top >= 0 && x + width + right <= ${case%x*} &&
      y + height + bottom <= ${case#*x})) || fail "the frame leaves the screen at $x, $y"
    if [ "$case" = 800x1280 ]; then
      ((y - top == 122)) || fail "the frame's top moved from 122 to $((y - top))"
    fi
    ;;
  primary)
    start_two_monitors 1600x1200 1920x1080
    start_game
    read -r x y width height < <(place)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , |
      awk '{print $3, $4, $5, $6}')
    [ "$((x - left)),$((y - top)) ${width}x$height" = "1880,122 751x779" ] ||
      fail "the frame at $((x - left)), $((y - top)), the client area ${width}x$height"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    # A primary monitor too small for the window: it shrinks and lies on that monitor.
    xrandr --delmonitor right
    xrandr --setmonitor '*right' "1280/300x720/200+1600+0" none >/dev/null
    sleep 1
    start_game
    read -r x y width height < <(place)
    ((width < 751 && x - left >= 1600 && y - top >= 0 && x + width + right <= 2880 &&
      y + height + bottom <= 720)) ||
      fail "on a 1280x720 primary monitor: ${width}x$height at $x, $y"
    ;;
  *) fail "no such case" ;;
esac
