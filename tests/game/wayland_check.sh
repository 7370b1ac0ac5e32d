#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland compositor (weston's headless output of 1280 x 720, its 32-pixel panel at
# the top or the bottom), natively or through XWayland: in weston's screenshot the whole window,
# its title bar and status line included, lies clear of the panel and inside the output, and the
# status line's red text shows.
#   native-1:      natively at scale 1, the panel at the top;
#   native-2:      natively at scale 2;
#   native-bottom: natively at scale 1, the panel at the bottom;
#   xwayland:      through XWayland at scale 1.
# usage: wayland_check.sh GAME CASE
set -euo pipefail
game=$1 case=$2
scratch=$(mktemp -d)
compositor= game_pid=
finish() {
  local pid
  for pid in $game_pid $compositor; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
fail() {
  echo "$case: $*" >&2
  exit 1
}

scale=1 panel=top platform=wayland
case $case in
  native-1) ;;
  native-2) scale=2 ;;
  native-bottom) panel=bottom ;;
  xwayland) platform=xcb ;;
  *) fail "no such case" ;;
esac

# The background and the panel in colours that the game never draws.
cat >"$scratch/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff00ff00
panel-color=0xffff00ff
panel-position=$panel
[output]
name=headless
scale=$scale
EOF
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
modules=()
[ "$platform" = xcb ] && modules=(--xwayland)
# --debug lets weston-screenshooter take the output's pixels.
(cd "$scratch" && exec weston --config="$scratch/weston.ini" --backend=headless-backend.so \
  --use-pixman --width=1280 --height=720 --socket=terlino-check --debug "${modules[@]}" \
  >"$scratch/weston.log" 2>&1) &
compositor=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/terlino-check" ] && break
  kill -0 "$compositor" 2>/dev/null || fail "weston ended: $(tail -3 "$scratch/weston.log")"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/terlino-check" ] || fail "no weston within 10 seconds"
export WAYLAND_DISPLAY=terlino-check
if [ "$platform" = xcb ]; then
  for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log")
    [ -n "$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || fail "no XWayland display: $(tail -3 "$scratch/weston.log")"
  export DISPLAY=$display
fi
# The panel's client has drawn once weston's shell has started it.
sleep 2

QT_QPA_PLATFORM=$platform "$game" 2>"$scratch/err" &
game_pid=$!
sleep 4
kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$scratch/err")"
(cd "$scratch" && timeout 20 weston-screenshooter) || fail "no screenshot"
shots=("$scratch"/wayland-screenshot*.png)
[ -f "${shots[0]}" ] || fail "weston-screenshooter wrote nothing"
shot=${shots[0]}

# The output's rows outside the panel, in device pixels.
width=$((1280 * scale)) height=$((720 * scale)) bar=$((32 * scale))
[ "$(identify -format %wx%h "$shot")" = "${width}x$height" ] ||
  fail "a screenshot of $(identify -format %wx%h "$shot")"
top=0
[ "$panel" = top ] && top=$bar
rows=$((height - bar))
# The window is what is not background there; a window that reached under the panel or past the
# output's edge would touch the border of these rows.
box=$(convert "$shot" -crop "${width}x$rows+0+$top" +repage -bordercolor "#00FF00" -border 1 \
  -trim -format "%w %h %X %Y" info:)
read -r box_width box_height box_left box_top <<<"${box//+/}"
box_left=$((box_left - 1)) box_top=$((box_top - 1))
((box_width > 100 && box_height > 100)) || fail "no window in the screenshot ($box)"
((box_left > 0 && box_top > 0 && box_left + box_width < width && box_top + box_height < rows)) ||
  fail "the window (${box_width}x$box_height at $box_left, $((box_top + top))) is not whole" \
    "between the panel and the output's edge"
red=$(convert "$shot" -crop "${box_width}x$box_height+$box_left+$((box_top + top))" +repage \
  -format %c histogram:info:- | awk '/#FF0000/ {n += $1} END {print n + 0}')
((red > 0)) || fail "no status line text in the window"
echo "$case: a window of ${box_width}x$box_height at $box_left, $((box_top + top))"
