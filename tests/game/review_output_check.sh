#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays coached games in the real window, on an X server of its own without a window manager
# (on_own_x_server.sh gives it one), while standard output's reader misbehaves. Each game starts
# from 24 marks where O's mark on 11 wins; Backspace takes it back, and 11 again is the next game.
#   gone-reader     the reader leaves after the first review: the game goes on, one line says
#                   that the reviews cannot be written, and the game ends with status 1;
#   stalled-reader  the reader reads nothing while 70 games are finished and taken back, more
#                   than a pipe holds: every game shows in the window all the same, and once the
#                   reader reads, every review arrives, each as the analyser prints it.
# usage: review_output_check.sh GAME ANALYSER CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 analyser=$2 cells=$3 case=$4
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

readonly start=(26 16 23 12 8 15 6 9 1 3 22 17 10 4 27 24 18 2 13 19 21 20 7 5)
readonly winning=11 games=70
# The reader is ended however the check ends.
reader=
trap '[ -z "$reader" ] || kill "$reader" 2>/dev/null || true; x_session_end' EXIT

mkfifo "$scratch/output" "$scratch/go"
case $case in
  gone-reader) head -c 1 <"$scratch/output" >/dev/null & ;;
  # It reads nothing until something is written to $scratch/go. (A reader stopped by a signal
  # would get a hangup where the check runs in a process group of its own, as under ctest.)
  stalled-reader) { read -r _ <"$scratch/go" && exec cat; } <"$scratch/output" >"$scratch/out" & ;;
  *)
    echo "usage: review_output_check.sh GAME ANALYSER CELLS gone-reader|stalled-reader" >&2
    exit 2
    ;;
esac
reader=$!
"$game" --coach "${start[@]}" >"$scratch/output" 2>"$scratch/err" &
game_pid=$!
find_window 60
find_cell "$winning"
mark_area=$cell_area
find_cell --screen "$winning"

# Whether the mark on the winning cell shows (shown) or has gone (gone) in the window.
# usage: mark_is shown|gone GAME
mark_is() {
  # A screenshot of a window that is gone waits for a person to pick one.
  kill -0 "$game_pid" 2>/dev/null || fail "game $2: the game ended: $(cat "$scratch/err")"
  if [ "$1" = shown ]; then
    pixels_of "$window" "$mark_area" "#FF0000" -gt 0
  else
    pixels_of "$window" "$mark_area" "#FF0000" -eq 0
  fi
}

# Waits for the mark on the winning cell to show (shown) or to go (gone).
await_mark() {
  wait_until 10 "game $2: the mark on $winning not $1 in the window" mark_is "$1" "$2"
}

# A game: the pointer comes to the cell, a pixel off the last place so that it moves, and
# clicks, a pause after the move that lets the window see it; the mark wins and the game ends
# with its review.
play_game() {
  xdotool mousemove $((cell_x + $1 % 2)) "$cell_y" sleep 0.1 click 1
  await_mark shown "$1"
}

take_back() {
  xdotool key BackSpace
  await_mark gone "$1"
}

case $case in
  gone-reader)
    play_game 1
    wait "$reader" || true
    reader=
    for i in 2 3; do
      take_back "$i"
      play_game "$i"
    done
    xdotool windowclose "$window"
    await_game_end "its window was destroyed"
    [ "$status" -eq 1 ] || fail "status $status, not 1, with reviews lost"
    said=$(said)
    [ "$said" = "terlino: cannot write the reviews: Broken pipe; no more are written" ] ||
      fail "not the one line of the reader that left: $(cat -A "$scratch/err")"
    ;;
  stalled-reader)
    for ((i = 1; i <= games; ++i)); do
      play_game "$i"
      take_back "$i"
    done
    echo >"$scratch/go"
    xdotool windowclose "$window"
    await_game_end "its window was destroyed"
    [ "$status" -eq 0 ] || fail "status $status, not 0: $(cat "$scratch/err")"
    wait "$reader"
    reader=
    review=$("$analyser" --review "${start[@]}" "$winning")
    for ((i = 1; i <= games; ++i)); do
      ((i == 1)) || echo
      printf '%s\n' "$review"
    done >"$scratch/want"
    cmp -s "$scratch/want" "$scratch/out" ||
      fail "not the $games reviews: $(wc -c <"$scratch/out") bytes of $(wc -c <"$scratch/want")"
    ;;
esac
