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

# A desktop: the screen given, and a window manager that has finished starting when the game
# opens.
start_desktop() {
  start_x_server "$1" -noreset
  start_window_manager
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
}

# The client area's place and size: x, y, width, height.
place() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The frame's extents: left, right, top, bottom.
frame_extents() {
  xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , | awk '{print $3, $4, $5, $6}'
}

# Puts the client area's place and size in x, y, width and height and the frame's extents in left,
# right, top and bottom, and prints them; fails while the window manager has not framed the window.
read_place() {
  read -r x y width height < <(place) && [ -n "$height" ] || return
  read -r left right top bottom < <(frame_extents) && [ -n "$bottom" ] || return
  echo "the frame at $((x - left)), $((y - top)), the client area ${width}x$height at $x, $y"
}

# Whether the window, its frame included, lies within the rectangle given by its edges (the right
# and bottom just outside it); the place goes to read_place's variables. For wait_until, as the
# functions after it.
# usage: framed_within LEFT TOP RIGHT BOTTOM
framed_within() {
  read_place || return
  ((x - left >= $1 && y - top >= $2 && x + width + right <= $3 && y + height + bottom <= $4))
}

# Whether the window, its frame included, has its corner at the point given and its client area
# the size given.
# usage: framed_at X Y WxH
framed_at() {
  read_place && [ "$((x - left)),$((y - top)) ${width}x$height" = "$1,$2 $3" ]
}

# Whether the client area is of the size given and its corner within the ranges given.
# usage: client_at X_MIN X_MAX Y_MIN Y_MAX WxH
client_at() {
  read -r x y width height < <(place) && [ -n "$height" ] || return
  echo "a client area of ${width}x$height at $x, $y"
  ((x >= $1 && x <= $2 && y >= $3 && y <= $4)) && [ "${width}x$height" = "$5" ]
}

# Whether a fresh screenshot of the window's rows from 600 to 728 (below the marked cell, the
# front layer and the buttons) is the same, pixel for pixel, as in the screenshot given; prints
# how many pixels differ.
rows_as_in() {
  screenshot "$window" png:- | convert - -crop 751x128+0+600 +repage "$scratch/now-part.png" ||
    return
  convert "$1" -crop 751x128+0+600 +repage "$scratch/then-part.png"
  compare -metric AE "$scratch/now-part.png" "$scratch/then-part.png" null: 2>&1 && echo
}

# Whether a fresh screenshot of the window shows the 100 % board in the screenshot given enlarged
# twice; prints the first mismatches.
board_enlarged() {
  screenshot "$window" "$scratch/scaled.png" || return
  "$compare" whole "$scratch/scaled.png" "$1" 2 728
}

# Whether the window is narrower than at 100 % and lies, its frame included, on the primary
# monitor of 1280 x 720 at 1600, 0.
shrunk_onto_monitor() {
  framed_within 1600 0 2880 720 && ((width < 751))
}

# Whether the window's first paint has reached the screen, which the status line's first turn, in
# red, ends.
painted() {
  read_place && pixels_of "$window" "${width}x$height+0+0" "#FF0000" -gt 0
}

# Whether the window's icon name is its title; prints the name.
icon_named() {
  local name
  name=$(xprop -id "$window" _NET_WM_ICON_NAME) || return
  echo "$name"
  [ "$name" = '_NET_WM_ICON_NAME(UTF8_STRING) = "Terlino (3D)"' ]
}

# Whether the window manager's work area spans the width and height given, from the screen's
# corner, as it does once it has taken the monitors whose span that is; prints the work area.
work_area_spans() {
  local area
  area=$(xprop -root _NET_WORKAREA) || return
  echo "$area"
  [[ $area == *"= 0, 0, $1, $2,"* ]]
}

# Drags the window by its title bar to put the client area's corner at the point given, as a
# person does: press, a first small move, the way there, release. The pauses let the window
# manager see each step, as it sees a hand's, and take the press for a drag.
# usage: drag_to X Y
drag_to() {
  local x y width height
  read -r x y width height < <(place)
  xdotool mousemove $((x + 300)) $((y - 8)) sleep 0.3 mousedown 1 sleep 0.3 \
    mousemove $((x + 310)) $((y - 8)) sleep 0.3 mousemove $(($1 + 305)) $(($2 - 4)) sleep 0.3 \
    mousemove $(($1 + 300)) $(($2 - 8)) sleep 0.5 mouseup 1
}

# Starts the game with the environment given and waits until the window manager has framed its
# window and its first paint has reached the screen.
start_game() {
  env "$@" "$game" 2>"$scratch/err" &
  game_pid=$!
  find_window 60 || fail "no window: $(cat "$scratch/err")"
  wait_until 10 "the window manager did not frame the window" read_place
  wait_until 10 "no first paint" painted
}

case $case in
  icon-name)
    start_desktop 1280x1024x24
    start_game
    wait_until 10 "not the title for the icon name" icon_named
    ;;
  1280x800 | 800x1280)
    start_desktop "${case}x24"
    start_game
    wait_until 10 "the frame leaves the screen" framed_within 0 0 "${case%x*}" "${case#*x}"
    [ "${width}x$height" = 751x779 ] || fail "the window shrank to ${width}x$height"
    if [ "$case" = 800x1280 ]; then
      ((y - top == 122)) || fail "the frame's top moved from 122 to $((y - top))"
    fi
    ;;
  primary)
    start_two_monitors 1600x1200 1920x1080
    start_game
    wait_until 10 "not the frame at 1880, 122 and the client area 751x779" \
      framed_at 1880 122 751x779
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    # A primary monitor too small for the window: it shrinks and lies on that monitor, once the
    # window manager has taken the new monitors, whose span its work area then has.
    xrandr --delmonitor right
    xrandr --setmonitor '*right' "1280/300x720/200+1600+0" none >/dev/null
    wait_until 10 "the window manager did not take the new monitor" work_area_spans 2880 1200
    start_game
    wait_until 10 "on a 1280x720 primary monitor: not shrunk onto it" shrunk_onto_monitor
    ;;
  move)
    start_two_monitors 3200x2000 1920x1080
    start_game QT_SCREEN_SCALE_FACTORS="1;2"
    read -r x y width height < <(place)
    [ "${width}x$height" = 751x779 ] || fail "at 100 %: a client area of ${width}x$height"
    screenshot "$window" "$scratch/plain.png"
    drag_to 300 310
    # Qt places windows in whole pixels of the screen's scale: a device pixel may be lost.
    wait_until 10 "at 200 %: not a client area of 1502x1558 at 300, 310" \
      client_at 300 301 310 311 1502x1558
    wait_until 10 "at 200 % the board is not the 100 % board enlarged" \
      board_enlarged "$scratch/plain.png"
    find_cell 14
    click_at --window "$window" $((cell_x * 2)) $((cell_y * 2))
    mark_area=$((2 * (cell_right - cell_left)))x$((2 * (cell_bottom - cell_top)))
    mark_area+=+$((2 * cell_left))+$((2 * cell_top))
    wait_until 10 "at 200 %: no mark placed" pixels_of "$window" "$mark_area" "#FF0000" -gt 0
    drag_to 3400 210
    wait_until 10 "back at 100 %: not a client area of 751x779 at 3400, 210" \
      client_at 3400 3400 210 210 751x779
    # Drawn at 100 % again: below the marked cell, the front layer and the buttons are as before
    # the moves, pixel for pixel (the status line now names the other player).
    wait_until 10 "back at 100 %: pixels differ from before" rows_as_in "$scratch/plain.png"
    ;;
  *) fail "no such case" ;;
esac
