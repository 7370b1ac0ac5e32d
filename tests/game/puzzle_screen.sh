# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after the session helper, by the checks that play a puzzle in the real window without a
# window manager: the window at 280, 122, the marks' and the status line's colours, and what the
# last screenshot, $scratch/screen.png, shows of them.

readonly red="#FF0000" blue="#0000FF" black="#000000"
readonly status_area=721x33+296+858 # the status line on the screen

# How many pixels of a colour the last screenshot holds in an area.
colour_in() {
  convert "$scratch/screen.png" -crop "$1" +repage -format %c histogram:info:- |
    awk -v colour="$2" '{ for (i = 2; i <= NF; ++i) if (toupper($i) == toupper(colour)) n += $1 }
      END { print n + 0 }'
}
# The mark the last screenshot shows on a cell, O, X or nothing.
mark_on() {
  find_cell --screen "$1"
  if (($(colour_in "$cell_area" "$red") > 100)); then
    echo O
  elif (($(colour_in "$cell_area" "$blue") > 100)); then
    echo X
  fi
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
