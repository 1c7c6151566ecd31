#!/usr/bin/env bash
# Writes the man pages of morvane and of each of its commands from their
# --help texts with help2man:
#   make-man-pages.sh MORVANE VERSION RELEASE-DATE OUTPUT-FOLDER
# A command's page is morvane-COMMAND.1, its one-line summary the one
# `morvane --help` gives it; each page is dated the release's day and points
# to the others.
set -euo pipefail
MORVANE=$(realpath "${1:?the morvane program}") VERSION=${2:?version} DATE=${3:?release date} OUTPUT=${4:?output folder}
SOURCE_DATE_EPOCH=$(date -u -d "$DATE" +%s)
export SOURCE_DATE_EPOCH
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUTPUT"
rm -f "$OUTPUT"/*.1

commands=$("$MORVANE" --help | sed -n '/^Commands:$/,/^$/{/^  [a-z]/p}')

# help2man runs a program by its name; each command gets one that runs it.
page() {  # page NAME SUMMARY SEE-ALSO [COMMAND]
  printf '#!/bin/sh\nexec "%s" %s "$@"\n' "$MORVANE" "${4:-}" >"$WORK/$1"
  chmod +x "$WORK/$1"
  printf '[SEE ALSO]\n%s\n' "$3" >"$WORK/$1.see-also"
  help2man --no-info --version-string="$VERSION" --name="$2" --section=1 \
    --include="$WORK/$1.see-also" --output="$OUTPUT/$1.1" "$WORK/$1"
}

all=$(while read -r command _; do printf '.BR morvane-%s (1)\n' "$command"; done <<<"$commands" | sed '$!s/$/,/')
page morvane "keep the draw histories of Canadian lotteries and analyse them" "$all"
while read -r command summary; do
  page "morvane-$command" "$summary" ".BR morvane (1)" "$command"
done <<<"$commands"
