#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which language a reader gets, as the desktop's locale names it in gettext's order (LANGUAGE,
# LC_ALL, LC_MESSAGES, LANG): English for English, Dutch for Dutch, for C and POSIX and for a
# language without a catalogue, unless LANGUAGE lists English after it; Dutch too for a locale
# that is not installed and for a catalogue that is broken.
# usage: language_check.sh TRANSLATED CATALOGUE_FOLDER
set -euo pipefail
translated=$1 catalogues=$2
dutch="Sluiten" english="Close"
for locale in en_US.UTF-8 nl_NL.UTF-8; do
  locale -a | grep -qix "${locale%.UTF-8}.utf8" ||
    { echo "the locale $locale is not installed (scripts/setup test installs it)" >&2; exit 1; }
done

failures=0
expect() {
  local want=$1 folder=$2 got
  shift 2
  got=$(env -i PATH="$PATH" "$@" "$translated" "$folder" "$dutch")
  if [ "$got" != "$want" ]; then
    echo "with $*: \"$got\", not \"$want\"" >&2
    failures=$((failures + 1))
  fi
}
expect "$english" "$catalogues" LANG=en_US.UTF-8
expect "$english" "$catalogues" LANG=nl_NL.UTF-8 LC_MESSAGES=en_US.UTF-8
expect "$english" "$catalogues" LANG=nl_NL.UTF-8 LC_ALL=en_US.UTF-8
expect "$english" "$catalogues" LANG=en_US.UTF-8 LANGUAGE=de:en
expect "$english" "$catalogues" LANG=nl_NL.UTF-8 LANGUAGE=en
expect "$dutch" "$catalogues" LANG=nl_NL.UTF-8
expect "$dutch" "$catalogues" LANG=en_US.UTF-8 LANGUAGE=nl:en
expect "$dutch" "$catalogues" LANG=en_US.UTF-8 LC_ALL=C
expect "$dutch" "$catalogues" LANG=C.UTF-8
expect "$dutch" "$catalogues" LANG=POSIX
expect "$dutch" "$catalogues"
expect "$dutch" "$catalogues" LANG=en_US.UTF-8 LANGUAGE=de
expect "$dutch" "$catalogues" LANG=de_DE.UTF-8

# A catalogue that is no catalogue leaves the Dutch as it is.
broken=$(mktemp -d)
trap 'rm -rf "$broken"' EXIT
mkdir -p "$broken/en/LC_MESSAGES"
head -c 4096 /dev/urandom >"$broken/en/LC_MESSAGES/terlino.mo"
expect "$dutch" "$broken" LANG=en_US.UTF-8
: >"$broken/en/LC_MESSAGES/terlino.mo"
expect "$dutch" "$broken" LANG=en_US.UTF-8
expect "$dutch" "$broken/missing" LANG=en_US.UTF-8
exit $((failures > 0))
