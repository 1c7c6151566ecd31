#!/usr/bin/env bash
# Writes the man pages of morvane and of each of its commands from their
# --help texts with help2man: make-man-pages.sh MORVANE VERSION OUTPUT-FOLDER.
# A command's page is morvane-COMMAND.1, its one-line summary the one
# `morvane --help` gives it.
set -euo pipefail
MORVANE=$(realpath "${1:?the morvane program}") VERSION=${2:?version} OUTPUT=${3:?output folder}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUTPUT"
rm -f "$OUTPUT"/*.1

# help2man runs a program by its name; each command gets one that runs it.
page() {  # page NAME SUMMARY [COMMAND]
  printf '#!/bin/sh\nexec "%s" %s "$@"\n' "$MORVANE" "${3:-}" >"$WORK/$1"
  chmod +x "$WORK/$1"
  help2man --no-info --version-string="$VERSION" --name="$2" --section=1 \
    --output="$OUTPUT/$1.1" "$WORK/$1"
}

page morvane "keep the draw histories of Canadian lotteries and analyse them"
"$MORVANE" --help | sed -n '/^Commands:$/,/^$/{/^  [a-z]/p}' | while read -r command summary; do
  page "morvane-$command" "$summary" "$command"
done
