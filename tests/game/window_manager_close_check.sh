#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager (openbox), the window manager's close of the game's window (wmctrl -c,
# as a pager or a taskbar asks it) ends the game with status 0 and nothing on stderr, whatever is
# open over the window:
#   nothing  the board alone;
#   help     the help, opened with F1;
#   about    the about dialog, the menu's last item but one;
#   menu     the game menu, opened with F10.
# usage: window_manager_close_check.sh GAME CASE
set -euo pipefail
game=$1 case=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

fail() {
  echo "$case: $*" >&2
  exit 1
}

shows() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
has_keyboard() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }

case $case in
  nothing) keys=() ;;
  help) keys=(F1) dialog='^Hulp bij Terlino \(3D\)$' ;;
  about) keys=(F10 Up Up Return) dialog='^Over Terlino \(3D\)$' ;;
  menu) keys=(F10) ;;
  *)
    echo "usage: window_manager_close_check.sh GAME nothing|help|about|menu" >&2
    exit 2
    ;;
esac

start_x_server 1280x1024x24 -noreset
start_window_manager
export QT_QPA_PLATFORM=xcb
"$game" 2>"$scratch/err" &
game_pid=$!
find_window 30 || fail "no window: $(cat "$scratch/err")"
wait_until 10 "the window never had the keyboard" has_keyboard

windows=$(visible_windows)
if ((${#keys[@]})); then
  xdotool key --delay 300 "${keys[@]}"
  if [ -n "${dialog:-}" ]; then
    wait_until 10 "no dialog after the keys ${keys[*]}" shows "$dialog"
  else
    wait_until 10 "no menu after the keys ${keys[*]}" more_windows_than "$windows"
  fi
fi

wmctrl -i -c "$window"
await_game_end "the window manager's close"
((status == 0)) || fail "status $status, not 0: $(cat "$scratch/err")"
# Qt's note that the machine has no runtime directory is the only line allowed.
if said | grep '' >&2; then
  fail "unexpected lines on stderr"
fi
