#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game by keys with Orca itself listening, and holds what Orca speaks and shows on its
# braille line to what the game promises a blind player (orca_check.py says what). Everything is
# this check's own: a D-Bus session and accessibility bus, an X server, a speech-dispatcher whose
# one module writes what it would speak to a file, and Orca in Dutch with its settings in folders
# of its own, its debug log holding each SPEECH OUTPUT and BRAILLE LINE.
#   coached  a whole game with the coach against the computer, which plays X
#   puzzle   the first puzzle of the series of seed 7
# usage: orca_check.sh GAME ANALYSER CASE
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/dbus_session.sh"
game=$1 analyser=$2 case=$3
source "$here/../support/x_session.sh"
speaker= reader=
# Orca may hang in its own shutdown once its X server has gone: it gets five seconds, then is
# killed.
orca_session_end() {
  local pid
  for pid in $reader $speaker; do
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  x_session_end
}
trap orca_session_end EXIT

case $case in
  coached) options=(--coach --computer x --seed 1) ;;
  puzzle) options=(--puzzle --seed 7) ;;
  *) fail "no case $case" ;;
esac

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# Python's gettext, which Orca speaks through, takes LANGUAGE whatever locales are generated.
export LANGUAGE=nl LANG=C.UTF-8 LC_ALL=C.UTF-8

# What speech-dispatcher would speak, a line an utterance, in $scratch/spoken.
speech=$scratch/speech
mkdir -p "$speech/modules"
# No sound: libao's null driver takes the audio the module would make, as the file takes its text.
echo default_driver=null >"$HOME/.libao"
cat >"$speech/speechd.conf" <<CONF
LogLevel 3
AudioOutputMethod "libao"
LogDir "$scratch"
DefaultModule tofile
DefaultLanguage "nl"
AddModule "tofile" "sd_generic" "tofile.conf"
CONF
cat >"$speech/modules/tofile.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $scratch/spoken"
GenericLanguage "nl" "nl" "utf-8"
AddVoice "nl" "MALE1" "nl"
CONF
: >"$scratch/spoken"
speech-dispatcher -s -t 0 -C "$speech" 2>"$scratch/speechd.err" &
speaker=$!
wait_until 10 "speech-dispatcher did not start" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

start_x_server 1280x1024x24 -noreset
export QT_QPA_PLATFORM=xcb
# Orca's own settings folder, braille on though no display is attached: it still writes each
# braille line to its log, line by line as the check reads it.
/usr/bin/python3 "$here/orca_line_buffered.py" --debug-file "$scratch/orca.log" -e speech -e braille -u "$XDG_DATA_HOME/orca" \
  >"$scratch/orca.out" 2>&1 &
reader=$!
orca_ready() { grep -q "SPEECH OUTPUT: .Schermlezer aan" "$scratch/orca.log" 2>/dev/null; }
wait_until 60 "Orca did not say it runs, in Dutch" orca_ready

"$game" "${options[@]}" 2>"$scratch/err" &
game_pid=$!
find_window 30 || { cat "$scratch/err" >&2; exit 1; }
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$here/orca_check.py" "$case" "$scratch/orca.log" "$scratch/spoken" \
  "$analyser" || { cat "$scratch/err" >&2; exit 1; }
xdotool windowclose "$window"
await_game_end "its window was destroyed"
[ "$status" -eq 0 ] || { cat "$scratch/err" >&2; fail "the game ended with status $status"; }
