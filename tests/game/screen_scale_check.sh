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
# A desktop's window manager has long finished starting when the game opens.
sleep 1

game_arguments=()
# Starts the game with the environment given and waits for its window and first paint.
start() {
  env "$@" "$game" "${game_arguments[@]}" 2>/dev/null &
  game_pid=$!
  find_window 60 || fail "no window with $*"
  sleep 1
}
stop() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
client_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
shot() { screenshot "$window" "$scratch/$1.png"; }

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

# The scaled window's board holds against the 100 % one under the compare mode, and a click on
# the centre cell places the mark there; otherwise fails with the message for each.
# usage: board_and_mark_at MODE SCALE BOARD_MESSAGE MARK_MESSAGE
board_and_mark_at() {
  shot scaled
  "$compare" "$1" "$scratch/scaled.png" "$scratch/plain.png" "$2" $board_rows || fail "$3"
  click_centre_cell "$2"
  (($(count_colour "$window" "$(centre_cell_crop "$2")" "#FF0000") > 0)) || fail "$4"
}

case $case in
  whole)
    start QT_SCALE_FACTOR=1
    [ "$(client_size)" = 751x779 ] || fail "100 % client area $(client_size)"
    shot plain
    stop
    for how in QT_SCALE_FACTOR=2 Xft.dpi; do
      if [ $how = Xft.dpi ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t192\n'
        start QT_QPA_PLATFORM=xcb
      else
        start "$how"
      fi
      [ "$(client_size)" = 1502x1558 ] || fail "$how: client area $(client_size)"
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
    [ "$(client_size)" = 1127x1169 ] || fail "client area $(client_size)"
    board_and_mark_at fraction 1.5 "seams or gaps at 1.5" "no mark placed"
    stop
    # The desktop's own fractional factors, as Xft.dpi gives them, stay what they are.
    for setting in 120:1.25:939x974 144:1.5:1127x1169; do
      IFS=: read -r dpi scale size <<<"$setting"
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t'"$dpi"$'\n'
      start QT_QPA_PLATFORM=xcb
      [ "$(client_size)" = "$size" ] || fail "Xft.dpi $dpi: client area $(client_size), not $size"
      board_and_mark_at fraction "$scale" "Xft.dpi $dpi: seams or gaps at $scale" \
        "Xft.dpi $dpi: no mark placed"
      stop
    done
    ;;
  qt-options)
    for options in "-style Fusion" "-platform xcb --computer x" "-style=Fusion -reverse"; do
      read -r -a game_arguments <<<"$options"
      start
      [ "$(client_size)" = 751x779 ] || fail "$options: client area $(client_size)"
      stop
    done
    ;;
  late-frame)
    start
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 1,1,20,1
    sleep 1
    # Without a window manager of its own the server places the client where the frame would
    # be, so only the room left for the frame tells.
    height=$(client_size) height=${height#*x}
    ((20 + height + 1 <= 720)) || fail "no room left for the frame: $height rows"
    ;;
  absurd-frames)
    start
    for extents in 100000 2147483647 4294967295; do
      xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS \
        "$extents,$extents,$extents,$extents"
      sleep 1
      kill -0 "$game_pid" 2>/dev/null || fail "$extents: the game ended"
      height=$(client_size) height=${height#*x}
      ((height >= 687)) || fail "$extents: the window shrank to $height rows"
    done
    zoom=$(awk -v h="$height" 'BEGIN {print h / 779}')
    click_centre_cell "$zoom"
    (($(count_colour "$window" "$(centre_cell_crop "$zoom")" "#FF0000") > 0)) ||
      fail "no mark placed"
    ;;
  *x*)
    start
    read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    size=$(client_size)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , | awk '{print $3, $4, $5, $6}')
    width=${size%x*} height=${size#*x}
    [ "$width" -lt 751 ] || fail "the window did not shrink: $size"
    ((x - left >= 0 && y - top >= 0 && x + width + right <= ${screen%x*} &&
      y + height + bottom <= ${screen#*x})) || fail "the frame leaves the screen: $size at $x, $y"
    zoom=$(awk -v w="$width" 'BEGIN {print w / 751}')
    click_centre_cell "$zoom"
    (($(count_colour "$window" "$(centre_cell_crop "$zoom")" "#FF0000") > 0)) ||
      fail "no mark placed"
    board=$(awk -v s="$zoom" 'BEGIN {printf "%dx%d+%d+%d", 700 * s, 600 * s, 20 * s, 20 * s}')
    (($(count_colour "$window" "$board" "#0000FF") == 0)) ||
      fail "blue on the board before the analysis"
    # The analyse button at (656, 624), 64 pixels wide.
    xdotool mousemove --window "$window" "$(awk -v s="$zoom" 'BEGIN {print int(680 * s)}')" \
      "$(awk -v s="$zoom" 'BEGIN {print int(650 * s)}')" sleep 0.2 click 1 sleep 3
    (($(count_colour "$window" "$board" "#0000FF") > 0)) ||
      fail "the analysis wrote nothing on the board"
    # No text falls below 9 device pixels: the ink of the analysis text in the cell left of the
    # centre, and of the status line ("X  aan zet"), both blue, is at least 9 rows high.
    for text in "300 292 45 30" "16 740 300 35"; do
      read -r left top width height <<<"$text"
      area=$(awk -v s="$zoom" -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
        'BEGIN {printf "%dx%d+%d+%d", w * s, h * s, l * s, t * s}')
      rows=$(screenshot "$window" png:- | convert - -crop "$area" +repage -fuzz 35% \
        -fill white +opaque "#0000FF" -trim -format %h info:)
      ((rows >= 9)) || fail "text $rows device pixels high at $area"
    done
    ;;
esac
