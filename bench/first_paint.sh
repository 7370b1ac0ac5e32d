#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the game's first paint and first mark at 100 % and 200 % on an X server of its own, a
# 3840 x 2160 Xvfb that keeps its screen in a file, beside the least Qt Widgets program that does
# the same, and prints each 200 % median over the 100 % one and each program's median over the
# least program's. Further programs can be timed in the same run with --program NAME=PATH. The
# screen file lies in memory where /dev/shm exists, so that reading it costs no disk.
# usage: bench/first_paint.sh [BUILD_DIR] [--program NAME=PATH]... [benchmark options]
set -euo pipefail
build=${1:-build}
shift || true
if [ -d /dev/shm ]; then scratch_parent=/dev/shm; fi
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x_session.sh"

start_x_server 3840x2160x24 -fbdir "$scratch"
unset QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb

"$build/bench/first_paint_bench" --screen "$scratch/Xvfb_screen0" --program "game=$build/terlino" \
  --program "least=$build/bench/least_window" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@" | tee "$scratch/report"

awk '$1 ~ /_median$/ { name = $1; sub(/\/iterations.*$/, "", name); time[name] = $2 }
  END {
    for (name in time) {
      if (name ~ /\/200$/) {
        base = name; sub(/\/200$/, "/100", base)
        if (base in time) printf "%s: 200 %% costs %.2f x 100 %%\n", substr(name, 1, length(name) - 4), time[name] / time[base]
      }
      least = name; sub(/\/[^\/]*\//, "/least/", least)
      if (least != name && least in time) printf "%s: %.2f x the least program\n", name, time[name] / time[least]
    }
  }' "$scratch/report" | sort
