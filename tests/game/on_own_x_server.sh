#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on its own X server without a window manager, with Qt's X11 platform: for the
# window tests that need a real pointer.
# usage: on_own_x_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$scratch/number" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$scratch/number" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/number")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
