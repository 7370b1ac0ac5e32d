#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus goes away in the middle of a game of two people played with keys, while a
# screen reader listens on it, so that Qt shows each key to the bus before the game takes it. The
# game goes on: after 19 more keys their marks stand, the game has said at most one line about it,
# and it closes with status 0. On an X server of its own without a window manager, in a D-Bus
# session of its own whose launcher starts the accessibility bus, as a desktop's does.
# usage: lost_accessibility_bus_check.sh GAME CELLS (CELLS: the cell_place program)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/dbus_session.sh"
game=$1 cells=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# The screen reader is ended however the check ends.
reader=
trap '[ -z "$reader" ] || kill "$reader" 2>/dev/null || true; x_session_end' EXIT

bus_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress) || fail "no accessibility bus"
bus_address=${bus_address//[[:space:]]/}
cat >"$scratch/reader.py" <<'EOF'
import sys, time
import pyatspi
from gi.repository import GLib
pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
open(sys.argv[1], "w").close()
context = GLib.MainContext.default()
while True:
    while context.iteration(False):
        pass
    time.sleep(0.02)
EOF
/usr/bin/python3 "$scratch/reader.py" "$scratch/listening" >"$scratch/reader.log" 2>&1 &
reader=$!
listening() { [ -e "$scratch/listening" ] || { cat "$scratch/reader.log"; false; }; }
wait_until 10 "the screen reader did not listen" listening

start_x_server 1280x1024x24 -noreset
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$game" 2>"$scratch/err" &
game_pid=$!
find_window 30 || fail "no window: $(cat "$scratch/err")"
xdotool windowfocus --sync "$window"

# Whether the cell shows the mark in the colour given (O red, X blue).
marked() {
  find_cell "$1"
  pixels_of "$window" "$cell_area" "$2" -gt 0
}
# The first key shows the cursor on the centre cell; O is placed there.
xdotool key --delay 100 Right Return
wait_until 10 "no O on 14 before the bus went" marked 14 "#FF0000"

# The bus is the one the launcher of this session started, on its socket in the runtime folder.
bus=$(pgrep -f "accessibility.conf.*--address=${bus_address%%,*}") || fail "no bus at $bus_address"
kill $bus
gone() { ! kill -0 $bus 2>/dev/null; }
wait_until 10 "the accessibility bus did not end" gone

# X on 15, O on 13, then the cursor about the board.
xdotool key --delay 100 Right Return Left Left Return Up Down Left Right Next Prior Home Up Up \
  Down Down Left Right Home
wait_until 10 "no X on 15 after the bus went" marked 15 "#0000FF"
wait_until 10 "no O on 13 after the bus went" marked 13 "#FF0000"

xdotool windowclose "$window"
await_game_end "its window was destroyed"
said=$(said)
((status == 0)) || fail "status $status, not 0: $said"
(($(grep -c . <<<"$said") <= 1)) || fail "more than one line after the bus went: $said"
