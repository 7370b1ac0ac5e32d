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
# For $scratch, the waits and the ending of the game however the check ends; the compositor is
# ended after the game.
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
compositor=
finish() {
  local pid
  for pid in $game_pid $compositor; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  game_pid=
  x_session_end
}
trap finish EXIT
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
# The output's size and the panel's height in device pixels, and the panel's rows.
width=$((1280 * scale)) height=$((720 * scale)) bar=$((32 * scale))
panel_rows=${width}x$bar+0+0
[ "$panel" = top ] || panel_rows=${width}x$bar+0+$((height - bar))

# Whether weston listens on its socket; fails when it has ended.
weston_listening() {
  kill -0 "$compositor" 2>/dev/null || fail "weston ended: $(tail -3 "$scratch/weston.log")"
  [ -S "$XDG_RUNTIME_DIR/terlino-check" ]
}
# Whether weston has started XWayland; puts its display in $display, or prints the log's end.
xwayland_listening() {
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log")
  [ -n "$display" ] || { tail -3 "$scratch/weston.log"; false; }
}
# Takes weston's screenshot of the output; its file goes to $shot.
take_shot() {
  rm -f "$scratch"/wayland-screenshot*.png
  (cd "$scratch" && timeout 20 weston-screenshooter >/dev/null) || { echo "no screenshot"; return 1; }
  local shots=("$scratch"/wayland-screenshot*.png)
  [ -f "${shots[0]}" ] || { echo "weston-screenshooter wrote nothing"; return 1; }
  shot=${shots[0]}
}
# How many pixels of a colour (#RRGGBB) the screenshot in $shot holds, in the area given or in all
# of it. Weston's screenshots have an alpha channel, which the histogram names after the colour.
# usage: colour_in_shot COLOUR [WxH+X+Y]
colour_in_shot() {
  convert "$shot" -crop "${2:-100%}" +repage -format %c histogram:info:- |
    awk -v colour="$1" '{ for (i = 2; i <= NF; ++i) if (index(toupper($i), toupper(colour)) == 1 &&
      length($i) <= length(colour) + 2) n += $1 } END { print n + 0 }'
}
# Whether weston's panel has drawn, in its colour, in a fresh screenshot.
panel_drawn() {
  take_shot || return
  (($(colour_in_shot "#FF00FF" "$panel_rows") > 0))
}
# Whether the game's window has drawn in a fresh screenshot, kept in $shot: its status line's red
# text comes last.
window_drawn() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$scratch/err")"
  take_shot || return
  (($(colour_in_shot "#FF0000") > 0))
}

# --debug lets weston-screenshooter take the output's pixels.
(cd "$scratch" && exec weston --config="$scratch/weston.ini" --backend=headless-backend.so \
  --use-pixman --width=1280 --height=720 --socket=terlino-check --debug "${modules[@]}" \
  >"$scratch/weston.log" 2>&1) &
compositor=$!
wait_until 10 "no weston" weston_listening
export WAYLAND_DISPLAY=terlino-check
if [ "$platform" = xcb ]; then
  wait_until 10 "no XWayland display" xwayland_listening
  export DISPLAY=$display
fi
# The shell keeps windows clear of the panel once its client has drawn it.
wait_until 20 "weston's panel did not show" panel_drawn

QT_QPA_PLATFORM=$platform "$game" 2>"$scratch/err" &
game_pid=$!
wait_until 30 "no window of the game's drawn" window_drawn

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
red=$(colour_in_shot "#FF0000" "${box_width}x$box_height+$box_left+$((box_top + top))")
((red > 0)) || fail "no status line text in the window"
echo "$case: a window of ${box_width}x$box_height at $box_left, $((box_top + top))"
