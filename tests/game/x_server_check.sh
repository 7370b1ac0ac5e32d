#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on its own X server without a window manager, in one of two cases:
#   stderr-closed  started with standard error closed, the window still shows and takes a mark
#                  (a closed descriptor 2 once took the X connection, and warnings went into it);
#   server-dies    when the X server dies under the game, it ends within seconds with status 1
#                  and one line of its own, and the sanitizer reports nothing;
#   server-dies-in-pause
#                  the same while the computer's reply is pending, under a window manager, where
#                  Xlib may notice first and Qt's and Xlib's lines came without the program's name;
#   no-fonts       with no font for fontconfig to find, one line says that the texts show as
#                  boxes, and the window opens and plays all the same;
#   bad-scale      with a scale factor that makes no sense the window opens at 100 % all the
#                  same, after one line that names the factor;
#   off-screen     -geometry that places the window off the screen is overruled: the window
#                  comes back onto it;
#   absurd-dpi     at Xft.dpi 30000 the window still lies on the screen and the game's memory
#                  stays under 300 MB.
# usage: x_server_check.sh GAME CELLS CASE (CELLS: the cell_place program)
set -euo pipefail
game=$1 cells=$2 case=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# Without -noreset the server resets when a game of the bad-scale case ends, and refuses the next
# one meanwhile.
start_x_server 1280x1024x24 -noreset
unset QT_QPA_PLATFORM

# Where the game's window lies: x, y, width and height.
window_place() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Whether the game's window lies wholly on the screen; prints where it lies.
on_the_screen() {
  local x y width height
  read -r x y width height < <(window_place) && [ -n "$height" ] || return
  echo "a window of ${width}x$height at $x, $y on a 1280x1024 screen"
  ((x >= 0 && y >= 0 && x + width <= 1280 && y + height <= 1024))
}

# Whether the game has a window, shown or not (off the screen it may show nowhere); puts it in
# $window.
any_window() {
  window=$(xdotool search --name '^Terlino \(3D\)$' 2>/dev/null | head -1)
  [ -n "$window" ]
}

# A mark on the centre cell, as in window_system_close_check.sh, shows red, and a close through
# the window system ends the game with status 0.
mark_and_close() {
  find_cell --screen 14
  click_at "$cell_x" "$cell_y"
  wait_until 10 "no mark placed" pixels_of root "$cell_area" "#FF0000" -gt 0
  xdotool windowclose "$window"
  await_game_end "its window was destroyed"
  [ "$status" -eq 0 ] || fail "status $status, not 0"
}

# Whether a fresh screenshot shows the person's mark on the centre, for wait_until; once it does, a
# status line back in the person's red means the reply has come, and the pause is over.
in_the_pause() {
  local red
  pixels_of "$window" "$cell_area" "#FF0000" -gt 0 || return
  red=$(count_colour "$window" "$status_area" "#FF0000") || return
  ((red == 0)) || fail "the computer's reply came before the X server could die in its pause"
}

case $case in
  stderr-closed)
    "$game" 2>&- &
    game_pid=$!
    find_window 30
    mark_and_close
    ;;
  server-dies | server-dies-in-pause)
    if [ "$case" = server-dies ]; then
      "$game" 2>"$scratch/err" &
      game_pid=$!
      find_window 30
    else
      start_window_manager
      "$game" --computer x 2>"$scratch/err" &
      game_pid=$!
      find_window 30
      # The window manager may move the window from its place: the mark is aimed at and looked
      # for in the client area.
      find_control msgtext
      status_area=$control_area
      find_cell 14
      click_at --window "$window" "$cell_x" "$cell_y"
      # The reply comes half a second after the mark: the server dies in that pause, while the
      # mark shows and the status line has not yet come back to the person's red with the reply.
      wait_until 10 "no mark placed" in_the_pause
    fi
    kill "$x_server"
    wait "$x_server" 2>/dev/null || true
    x_server=
    await_game_end "its X server died"
    [ "$status" -eq 1 ] || fail "status $status, not 1, without a display"
    [ "$(said)" = "terlino: the connection to the X server broke" ] ||
      fail "not the one line of the lost server: $(cat -A "$scratch/err")"
    ;;
  no-fonts)
    printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
      "$scratch/font-cache" >"$scratch/fonts.conf"
    FONTCONFIG_FILE=$scratch/fonts.conf "$game" 2>"$scratch/err" &
    game_pid=$!
    find_window 30
    mark_and_close
    [ "$(said)" = "terlino: no fonts found: the marks and texts show as empty boxes" ] ||
      fail "not the one line of the missing fonts: $(cat -A "$scratch/err")"
    ;;
  bad-scale)
    for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1e9 \
      QT_SCALE_FACTOR=1e-300 QT_SCALE_FACTOR=-1 QT_SCREEN_SCALE_FACTORS=inf \
      "QT_SCREEN_SCALE_FACTORS=1;1e9" QT_SCREEN_SCALE_FACTORS=screen=0; do
      env "$setting" "$game" 2>"$scratch/err" &
      game_pid=$!
      find_window 30 || fail "$setting: no window"
      size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
      [ "$size" = 751x779 ] || fail "$setting: a window of $size"
      named="terlino: ${setting%%=*}=${setting#*=} is not a usable scale factor"
      [ "$(grep -c 'scale factor' "$scratch/err")" -eq 1 ] && grep -qF "$named" "$scratch/err" ||
        fail "$setting: not the one line naming it: $(cat "$scratch/err")"
      kill "$game_pid"
      wait "$game_pid" 2>/dev/null || true
      game_pid=
    done
    ;;
  off-screen)
    "$game" -geometry 0x0+5000+5000 2>/dev/null &
    game_pid=$!
    wait_until 30 "no window" any_window
    wait_until 10 "the window did not come back onto the screen" on_the_screen
    ;;
  absurd-dpi)
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t30000\n'
    "$game" 2>/dev/null &
    game_pid=$!
    find_window 60 || fail "no window"
    wait_until 10 "the window does not lie on the screen" on_the_screen
    read -r _ _ width height < <(window_place)
    # The window's face, once painted, where it was black before.
    wait_until 10 "the window is not painted" \
      pixels_of "$window" "${width}x$height+0+0" "#F0F0F0" -gt 0
    # The marks' glyphs are readied after the first paint, at its scale, and take memory then: a
    # peak that is not reached cannot be waited for, only given the time to come.
    sleep 2
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
    ((peak < 300 * 1024)) || fail "$((peak / 1024)) MB at the peak"
    ;;
  *)
    echo "usage: x_server_check.sh GAME CELLS" \
      "stderr-closed|server-dies|server-dies-in-pause|no-fonts|bad-scale|off-screen|absurd-dpi" >&2
    exit 2
    ;;
esac
