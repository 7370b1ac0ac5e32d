# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after the session helper, by the checks that play a puzzle in the real window without a
# window manager: the status line's place on the screen, the marks' and the status line's colours,
# and what the last screenshot, $scratch/screen.png, shows of them.

readonly red="#FF0000" blue="#0000FF" black="#000000"
find_control --screen msgtext
readonly status_area=$control_area

# How many pixels of a colour the last screenshot holds in an area.
colour_in() { count_colour_in "$scratch/screen.png" "$1" "$2"; }
# The mark the last screenshot shows on a cell, O, X or nothing.
mark_on() {
  find_cell --screen "$1"
  if (($(colour_in "$cell_area" "$red") > 100)); then
    echo O
  elif (($(colour_in "$cell_area" "$blue") > 100)); then
    echo X
  fi
}
# Whether a fresh screenshot, kept as the last one, shows the mark given on a cell (O, X, or
# nothing for ""); prints what it shows. For wait_until, as the two below.
# usage: shows_mark CELL MARK
shows_mark() {
  local shown
  screenshot root "$scratch/screen.png" || return
  shown=$(mark_on "$1")
  echo "${shown:-nothing} on cell $1"
  [ "$shown" = "$2" ]
}
# Whether a fresh screenshot, kept as the last one, shows the status line in a colour and, when a
# second is given, not in that one.
# usage: status_shows COLOUR [ABSENT_COLOUR]
status_shows() {
  screenshot root "$scratch/screen.png" || return
  (($(colour_in "$status_area" "$1") > 0)) || return
  [ $# -lt 2 ] || (($(colour_in "$status_area" "$2") == 0))
}
# Whether a fresh screenshot, kept as the last one, shows the person's mark on the cell and the
# computer's reply to it: the status line back in the person's colour, or black at the end.
# usage: replied_to CELL
replied_to() {
  screenshot root "$scratch/screen.png" || return
  [ "$(mark_on "$1")" = "$person_mark" ] &&
    (($(colour_in "$status_area" "$computer") == 0)) &&
    (($(colour_in "$status_area" "$person") > 0 || $(colour_in "$status_area" "$black") > 100))
}
# The width from the status line's left edge to its last pixel of a colour.
status_width() {
  convert "$scratch/screen.png" -crop "$status_area" +repage -fill white +opaque "$1" -trim \
    -format '%[fx:page.x + w]' info: 2>/dev/null || echo 0
}
# Puts a puzzle's position in played, its solution in solution and the person's and the
# computer's colours in person and computer, the person's mark in person_mark, from the line the
# analyser's --json --puzzles prints for it.
read_puzzle() {
  read -ra played <<<"$(sed 's/.*"moves": \[\([^]]*\)\].*/\1/; s/,//g' <<<"$1")"
  solution=$(sed 's/.*"solution": \([0-9]*\).*/\1/' <<<"$1")
  if [[ $1 == *'"to_move": "X"'* ]]; then
    person=$blue person_mark=X computer=$red
  else
    person=$red person_mark=O computer=$blue
  fi
}
# Opens the game on the series of the seed given and waits for its window.
start_puzzles() {
  "$game" --puzzle --seed "$1" 2>/dev/null &
  game_pid=$!
  find_window 60
}
