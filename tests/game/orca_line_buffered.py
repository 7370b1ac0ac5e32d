# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca with each file it writes line-buffered, so that its debug log holds what it has
spoken and brailled as soon as it has, for a check that polls the log. Otherwise Orca as ever.

usage: orca_line_buffered.py ORCA_OPTION...
"""

import builtins
import runpy
import sys

_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if "w" in mode and "b" not in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["/usr/bin/orca", *sys.argv[1:]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
