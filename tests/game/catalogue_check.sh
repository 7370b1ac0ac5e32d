#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue is whole: each text the game marks is translated, none is fuzzy, and msgfmt's
# checks of formats and headers pass, so that no reader meets a Dutch word in another language.
# usage: catalogue_check.sh TEMPLATE CATALOGUE...
set -euo pipefail
template=$1
shift
failures=0
for catalogue in "$@"; do
  msgcmp "$catalogue" "$template" || failures=$((failures + 1))
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$catalogue" | grep -c '^msgid ' || true)
  [ "$fuzzy" -eq 0 ] || { echo "$catalogue: $fuzzy fuzzy" >&2; failures=$((failures + 1)); }
  msgfmt --check --statistics -o /dev/null "$catalogue" || failures=$((failures + 1))
done
exit $((failures > 0))
