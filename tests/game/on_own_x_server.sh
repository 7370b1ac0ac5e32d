#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on its own X server without a window manager, with Qt's X11 platform: for the
# window tests that need a real pointer.
# usage: on_own_x_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

start_x_server 1280x1024x24 -noreset
export QT_QPA_PLATFORM=xcb
"$@"
