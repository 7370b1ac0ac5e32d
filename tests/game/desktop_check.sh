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
#   move:      two monitors at 200 % (left) and 100 % (the primary, right), as
#              QT_SCREEN_SCALE_FACTORS="1;2" sets them: dragged by its title bar onto the left one,
#              the window takes its size at 200 % at once, stays where it was dropped, shows the
#              100 % board enlarged and takes a mark; dragged back, it is as it was at 100 %,
#              where it was dropped and drawn as before.
# usage: desktop_check.sh GAME CELLS CASE [COMPARE] (CELLS: the cell_place program, COMPARE:
#        scaled_board_compare)
set -euo pipefail
game=$1 cells=$2 case=$3 compare=${4:-}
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

# Drags the window by its title bar to put the client area's corner at the point given, as a
# person does: press, a first small move, the way there, release.
# usage: drag_to X Y
drag_to() {
  local x y width height
  read -r x y width height < <(place)
  xdotool mousemove $((x + 300)) $((y - 8)) sleep 0.3 mousedown 1 sleep 0.3 \
    mousemove $((x + 310)) $((y - 8)) sleep 0.3 mousemove $(($1 + 305)) $(($2 - 4)) sleep 0.3 \
    mousemove $(($1 + 300)) $(($2 - 8)) sleep 0.5 mouseup 1 sleep 2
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
  move)
    start_two_monitors 3200x2000 1920x1080
    start_game QT_SCREEN_SCALE_FACTORS="1;2"
    read -r x y width height < <(place)
    [ "${width}x$height" = 751x779 ] || fail "at 100 %: a client area of ${width}x$height"
    screenshot "$window" "$scratch/plain.png"
    drag_to 300 310
    read -r x y width height < <(place)
    [ "${width}x$height" = 1502x1558 ] || fail "at 200 %: a client area of ${width}x$height"
    # Qt places windows in whole pixels of the screen's scale: a device pixel may be lost.
    ((x >= 300 && x <= 301 && y >= 310 && y <= 311)) || fail "dropped at 300, 310, put at $x, $y"
    screenshot "$window" "$scratch/scaled.png"
    "$compare" whole "$scratch/scaled.png" "$scratch/plain.png" 2 728 ||
      fail "at 200 % the board is not the 100 % board enlarged"
    find_cell 14
    click_at --window "$window" $((cell_x * 2)) $((cell_y * 2))
    (($(count_colour "$window" "$((2 * (cell_right - cell_left)))x$((2 * (cell_bottom - cell_top)))+$((2 * cell_left))+$((2 * cell_top))" "#FF0000") > 0)) ||
      fail "at 200 %: no mark placed"
    drag_to 3400 210
    read -r x y width height < <(place)
    [ "$x,$y ${width}x$height" = "3400,210 751x779" ] ||
      fail "back at 100 %: a client area of ${width}x$height at $x, $y"
    # Drawn at 100 % again: below the marked cell, the front layer and the buttons are as before
    # the moves, pixel for pixel (the status line now names the other player).
    screenshot "$window" png:- | convert - -crop 751x128+0+600 +repage "$scratch/back.png"
    convert "$scratch/plain.png" -crop 751x128+0+600 +repage "$scratch/plain-part.png"
    differing=$(compare -metric AE "$scratch/back.png" "$scratch/plain-part.png" null: 2>&1) ||
      true
    [ "$differing" = 0 ] || fail "back at 100 %: $differing pixels differ from before"
    ;;
  *) fail "no such case" ;;
esac
