# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that run the game on an X server, for what they share: the server, a
# window manager, the game's window and the places in it, a person's click, screenshots and a
# colour's pixels in them, and waits for what they look for; the Wayland check takes the waits.
# Whatever way the script ends, the game, the window manager and the server it started are ended
# and $scratch is removed, so that no failed check leaves a server running.
# Before sourcing, a script may set scratch_parent to the folder that is to hold $scratch.

scratch=$(mktemp -d -p "${scratch_parent:-${TMPDIR:-/tmp}}")
# The game remembers the window's choices in the desktop's settings folder: a check's game uses a
# folder of its own, empty at the start, never the user's.
export XDG_CONFIG_HOME=$scratch/config
# The game speaks the language the locale names, and the checks look for its Dutch texts: C gives
# Dutch (language_check.sh), whatever locale the caller runs in. A check of another language sets
# its own after sourcing.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
game_pid= x_manager= x_server= x_display= window=
x_session_end() {
  local pid
  for pid in $game_pid $x_manager $x_server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap x_session_end EXIT
# An interrupt or a termination ends the script through its exit, and so through the cleanup.
trap 'exit 130' INT
trap 'exit 143' TERM

# A script may define its own, for instance to name its case.
fail() {
  echo "$*" >&2
  exit 1
}

# Starts Xvfb with one screen of the size given (WIDTHxHEIGHTxDEPTH) and the options given, waits
# until it takes connections, and points DISPLAY at it; its name is in $x_display.
# usage: start_x_server SIZE [XVFB_OPTION...]
start_x_server() {
  local size=$1 number=$scratch/x_display
  shift
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "$size" "$@" 3>"$number" 2>/dev/null &
  x_server=$!
  for _ in $(seq 100); do
    [ -s "$number" ] || ! kill -0 "$x_server" 2>/dev/null && break
    sleep 0.1
  done
  [ -s "$number" ] || fail "no X server started within 10 seconds (Xvfb -screen 0 $size $*)"
  x_display=:$(cat "$number")
  export DISPLAY=$x_display
  # Qt takes a Wayland compositor first where one is named.
  unset WAYLAND_DISPLAY
}

# Runs the command given every tenth of a second until it succeeds. Fails with the description
# once the seconds given have passed, or at once when the game in $game_pid had ended before a
# try, as nothing it shows changes any more; either way with what the last try printed.
# usage: wait_until SECONDS DESCRIPTION COMMAND [ARGUMENT...]
wait_until() {
  local seconds=$1 description=$2 said=$scratch/waited running last deadline
  shift 2
  deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  while true; do
    running=1
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || running=
    "$@" >"$said" && return 0
    last=$(<"$said")
    [ -n "$running" ] || fail "$description (the game ended${last:+; last: $last})"
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) ||
      fail "$description (waited $seconds seconds${last:+; last: $last})"
    sleep 0.1
  done
}

# Whether the game in $game_pid has ended, for wait_until.
game_ended() {
  ! kill -0 "$game_pid" 2>/dev/null
}

# Whether openbox has taken the screen and finished starting: the client list is the last of the
# root window's properties that its start sets, after the ones that tell a window manager runs
# and the work area that Qt fits windows into.
window_manager_started() {
  # "... no such atom on any window." for each until it has.
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST 2>/dev/null) == \
    *"_NET_SUPPORTING_WM_CHECK(WINDOW): window id"*"_NET_CLIENT_LIST(WINDOW)"* ]]
}

# Starts openbox and waits until it has taken the screen and finished starting.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  x_manager=$!
  wait_until 10 "no window manager" window_manager_started
}

# Polls for the game's window for up to the seconds given and puts its id in $window; says why
# and returns 1 when none shows, sooner when the game in $game_pid has ended.
# usage: find_window SECONDS
find_window() {
  window=
  local try
  for ((try = 0; try < $1 * 5; ++try)); do
    window=$(xdotool search --onlyvisible --name '^Terlino \(3D\)$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && return 0
    if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
      echo "the game ended before its window showed" >&2
      return 1
    fi
    sleep 0.2
  done
  echo "no window within $1 seconds" >&2
  return 1
}

# How many windows of the game's show, and whether more than the number given do, for wait_until:
# the menu is a window of the game's own without a name, which find_window does not find.
# usage: more_windows_than NUMBER
visible_windows() { xdotool search --onlyvisible --class terlino 2>/dev/null | wc -l; }
more_windows_than() { (($(visible_windows) > $1)); }

# Waits up to ten seconds for the game in $game_pid to end after what is named, and puts its exit
# status in $status; fails, saying so, when it still runs.
# usage: await_game_end WHAT
await_game_end() {
  wait_until 10 "the game still ran after $1" game_ended
  status=0
  wait "$game_pid" || status=$?
  game_pid=
}

# What the game wrote on standard error to $scratch/err, but for Qt's note that the machine has no
# runtime directory, which depends on where the check runs.
said() {
  grep -v "^QStandardPaths: XDG_RUNTIME_DIR not set" "$scratch/err" || true
}

# Puts where a cell lies in cell_left, cell_top, cell_right and cell_bottom (the last two just
# outside its filled area), the area as WxH+X+Y in cell_area and its centre in cell_x and cell_y:
# in client pixels, or with --screen in screen pixels where the window shows without a window
# manager. The game's own geometry gives them, through the program in $cells.
# usage: find_cell [--screen] CELL
find_cell() {
  local place
  place=$("$cells" "$@") || fail "no place for cell ${*: -1}"
  read -r cell_left cell_top cell_right cell_bottom cell_x cell_y <<<"$place"
  cell_area=$((cell_right - cell_left))x$((cell_bottom - cell_top))+$cell_left+$cell_top
}

# Puts where a control of the window lies, by the window's name for it (PaintBox1, the board;
# msgtext, the status line; newBtn, backBtn, analyseBtn, the pictures; Image2, the logo), in
# control_left, control_top, control_right, control_bottom, control_area, control_x and control_y,
# as find_cell does for a cell; with --width, in a window shrunk to that client width.
# usage: find_control [--width PIXELS] [--screen] NAME
find_control() {
  local place options=()
  if [ "$1" = --width ]; then
    options=(--width "$2")
    shift 2
  fi
  if [ "$1" = --screen ]; then
    options+=(--screen)
    shift
  fi
  place=$("$cells" "${options[@]}" --control "$1") || fail "no place for the control $1"
  read -r control_left control_top control_right control_bottom control_x control_y <<<"$place"
  control_area=$((control_right - control_left))x$((control_bottom - control_top))
  control_area+=+$control_left+$control_top
}

# A person's click: the pointer comes to the point, moves on by a pixel as a hand does, then
# presses. On the screen, or with --window ID in that window's client area. The pauses let the
# window see each move before what follows it, as it sees a hand's; what the click brings about
# is the caller's to wait for.
# usage: click_at [--window ID] X Y
click_at() {
  local on=()
  if [ "$1" = --window ]; then
    on=(--window "$2")
    shift 2
  fi
  xdotool mousemove "${on[@]}" "$1" "$2" sleep 0.2 mousemove "${on[@]}" $(($1 + 1)) "$2" \
    sleep 0.2 click 1
}

# Writes a screenshot of a window, or of the whole screen for root, to the file given (png:- for
# standard output).
# usage: screenshot WINDOW FILE
screenshot() {
  import -window "$1" "$2"
}

# Prints how many pixels of the colour (#RRGGBB) a picture holds in the rectangle given: a file, or
# - for standard input.
# usage: count_colour_in PICTURE WxH+X+Y COLOUR
count_colour_in() {
  convert "$1" -crop "$2" +repage -format %c histogram:info:- |
    awk -v colour="$3" '{ for (i = 2; i <= NF; ++i) if (toupper($i) == toupper(colour)) n += $1 }
      END { print n + 0 }'
}

# Prints how many pixels of the colour (#RRGGBB) a fresh screenshot of a window, or of the whole
# screen for root, holds in the rectangle given.
# usage: count_colour WINDOW WxH+X+Y COLOUR
count_colour() {
  screenshot "$1" png:- | count_colour_in - "$2" "$3"
}

# Whether a fresh screenshot of a window, or of the whole screen for root, holds as many pixels of
# the colour in the rectangle as test's comparison (-eq, -gt, -lt, ...) with the number asks, for
# wait_until; prints how many it holds. A screenshot that fails answers no to any comparison.
# usage: pixels_of WINDOW WxH+X+Y COLOUR OPERATOR NUMBER
pixels_of() {
  local pixels
  pixels=$(count_colour "$1" "$2" "$3") || return
  echo "$pixels pixels of $3 in $2"
  [ "$pixels" "$4" "$5" ]
}
