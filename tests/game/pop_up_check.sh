#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rests a real pointer on the board, on an X server of its own with a window manager, openbox,
# which makes the window active, as tips show only on an active window, and composites nothing: a
# window that goes away exposes what it lay on. The window shows at its full size (full, on a
# 1280 x 1024 screen) or shrunk to fit a 1280 x 720 one (shrunk), where it is resized before it
# first paints and the server exposes it at a size it no longer has. After the
# analysis of O on 14 and 9 and X on 1, every free cell carries its value in X's blue; the pointer
# rests on cell 2 until its hint shows over cells 2 and 3, then moves onto O's mark on 14, which
# has none, and the hint goes. The values it lay on are all still written once the pointer has
# rested again where no cell is and that hint shows, long after the paint that followed the first
# one's going. A right click there opens the game's menu over the middle layer; closed with
# Escape, it leaves every value it covered written, as a menu that saves what lies beneath it.
# usage: pop_up_check.sh GAME CELLS full|shrunk (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

case $case in
  full) start_x_server 1280x1024x24 -noreset ;;
  shrunk) start_x_server 1280x720x24 -noreset ;;
  *) fail "usage: pop_up_check.sh GAME CELLS full|shrunk" ;;
esac
export QT_QPA_PLATFORM=xcb
readonly value_blue="#0000FF" tip_yellow="#FFFFDC"
start_window_manager

"$game" 14 1 9 2>/dev/null &
game_pid=$!
find_window 60
# The places in the window as it shows, shrunk or not.
readonly client_width=$(xwininfo -id "$window" | awk '/Width:/ {print $NF}')

# The tip is a window of its own over the game's: the screen shows both, in screen pixels from the
# client area's corner, wherever the window manager framed it.
read -r origin_x origin_y < <(xwininfo -id "$window" |
  awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
declare -A corner centre_x centre_y
for cell in 2 3 4 5 6 7 8 10 11 12 13 14 15 16 17 18; do
  find_cell --width "$client_width" "$cell"
  # Where the analysis writes, at the cell's top-left corner.
  corner[$cell]=30x18+$((origin_x + cell_left))+$((origin_y + cell_top))
  centre_x[$cell]=$cell_x centre_y[$cell]=$cell_y
done
find_cell --width "$client_width" 2
row_of_2_and_3=$((2 * (cell_right - cell_left) + 10))x$((cell_bottom - cell_top))
readonly row_of_2_and_3+=+$((origin_x + cell_left))+$((origin_y + cell_top))

# usage: values_written [CELL...] (the first layer's free cells but 1 and 9 unless given)
values_written() {
  local cell checked=("$@")
  [ $# -gt 0 ] || checked=(2 3 4 5 6 7 8)
  for cell in "${checked[@]}"; do
    pixels_of root "${corner[$cell]}" "$value_blue" -gt 0 || {
      echo "no value on cell $cell"
      return 1
    }
  done
}

# The pointer comes to rest at a point of the client area, moving on by a pixel as a hand does.
rest_at() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousemove --window "$window" \
    $(($1 + 1)) "$2"
}
rest_on() {
  rest_at "${centre_x[$1]}" "${centre_y[$1]}"
}
# Above the middle layer, left of the small one, where no cell is and the menu's hint shows, and
# below it where that hint comes.
find_cell --width "$client_width" 10
white_x=$((cell_left + 11))
find_cell --width "$client_width" 19
readonly white_x white_y=$((cell_bottom + 29))
readonly below_white=400x60+$((origin_x + white_x))+$((origin_y + white_y))

xdotool key h
wait_until 20 "the analysis wrote no values" values_written

rest_on 2
wait_until 10 "no hint over cells 2 and 3" pixels_of root "$row_of_2_and_3" "$tip_yellow" -gt 100
rest_on 14
wait_until 10 "the hint stayed on a plain mark" pixels_of root "$row_of_2_and_3" "$tip_yellow" -eq 0
rest_at "$white_x" "$white_y"
wait_until 10 "no hint where no cell is" pixels_of root "$below_white" "$tip_yellow" -gt 100
values_written || fail "a hint that went took values with it: $(values_written)"

# The cells whose values the menu covers, of the middle layer's free ones.
covered_values() {
  local cell
  covered=()
  for cell in 10 11 12 13 15 16 17 18; do
    pixels_of root "${corner[$cell]}" "$value_blue" -eq 0 >/dev/null && covered+=("$cell")
  done
  echo "${#covered[@]} values covered"
  [ "${#covered[@]}" -ge 3 ]
}
values_written 10 11 12 13 15 16 17 18 >/dev/null || fail "the analysis left the middle layer without values"
xdotool click 3
wait_until 10 "no menu over the middle layer's values" covered_values
xdotool key Escape
wait_until 10 "a menu that went took values with it (cells ${covered[*]})" values_written "${covered[@]}"
