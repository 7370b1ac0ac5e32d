# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that run the game on an X server, for what they share: the server, a
# window manager, the game's window, a person's click, screenshots and a colour's pixels in them.
# Whatever way the script ends, the game, the window manager and the server it started are ended
# and $scratch is removed, so that no failed check leaves a server running.
# Before sourcing, a script may set scratch_parent to the folder that is to hold $scratch.

scratch=$(mktemp -d -p "${scratch_parent:-${TMPDIR:-/tmp}}")
game_pid= x_manager= x_server= x_display= window=
x_session_end() {
  local pid
  for pid in $game_pid $x_manager $x_server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap x_session_end EXIT
# An interrupt or a termination ends the script through its exit, and so through the cleanup.
trap 'exit 130' INT
trap 'exit 143' TERM

# A script may define its own, for instance to name its case.
fail() {
  echo "$*" >&2
  exit 1
}

# Starts Xvfb with one screen of the size given (WIDTHxHEIGHTxDEPTH) and the options given, waits
# until it takes connections, and points DISPLAY at it; its name is in $x_display.
# usage: start_x_server SIZE [XVFB_OPTION...]
start_x_server() {
  local size=$1 number=$scratch/x_display
  shift
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "$size" "$@" 3>"$number" 2>/dev/null &
  x_server=$!
  for _ in $(seq 100); do
    [ -s "$number" ] || ! kill -0 "$x_server" 2>/dev/null && break
    sleep 0.1
  done
  [ -s "$number" ] || fail "no X server started within 10 seconds (Xvfb -screen 0 $size $*)"
  x_display=:$(cat "$number")
  export DISPLAY=$x_display
  # Qt takes a Wayland compositor first where one is named.
  unset WAYLAND_DISPLAY
}
