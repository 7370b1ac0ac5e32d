#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window system goes away under a coached game whose finished games' reviews still wait for a
# slow reader of standard output. The game ends as a close ends: the reviews get the close's time
# and each either arrives whole or is counted lost in the close's one line; then one line names
# what was lost, and the status is 1. The pipe to the reader is made one page small and filled
# beforehand, so that every review is still queued when the window system goes; the reader takes
# nothing until then, so that whatever arrives was written in the close's time, and then a hundred
# bytes a tenth of a second.
#   x-server          Xvfb, ended, after 8 games won on cell 11 and taken back with Backspace;
#   wayland-compositor, wayland-compositor-killed
#                     weston, ended or killed, after the computer's opening mark has won the game
#                     from the same position, natively on Wayland.
# usage: lost_display_check.sh GAME ANALYSER CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 analyser=$2 cells=$3 case=$4
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

fail() {
  echo "$case: $*" >&2
  exit 1
}

case $case in
  x-server) games=8 ;;
  wayland-compositor) games=1 signal=TERM ;;
  wayland-compositor-killed) games=1 signal=KILL ;;
  *)
    echo "usage: lost_display_check.sh GAME ANALYSER CELLS" \
      "x-server|wayland-compositor|wayland-compositor-killed" >&2
    exit 2
    ;;
esac

# O to move; a mark on 11, 14 or 25 wins.
readonly start=(26 16 23 12 8 15 6 9 1 3 22 17 10 4 27 24 18 2 13 19 21 20 7 5)
readonly winning=11

# The reader and the compositor are ended however the check ends.
reader= compositor=
end_check() {
  local pid
  for pid in $reader $compositor; do
    kill "$pid" 2>/dev/null || true
  done
  x_session_end
}
trap end_check EXIT

cat >"$scratch/reader.py" <<'EOF'
import fcntl, os, sys, time
pipe, out = sys.argv[1:]
reading = os.open(pipe, os.O_RDONLY | os.O_NONBLOCK)
filling = os.open(pipe, os.O_WRONLY)
size = fcntl.fcntl(reading, fcntl.F_SETPIPE_SZ, 4096)
os.write(filling, b"-" * size)
open(pipe + ".filled", "w").close()
while not os.path.exists(pipe + ".go"):
    time.sleep(0.02)
os.close(filling)
os.set_blocking(reading, True)
left = size
while left:
    left -= len(os.read(reading, left))
with open(out, "wb") as copy:
    while chunk := os.read(reading, 100):
        copy.write(chunk)
        copy.flush()
        time.sleep(0.1)
EOF
pipe=$scratch/output
mkfifo "$pipe"
/usr/bin/python3 "$scratch/reader.py" "$pipe" "$scratch/out" &
reader=$!
filled() { [ -e "$pipe.filled" ]; }
wait_until 10 "the reader did not fill the pipe" filled

case $case in
  x-server)
    start_x_server 1280x1024x24 -noreset
    export QT_QPA_PLATFORM=xcb
    "$game" --coach "${start[@]}" >"$pipe" 2>"$scratch/err" &
    game_pid=$!
    find_window 60 || fail "no window: $(cat "$scratch/err")"
    find_cell "$winning"
    mark_area=$cell_area
    find_cell --screen "$winning"
    for ((i = 1; i <= games; ++i)); do
      # A pixel off the last place, so that the pointer moves onto the cell.
      xdotool mousemove $((cell_x + i % 2)) "$cell_y" sleep 0.1 click 1
      wait_until 10 "game $i: no mark on $winning" pixels_of "$window" "$mark_area" "#FF0000" -gt 0
      xdotool key BackSpace
      wait_until 10 "game $i: the mark on $winning not taken back" \
        pixels_of "$window" "$mark_area" "#FF0000" -eq 0
    done
    lost_line="terlino: the connection to the X server broke"
    kill "$x_server"
    wait "$x_server" 2>/dev/null || true
    x_server=
    ;;
  wayland-compositor*)
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    printf '[core]\nidle-time=0\n' >"$scratch/weston.ini"
    # --debug lets weston-debug show the compositor's windows.
    weston --config="$scratch/weston.ini" --backend=headless-backend.so --use-pixman \
      --width=1280 --height=720 --socket=terlino-check --debug >"$scratch/weston.log" 2>&1 &
    compositor=$!
    listening() {
      [ -S "$XDG_RUNTIME_DIR/terlino-check" ] || { tail -3 "$scratch/weston.log"; false; }
    }
    wait_until 10 "no weston" listening
    export WAYLAND_DISPLAY=terlino-check QT_QPA_PLATFORM=wayland
    "$game" --coach --computer o "${start[@]}" >"$pipe" 2>"$scratch/err" &
    game_pid=$!
    # The game is set up, and its first review queued, before its window shows.
    shown() {
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$scratch/err")"
      timeout 5 weston-debug scene-graph 2>/dev/null |
        grep -q "PID $game_pid, .*top-level window 'Terlino (3D)'"
    }
    wait_until 30 "no window on weston" shown
    lost_line="terlino: the connection to the Wayland compositor broke"
    kill -"$signal" "$compositor"
    wait "$compositor" 2>/dev/null || true
    compositor=
    ;;
esac
touch "$pipe.go"

await_game_end "its window system went away"
wait "$reader" || fail "the reader failed"
reader=
((status == 1)) || fail "status $status, not 1"

# The close's line, when reviews were lost, then the lost display's; Qt's note that the machine
# has no runtime directory aside.
said=$(said)
lost=0
count_line='^terlino: ([0-9]+) of the reviews (is|are) lost: '
count_line+='standard output did not take (it|them) within 3 seconds$'
if [[ $(head -1 <<<"$said") =~ $count_line ]]; then
  lost=${BASH_REMATCH[1]}
  said=$(tail -n +2 <<<"$said")
fi
[ "$said" = "$lost_line" ] ||
  fail "not the lines of a close and a lost display: $(cat -A "$scratch/err")"

# What arrived is the games' reviews, each as the analyser prints it and a blank line between two,
# up to where the writing stopped; the review it stopped in is among those counted lost.
reviews=()
for cell in 11 14 25; do
  reviews+=("$("$analyser" --review "${start[@]}" "$cell")")
done
arrived=-1
for review in "${reviews[@]}"; do
  for ((i = 1; i <= games; ++i)); do
    ((i == 1)) || echo
    printf '%s\n' "$review"
  done >"$scratch/want"
  size=$(wc -c <"$scratch/out")
  cmp -s -n "$size" "$scratch/out" "$scratch/want" || continue
  length=$(($(wc -c <<<"$review")))
  arrived=0
  while ((arrived < games && (arrived + 1) * length + arrived <= size)); do
    arrived=$((arrived + 1))
  done
  break
done
((arrived >= 0)) || fail "not the reviews: $(head -c 300 "$scratch/out" | cat -A)"
((arrived + lost == games)) ||
  fail "$arrived of $games reviews arrived whole and $lost are counted lost"
# The close's time was given: the reviews did not wait for the reader in vain.
((arrived > 0)) || fail "no review arrived"
echo "$case: $arrived of $games reviews arrived whole, $lost counted lost"
