#!/usr/bin/env bash
# Updates the translations' texts from the window's code (French (Canada),
# and English's plural forms):
# lupdate adds the new tr() and QT_TRANSLATE_NOOP texts, unfinished, and
# drops those the code no longer has. No line numbers are kept, so that two
# branches' files merge with lconvert. Of the command line only the window's
# start is read (its message box): the commands' outputs and messages stay
# English.
#   update-translations.sh [LUPDATE [FOLDER]]
# With FOLDER, the files there (copies of translations/'s) are updated in
# place of translations/'s, so that a test sees what an update would change.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${1:-}"
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
    [ -n "$candidate" ] && [ -x "$candidate" ] && { lupdate="$candidate"; break; }
  done
fi
[ -n "$lupdate" ] || { echo "update-translations.sh: no lupdate (Debian's qt6-l10n-tools)" >&2; exit 1; }
out="${2:-translations}"
cd "$root"
folders=(resources history framework screens player app cli/WindowStart.cpp)
options=(-silent -I . -locations none -no-obsolete -extensions cpp,h)
"$lupdate" "${options[@]}" "${folders[@]}" -target-language fr_CA -ts "$out/morvane_fr_CA.ts"
# English needs only the plural forms of the %n texts ("1 draw", "143 draws").
"$lupdate" "${options[@]}" -pluralonly "${folders[@]}" -target-language en -ts "$out/morvane_en.ts"
