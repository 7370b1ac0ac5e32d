#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game where no window can open and expects what a user should see: status 1 and
# one short line on stderr that starts "terlino: no display" and names the display or platform
# that failed, with no escape sequence for the terminal in it; never Qt's abort.
# usage: no_display_check.sh GAME CASE
set -euo pipefail
game=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

case $2 in
  nothing) run=() want="xcb could not start (DISPLAY unset)" ;;
  xcb-without-display) run=(QT_QPA_PLATFORM=xcb) want="xcb could not start (DISPLAY unset)" ;;
  unreachable-server) run=(DISPLAY=localhost:99) want="DISPLAY=localhost:99" ;;
  escapes-in-display)
    # One sequence that sets the clipboard, one that turns the terminal red.
    run=(DISPLAY=$'\e]52;c;QUFB\a\e[31m:99') want='DISPLAY=\x1b]52;c;QUFB\x07\x1b[31m:99' ;;
  escapes-in-platform)
    run=(QT_QPA_PLATFORM=$'wayland\e[31m') want='the wayland\x1b[31m platform' ;;
  long-display)
    run=(DISPLAY="$(printf '%05000d' 0)") want="DISPLAY=$(printf '%040d' 0)…" ;;
  platform-with-a-line-break)
    run=(-platform $'xcb\nfake') want='the xcb\nfake platform is not installed' ;;
  silent-server)
    # A server that takes the connection and never answers; the session's end stops it and its
    # socket goes with it.
    number=$((300 + RANDOM % 600))
    mkdir -p /tmp/.X11-unix
    perl -MIO::Socket::UNIX -e '$SIG{TERM} = sub { unlink $ARGV[0]; exit };
      my $socket = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 5) or die "$!"; sleep 60' \
      "/tmp/.X11-unix/X$number" &
    x_server=$!
    wait_until 5 "the silent server made no socket" test -S "/tmp/.X11-unix/X$number"
    run=(DISPLAY=":$number") want="no answer within 10 seconds on DISPLAY=:$number" ;;
  missing-screen)
    # A running server that has screen 0 only.
    start_x_server 1280x1024x24
    run=(DISPLAY="$x_display.7") want="DISPLAY=$x_display.7" ;;
  wayland-without-compositor)
    run=(QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$scratch") want="wayland" ;;
  stale-wayland-socket)
    # The socket of a compositor that has gone: it exists, but nobody listens.
    perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die' \
      "$scratch/wayland-1"
    run=(XDG_RUNTIME_DIR="$scratch" WAYLAND_DISPLAY=wayland-1) want="wayland" ;;
  *) echo "unknown case $2" >&2; exit 2 ;;
esac

status=0
environment=() arguments=()
for word in "${run[@]}"; do
  if [[ $word == -* || ${#arguments[@]} -gt 0 ]]; then
    arguments+=("$word")
  else
    environment+=("$word")
  fi
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${environment[@]}" \
  timeout 30 "$game" "${arguments[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
cat "$scratch/err"
[ "$status" -eq 1 ] || { echo "status $status, not 1" >&2; exit 1; }
[ ! -s "$scratch/out" ] || { echo "something on stdout" >&2; exit 1; }
[ "$(wc -l <"$scratch/err")" -eq 1 ] || { echo "not one line on stderr" >&2; exit 1; }
line=$(cat "$scratch/err")
! grep -q $'\e' "$scratch/err" || { echo "an escape sequence reaches the terminal" >&2; exit 1; }
((${#line} <= 200)) || { echo "a line of ${#line} characters" >&2; exit 1; }
[[ $line == "terlino: no display"* && $line == *"$want"* ]] ||
  { echo "the line does not name \"$want\"" >&2; exit 1; }
