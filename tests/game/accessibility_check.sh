#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one case of accessibility_check.py against the game on an X server of its own without a
# window manager, in a D-Bus session of its own whose accessibility bus the launcher starts when
# the game asks for it, as a desktop's does; Qt then speaks on that bus without a screen reader
# having asked for it first. Cases and what each starts the game with:
#   tree, extents  the empty board; extents-scaled at 200 %, extents-fraction at 150 %,
#                  extents-shrunk on a screen the window shrinks to fit
#   mark, reply    as X against the computer, which opens the new game pressed for
#   analysis       the position 14 1 3, held to the analyser's values
#   buttons        the position 14 1
#   keys, game     the empty board against the computer, the keyboard on the board
#   menus          two people, the empty board
#   drawn          with the coach against the computer, from O on 1 and 2 and X on 14
#   coached        with the coach against the computer, the empty board
#   puzzle         the first puzzle of the series of seed 7
#   english, dutch two people, with LANG=en_US.UTF-8 or nl_NL.UTF-8: the window in that language
# usage: accessibility_check.sh GAME ANALYSER CASE
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/dbus_session.sh"
game=$1 analyser=$2 case=$3
source "$here/../support/x_session.sh"

size=1280x1024x24 check=$case moves=()
options=()
case $case in
  extents-scaled)
    size=2560x2048x24 check=extents
    export QT_SCALE_FACTOR=2
    ;;
  extents-fraction)
    size=2048x1600x24 check=extents
    export QT_SCALE_FACTOR=1.5
    ;;
  extents-shrunk) size=1280x720x24 check=extents ;;
  mark | reply) options=(--computer o) ;;
  analysis) moves=(14 1 3) ;;
  buttons) moves=(14 1) ;;
  keys | game) options=(--computer x) ;;
  drawn)
    options=(--coach --computer x)
    moves=(1 14 2)
    ;;
  coached) options=(--coach --computer x --seed 1) ;;
  puzzle) options=(--puzzle --seed 7) ;;
  english) export LANG=en_US.UTF-8 ;;
  dutch) export LANG=nl_NL.UTF-8 ;;
esac

start_x_server "$size" -noreset
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$game" "${options[@]}" "${moves[@]}" 2>"$scratch/err" &
game_pid=$!
find_window 30 || { cat "$scratch/err" >&2; exit 1; }
# The keys' cases take the window, to give it the keyboard.
arguments=("$analyser" "${moves[@]}")
[[ $check == keys || $check == game || $check == menus || $check == english || $check == dutch ]] &&
  arguments=("$window")
[[ $check == drawn || $check == coached ]] && arguments=("$window" "$analyser" "${moves[@]}")
[[ $check == puzzle ]] && arguments=("$window" "$analyser")
/usr/bin/python3 "$here/accessibility_check.py" "$check" "$game_pid" "${arguments[@]}" ||
  { cat "$scratch/err" >&2; exit 1; }

# The interfaces go with the window while the bus still holds them: the game ends as ever.
xdotool windowclose "$window"
await_game_end "its window was destroyed"
if [ "$status" -ne 0 ] || grep -q "Sanitizer" "$scratch/err"; then
  cat "$scratch/err" >&2
  fail "the game ended with status $status"
fi
