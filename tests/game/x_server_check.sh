#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on its own X server without a window manager, in one of two cases:
#   stderr-closed  started with standard error closed, the window still shows and takes a mark
#                  (a closed descriptor 2 once took the X connection, and warnings went into it);
#   server-dies    when the X server dies under the game, it ends within seconds, saying so, and
#                  the sanitizer build's leak check finds nothing of ours.
# usage: x_server_check.sh GAME CASE
set -euo pipefail
game=$1
case=$2
scratch=$(mktemp -d)
server=
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/number" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$scratch/number" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/number")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Waits up to ten seconds for the game to end; its status in $status.
await_end() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game still ran 10 seconds after $1" >&2
    exit 1
  fi
  status=0
  wait "$game_pid" || status=$?
  game_pid=
}

case $case in
  stderr-closed)
    "$game" 2>&- &
    game_pid=$!
    if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Terlino \(3D\)$' |
      head -1); then
      echo "no window within 30 seconds" >&2
      exit 1
    fi
    # The centre cell, as in window_system_close_check.sh; the mark is red.
    left=$((280 + 16 + 359)) top=$((122 + 8 + 290))
    xdotool mousemove $((left + 30)) $((top + 30)) sleep 0.2 \
      mousemove $((left + 31)) $((top + 30)) sleep 0.2 click 1 sleep 0.5
    colours=$(import -window root png:- |
      convert - -crop "61x61+$left+$top" -format %c histogram:info:-)
    if [[ $colours != *"#FF0000"* ]]; then
      echo "no mark placed" >&2
      exit 1
    fi
    xdotool windowclose "$window"
    await_end "its window was destroyed"
    [ "$status" -eq 0 ] || { echo "status $status, not 0" >&2; exit 1; }
    ;;
  server-dies)
    "$game" 2>"$scratch/err" &
    game_pid=$!
    timeout 30 xdotool search --sync --onlyvisible --name '^Terlino \(3D\)$' >/dev/null
    kill "$server"
    wait "$server" 2>/dev/null || true
    server=
    await_end "its X server died"
    cat "$scratch/err"
    [ "$status" -ne 0 ] || { echo "status 0 without a display" >&2; exit 1; }
    if grep -q "Sanitizer" "$scratch/err"; then
      echo "the sanitizer reported" >&2
      exit 1
    fi
    grep -q "X11 connection broke" "$scratch/err" || { echo "no word of the lost server" >&2; exit 1; }
    ;;
  *)
    echo "usage: x_server_check.sh GAME stderr-closed|server-dies" >&2
    exit 2
    ;;
esac
