# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by the checks that speak on a D-Bus session of their own, as a desktop's, whose
# launcher starts the accessibility bus when asked: runs the script again, with its arguments, in
# such a session, and ends with its status. The accessibility bus's socket lies in the runtime
# folder: one of its own, so that checks run side by side do not meet there.
if [ -z "${TERLINO_CHECK_DBUS_SESSION:-}" ]; then
  runtime=$(mktemp -d)
  status=0
  TERLINO_CHECK_DBUS_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" ||
    status=$?
  rm -rf "$runtime"
  exit "$status"
fi
