#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on its own X server with a window manager (openbox), at a screen's scale or on a small
# screen.
#   whole:    on 3840 x 2160, at 100 %, at QT_SCALE_FACTOR=2 and at Xft.dpi 192: the scaled client
#             areas are 1502 x 1558 and their board, sampled at each 2 x 2 block's centre, is the
#             100 % board; a click on the centre cell's centre places the mark there.
#   fraction: at QT_SCALE_FACTOR=1.5, and at Xft.dpi 120 and 144 (125 and 150 %, not rounded to
#             whole factors), the board shows no seam or gap against the 100 % board.
#   qt-options: Qt's standard options before the game's own open the window as usual.
#   late-frame: on 1280 x 720, a window manager that tells the frame's extents only after the
#             window has settled: the window shrinks again to leave room for that frame.
#   absurd-frames: on 1280 x 720, frame extents that no window manager means (wider than the
#             screen, at the largest value, negative) leave the window as large as without a
#             frame, and a mark can still be placed.
#   WxH:      on a screen of that size the whole window, frame included, lies on the screen, a
#             mark can be placed, the analysis writes on the board and no text is below 9 pixels.
# usage: screen_scale_check.sh GAME COMPARE CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 compare=$2 cells=$3 case=$4
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
fail() {
  echo "$case: $*" >&2
  exit 1
}

screen=3840x2160
[[ $case == *x* ]] && screen=$case
[[ $case == *-frame* ]] && screen=1280x720
start_x_server "${screen}x24" -noreset
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
if [[ $case == *-frame* ]]; then
  # The window manager is played by this script: it says it tells frame extents, and tells them.
  xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_FRAME_EXTENTS
else
  start_window_manager
fi

client_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
shot() { screenshot "$window" "$scratch/$1.png"; }
# Whether the client area is of the size given; prints its size. For wait_until, as the ones
# below.
client_size_is() {
  local size
  size=$(client_size) || return
  echo "a client area of $size"
  [ "$size" = "$1" ]
}
# Whether the window's first paint has reached the screen, which the status line's first turn, in
# red, ends.
painted() {
  local size
  size=$(client_size) && [ "$size" != x ] || return
  pixels_of "$window" "$size+0+0" "#FF0000" -gt 0
}

game_arguments=()
# Starts the game with the environment given and waits for its window and first paint.
start() {
  env "$@" "$game" "${game_arguments[@]}" 2>/dev/null &
  game_pid=$!
  find_window 60 || fail "no window with $*"
  wait_until 10 "no first paint with $*" painted
}
stop() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

# The centre cell of the board, in client pixels at 100 %.
find_cell 14
cell_size=$((cell_right - cell_left))
# Clicks the centre cell's centre at the given scale, in client pixels.
click_centre_cell() {
  local x y
  x=$(awk -v s="$1" -v c="$cell_x" 'BEGIN {print int(c * s)}')
  y=$(awk -v s="$1" -v c="$cell_y" 'BEGIN {print int(c * s)}')
  click_at --window "$window" "$x" "$y"
}
centre_cell_crop() {
  awk -v s="$1" -v l=$cell_left -v t=$cell_top -v n=$cell_size \
    'BEGIN {printf "%dx%d+%d+%d", n * s, n * s, l * s, t * s}'
}

# The board, the buttons and the logo: the client area above the status line.
board_rows=728

# Whether a fresh screenshot's board holds against the 100 % one under the compare mode at the
# scale given; prints the first mismatches.
# usage: board_holds MODE SCALE
board_holds() {
  shot scaled || return
  "$compare" "$1" "$scratch/scaled.png" "$scratch/plain.png" "$2" $board_rows
}

# Waits until a click on the centre cell at the scale given shows the mark there.
# usage: mark_centre_cell SCALE MESSAGE
mark_centre_cell() {
  click_centre_cell "$1"
  wait_until 10 "$2" pixels_of "$window" "$(centre_cell_crop "$1")" "#FF0000" -gt 0
}

# The scaled window's board holds against the 100 % one under the compare mode, and a click on
# the centre cell places the mark there; otherwise fails with the message for each.
# usage: board_and_mark_at MODE SCALE BOARD_MESSAGE MARK_MESSAGE
board_and_mark_at() {
  wait_until 10 "$3" board_holds "$1" "$2"
  mark_centre_cell "$2" "$4"
}

# Whether the client area leaves the room given above and below it on the screen for the frame;
# prints its height.
# usage: room_for_frame TOP BOTTOM
room_for_frame() {
  local height
  height=$(client_size) height=${height#*x}
  echo "$height rows"
  (($1 + height + $2 <= ${screen#*x}))
}

# Whether the window has shrunk and lies, its frame included, on the screen; puts the client
# area's place and size in x, y, width and height and prints them.
shrunk_onto_screen() {
  local size left right top bottom
  read -r x y < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  size=$(client_size) width=${size%x*} height=${size#*x}
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , |
    awk '{print $3, $4, $5, $6}')
  [ -n "$bottom" ] && [ -n "$y" ] || return
  echo "$size at $x, $y, the frame's extents $left, $right, $top, $bottom"
  ((width < 751 && x - left >= 0 && y - top >= 0 && x + width + right <= ${screen%x*} &&
    y + height + bottom <= ${screen#*x}))
}

# Whether a fresh screenshot's blue ink in the area, in device pixels, is at least as many rows
# high as given; prints how high it is.
# usage: ink_rows_at_least WxH+X+Y ROWS
ink_rows_at_least() {
  local rows
  rows=$(screenshot "$window" png:- | convert - -crop "$1" +repage -fuzz 35% \
    -fill white +opaque "#0000FF" -trim -format %h info:) || return
  echo "$rows rows"
  ((rows >= $2))
}

case $case in
  whole)
    start QT_SCALE_FACTOR=1
    wait_until 10 "not the 100 % client area" client_size_is 751x779
    shot plain
    stop
    for how in QT_SCALE_FACTOR=2 Xft.dpi; do
      if [ $how = Xft.dpi ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t192\n'
        start QT_QPA_PLATFORM=xcb
      else
        start "$how"
      fi
      wait_until 10 "$how: not the client area at 200 %" client_size_is 1502x1558
      board_and_mark_at whole 2 "$how: the board is not the 100 % board enlarged" \
        "$how: no mark placed"
      stop
    done
    ;;
  fraction)
    start QT_SCALE_FACTOR=1
    shot plain
    stop
    start QT_SCALE_FACTOR=1.5
    wait_until 10 "not the client area at 150 %" client_size_is 1127x1169
    board_and_mark_at fraction 1.5 "seams or gaps at 1.5" "no mark placed"
    stop
    # The desktop's own fractional factors, as Xft.dpi gives them, stay what they are.
    for setting in 120:1.25:939x974 144:1.5:1127x1169; do
      IFS=: read -r dpi scale size <<<"$setting"
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t'"$dpi"$'\n'
      start QT_QPA_PLATFORM=xcb
      wait_until 10 "Xft.dpi $dpi: not a client area of $size" client_size_is "$size"
      board_and_mark_at fraction "$scale" "Xft.dpi $dpi: seams or gaps at $scale" \
        "Xft.dpi $dpi: no mark placed"
      stop
    done
    ;;
  qt-options)
    for options in "-style Fusion" "-platform xcb --computer x" "-style=Fusion -reverse"; do
      read -r -a game_arguments <<<"$options"
      start
      wait_until 10 "$options: not the 100 % client area" client_size_is 751x779
      stop
    done
    ;;
  late-frame)
    start
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 1,1,20,1
    # Without a window manager of its own the server places the client where the frame would
    # be, so only the room left for the frame tells.
    wait_until 10 "no room left for the frame" room_for_frame 20 1
    ;;
  absurd-frames)
    start
    for extents in 100000 2147483647 4294967295; do
      xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS \
        "$extents,$extents,$extents,$extents"
      # The window is to stay as it is: no change shows that the game has taken the extents,
      # only the time it has been given to.
      sleep 1
      kill -0 "$game_pid" 2>/dev/null || fail "$extents: the game ended"
      height=$(client_size) height=${height#*x}
      ((height >= 687)) || fail "$extents: the window shrank to $height rows"
    done
    zoom=$(awk -v h="$height" 'BEGIN {print h / 779}')
    mark_centre_cell "$zoom" "no mark placed"
    ;;
  *x*)
    start
    wait_until 10 "the window did not shrink onto the screen" shrunk_onto_screen
    zoom=$(awk -v w="$width" 'BEGIN {print w / 751}')
    mark_centre_cell "$zoom" "no mark placed"
    # The board's last columns and rows, where the shrunk window's rounding may make the board a
    # pixel wider or higher than what it draws, show nothing left black.
    find_control --width "$width" PaintBox1
    for strip in "3x$((control_bottom - control_top))+$((control_right - 2))+$control_top" \
      "$((control_right - control_left))x3+$control_left+$((control_bottom - 2))"; do
      black=$(count_colour "$window" "$strip" "#000000")
      ((black < 100)) || fail "$black black pixels along the board's edge, in $strip"
    done
    board=$(awk -v s="$zoom" 'BEGIN {printf "%dx%d+%d+%d", 700 * s, 600 * s, 20 * s, 20 * s}')
    (($(count_colour "$window" "$board" "#0000FF") == 0)) ||
      fail "blue on the board before the analysis"
    find_control analyseBtn
    click_at --window "$window" "$(awk -v s="$zoom" -v x="$control_x" 'BEGIN {print int(x * s)}')" \
      "$(awk -v s="$zoom" -v y="$control_y" 'BEGIN {print int(y * s)}')"
    wait_until 30 "the analysis wrote nothing on the board" \
      pixels_of "$window" "$board" "#0000FF" -gt 0
    # No text falls below 9 device pixels: the ink of the analysis text in the cell left of the
    # centre, and of the first 300 pixels of the status line ("X  aan zet"), both blue, is at
    # least 9 rows high.
    find_control msgtext
    status_text="$control_left $control_top 300 $((control_bottom - control_top))"
    for text in "300 292 45 30" "$status_text"; do
      read -r left top width height <<<"$text"
      area=$(awk -v s="$zoom" -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
        'BEGIN {printf "%dx%d+%d+%d", w * s, h * s, l * s, t * s}')
      wait_until 10 "text below 9 device pixels high at $area" ink_rows_at_least "$area" 9
    done
    ;;
esac
