#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up remembered in the settings folder (the session's own, $XDG_CONFIG_HOME), with the real
# window on an X server of its own under a window manager, in one of these cases:
#   remembered        "Tegen de computer, u speelt X" and level 2, chosen with F10 and the items'
#                     letters, come back at the next start without options: the computer opens
#                     at once and the menu is the one in which level 2 was chosen; a run set up
#                     by options starts from them and writes nothing; with the file deleted, and
#                     so forgotten, the game starts as on a fresh account, pixel for pixel;
#   garbage, folder, no-permission, wrong-type, out-of-range, read-only-folder
#                     a settings file that is bytes of no text, a folder in its place, one that
#                     cannot be read, values of the wrong type or out of range, a folder that
#                     takes no file: the window starts and takes a mark after at most one line,
#                     with the defaults for what is wrong, and choices in the menu go on with at
#                     most one line more, said once, where they cannot be written.
# Root reads and writes whatever the permissions say, so for root no-permission puts the
# settings folder under a regular file and read-only-folder in /proc, which take nothing.
# usage: settings_check.sh GAME CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

readonly red="#FF0000" blue="#0000FF"
settings=$XDG_CONFIG_HOME/terlino/terlino.ini
find_control msgtext
readonly status_area=$control_area # in the client area
# The board's cells, all within this rectangle.
find_cell 1
board_left=$cell_left board_top=$cell_top board_right=$cell_right board_bottom=$cell_bottom
for cell in $(seq 2 27); do
  find_cell "$cell"
  board_left=$((cell_left < board_left ? cell_left : board_left))
  board_top=$((cell_top < board_top ? cell_top : board_top))
  board_right=$((cell_right > board_right ? cell_right : board_right))
  board_bottom=$((cell_bottom > board_bottom ? cell_bottom : board_bottom))
done
readonly board_area=$((board_right - board_left))x$((board_bottom - board_top))+$board_left+$board_top

# A folder a case took permissions from is given them back, so that it can go.
trap 'chmod -R u+rwX "$scratch" 2>/dev/null; x_session_end' EXIT

start_x_server 1280x1024x24 -noreset
start_window_manager

shot() { screenshot "$window" "$scratch/window.png"; }
colour_in() { count_colour_in "$scratch/window.png" "$1" "$2"; }
status_painted() {
  shot && (($(colour_in "$status_area" "$red") + $(colour_in "$status_area" "$blue") > 0))
}
# Whether a fresh screenshot shows marks of the colour on the board.
board_shows() { shot && (($(colour_in "$board_area" "$1") > 100)); }
same_picture() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
# Whether the window shows what the picture does; and so, twice running, that it has settled.
window_is() { shot && same_picture "$1" "$scratch/window.png"; }
window_settled() { shot && cp "$scratch/window.png" "$scratch/before.png" && window_is "$scratch/before.png"; }

said_lines() { said | wc -l; }

# Starts the game with the arguments given, the pointer away from the window so that it shows no
# hint, and waits for the first turn in the status line.
start_game() {
  xdotool mousemove 5 5
  "$game" "$@" 2>"$scratch/err" &
  game_pid=$!
  find_window 60
  wait_until 10 "the status line shows no turn" status_painted
}
end_game() {
  xdotool key ctrl+q
  await_game_end "Ctrl+Q"
  ((status == 0)) || fail "the game ended with status $status after Ctrl+Q; it said: $(said)"
}

# The game menu is a window of the game's besides the main one.
menu_window() { xdotool search --onlyvisible --class terlino 2>/dev/null | grep -vx "$window" | head -1; }
menu_shown() { [ -n "$(menu_window)" ]; }
menu_gone() { ! menu_shown; }
# F10 opens the menu whenever the game takes keys; during the computer's pause it takes none, and
# F10 is pressed again.
menu_opens() {
  menu_shown && return
  xdotool key F10
  for _ in $(seq 20); do
    menu_shown && return
    sleep 0.1
  done
  return 1
}
open_menu() { wait_until 10 "F10 opened no menu" menu_opens; }
close_menu() {
  xdotool key Escape
  wait_until 5 "Escape left the menu open" menu_gone
}
# Chooses the item whose underlined letter is given.
choose() {
  open_menu
  xdotool key "$1"
  wait_until 5 "the menu stayed open after $1" menu_gone
}
# Whether the open menu shows what the picture does.
menu_is() {
  local id
  id=$(menu_window) && [ -n "$id" ] && screenshot "$id" "$scratch/menu.png" &&
    same_picture "$1" "$scratch/menu.png"
}
menu_settled() {
  local id
  id=$(menu_window) && [ -n "$id" ] && screenshot "$id" "$1" && menu_is "$1"
}
# A picture of the menu as it opens now.
take_menu() {
  open_menu
  wait_until 5 "the menu never settled" menu_settled "$1"
  close_menu
}

# A click on a free cell places a mark there: the window takes input. A cell already taken would
# show a mark whatever the click did.
takes_a_mark() {
  local cell free=
  shot
  for cell in 14 1 27; do
    find_cell "$cell"
    (($(colour_in "$cell_area" "$red") + $(colour_in "$cell_area" "$blue") == 0)) &&
      free=$cell && break
  done
  [ -n "$free" ] || fail "none of the cells 14, 1 and 27 is free for a mark"
  click_at --window "$window" "$cell_x" "$cell_y"
  xdotool mousemove 5 5
  wait_until 10 "a click on cell $cell placed no mark" cell_marked
}
cell_marked() { shot && (($(colour_in "$cell_area" "$red") + $(colour_in "$cell_area" "$blue") > 100)); }

if [ "$case" = remembered ]; then
  start_game
  wait_until 5 "the fresh window never settled" window_settled
  cp "$scratch/window.png" "$scratch/fresh.png"
  take_menu "$scratch/menu_fresh.png"
  choose x
  wait_until 10 "the computer did not open as O" board_shows "$red"
  take_menu "$scratch/menu_level_3.png"
  choose 2
  take_menu "$scratch/menu_level_2.png"
  ! same_picture "$scratch/menu_level_3.png" "$scratch/menu_level_2.png" ||
    fail "the menu shows level 2 as it showed level 3"
  ! same_picture "$scratch/menu_fresh.png" "$scratch/menu_level_3.png" ||
    fail "the menu shows the game against the computer as the fresh one"
  end_game
  [ -z "$(said)" ] || fail "the game said: $(said)"
  [ -s "$settings" ] || fail "nothing was remembered in $settings"

  # Qt's options set nothing up.
  start_game -platform xcb
  board_shows "$red" || fail "the computer did not open at the start without options"
  open_menu
  wait_until 5 "the menu is not the one in which level 2 was chosen" menu_is \
    "$scratch/menu_level_2.png"
  close_menu
  end_game

  # A desktop action's options rule their run: the person plays O, so the computer has not
  # opened. The coach chosen in the window is remembered, the options' mode and level are not.
  start_game --computer x
  ! board_shows "$red" || fail "the remembered set-up overruled --computer x"
  choose c
  end_game
  grep -qx mode=you-play-x "$settings" && grep -qx level=2 "$settings" &&
    grep -qx coach=true "$settings" ||
    fail "not the window's choices alone remembered after --computer x: $(cat "$settings")"

  rm "$settings"
  start_game
  wait_until 5 "the start after the file was deleted differs from the fresh one" window_is \
    "$scratch/fresh.png"
  open_menu
  wait_until 5 "the menu after the file was deleted differs from the fresh one" menu_is \
    "$scratch/menu_fresh.png"
  close_menu
  end_game
  [ -z "$(said)" ] || fail "the game said: $(said)"
  exit 0
fi

# The hostile cases: what the start says (a pattern for the one line, or nothing), whether the
# computer opens as the file's valid mode asks, and what the menu's choices then say.
root=
[ "$(id -u)" = 0 ] && root=1
mkdir -p "$(dirname "$settings")"
opens=
start_line= write_line=
case $case in
  garbage)
    head -c 4096 "$game" >"$settings"
    start_line="^terlino: cannot read the settings file $settings: it is not text; the game starts with the default set-up$"
    ;;
  folder)
    mkdir "$settings"
    start_line="^terlino: cannot read the settings file $settings: it is a folder; the game starts with the default set-up$"
    ;;
  no-permission)
    if [ -n "$root" ]; then
      rm -r "$XDG_CONFIG_HOME"
      echo "[setup]" >"$XDG_CONFIG_HOME"
      settings=$XDG_CONFIG_HOME/terlino/terlino.ini
      reason="Not a directory"
    else
      printf '[setup]\nmode=you-play-x\n' >"$settings"
      chmod 0 "$settings"
      reason="Permission denied"
    fi
    start_line="^terlino: cannot read the settings file $settings: $reason; the game starts with the default set-up$"
    ;;
  wrong-type)
    printf '[setup]\nmode=you-play-x\nlevel=strong\ncoach=maybe\n' >"$settings"
    opens=1
    start_line="^terlino: settings file $settings: level is not 1\.\.4, coach is not true or false; the defaults stand for what is wrong$"
    ;;
  out-of-range)
    printf '[setup]\nmode=you-play-x\nlevel=9\ncoach=true\n' >"$settings"
    opens=1
    start_line="^terlino: settings file $settings: level is not 1\.\.4; the defaults stand for what is wrong$"
    ;;
  read-only-folder)
    if [ -n "$root" ]; then
      export XDG_CONFIG_HOME=/proc/self
      settings=/proc/self/terlino/terlino.ini
    else
      printf '[setup]\nmode=you-play-x\n' >"$settings"
      chmod 0500 "$(dirname "$settings")"
      opens=1
    fi
    write_line="^terlino: cannot remember the set-up in $settings: "
    ;;
  *) fail "unknown case $case" ;;
esac

start_game
if [ -n "$start_line" ]; then
  (($(said_lines) == 1)) || fail "not one line at the start but: $(said)"
  grep -q -- "$start_line" <<<"$(said)" || fail "the start said: $(said)"
else
  [ -z "$(said)" ] || fail "the start said: $(said)"
fi
if [ -n "$opens" ]; then
  board_shows "$red" || fail "the computer did not open as the file's mode asks"
else
  ! board_shows "$red" || fail "the default start shows a mark"
fi
takes_a_mark
# You play O, then level 1: two changes, each to be written.
choose o
choose 1
takes_a_mark
end_game
if [ -n "$write_line" ]; then
  (($(said_lines) == 1)) || fail "not one line for the choices but: $(said)"
  grep -q -- "$write_line" <<<"$(said)" || fail "the choices said: $(said)"
else
  (($(said_lines) <= 1)) || fail "the choices said more: $(said)"
fi
case $case in
  garbage | wrong-type | out-of-range)
    grep -qx "mode=you-play-o" "$settings" || fail "the choice was not written: $(cat "$settings")"
    ;;
  folder) [ -d "$settings" ] || fail "the folder in the file's place went" ;;
esac
