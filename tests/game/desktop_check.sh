#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on its own X server with a window manager (openbox), as a desktop shows it:
#   icon-name: the window's icon name, which taskbars show for a minimised window, is its title.
# usage: desktop_check.sh GAME CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
fail() {
  echo "$case: $*" >&2
  exit 1
}

unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

case $case in
  icon-name)
    start_x_server 1280x1024x24 -noreset
    start_window_manager
    "$game" 2>/dev/null &
    game_pid=$!
    find_window 60 || fail "no window"
    name=$(xprop -id "$window" _NET_WM_ICON_NAME)
    [ "$name" = '_NET_WM_ICON_NAME(UTF8_STRING) = "Terlino (3D)"' ] || fail "$name"
    ;;
  *) fail "no such case" ;;
esac
