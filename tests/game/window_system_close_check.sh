#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on an X server of its own without a window manager (on_own_x_server.sh gives it
# one), places a mark with the mouse, then has another client destroy the window (xdotool
# windowclose): the game must end at once with status 0 and write nothing on stderr but the line
# named below.
# usage: window_system_close_check.sh GAME
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$game" 2>"$scratch/err" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Terlino \(3D\)$' | head -1)

# The centre cell: client area at (280, 122), board at (16, 8), cell 14 from (359, 290) to
# (420, 351); the mark is red.
left=$((280 + 16 + 359)) top=$((122 + 8 + 290))
xdotool mousemove $((left + 30)) $((top + 30)) sleep 0.2 mousemove $((left + 31)) $((top + 30)) \
  sleep 0.2 click 1 sleep 0.5
colours=$(import -window root png:- | convert - -crop "61x61+$left+$top" -format %c histogram:info:-)
if [[ $colours != *"#FF0000"* ]]; then
  echo "no mark placed" >&2
  exit 1
fi

xdotool windowclose "$window"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then
  kill "$game_pid"
  echo "the game still ran 10 seconds after its window was destroyed" >&2
  exit 1
fi
status=0
wait "$game_pid" || status=$?
cat "$scratch/err"
[ "$status" -eq 0 ] || { echo "status $status, not 0" >&2; exit 1; }
# Qt's note that the machine has no runtime directory is the only line allowed.
if grep -v "^QStandardPaths: XDG_RUNTIME_DIR not set" "$scratch/err"; then
  echo "unexpected lines on stderr" >&2
  exit 1
fi
