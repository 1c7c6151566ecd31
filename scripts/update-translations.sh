#!/usr/bin/env bash
# Updates the translations' texts from the window's code (French (Canada),
# and English's plural forms):
# lupdate adds the new tr() and QT_TRANSLATE_NOOP texts, unfinished, and
# drops those the code no longer has. No line numbers are kept, so that two
# branches' files merge with lconvert. The command line's folders are not
# read: its outputs and messages stay English.
#   update-translations.sh [LUPDATE]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${1:-}"
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
    [ -n "$candidate" ] && [ -x "$candidate" ] && { lupdate="$candidate"; break; }
  done
fi
[ -n "$lupdate" ] || { echo "update-translations.sh: no lupdate (Debian's qt6-l10n-tools)" >&2; exit 1; }
cd "$root"
folders=(resources history framework screens player app)
options=(-silent -I . -locations none -no-obsolete -extensions cpp,h)
"$lupdate" "${options[@]}" "${folders[@]}" -target-language fr_CA -ts translations/morvane_fr_CA.ts
# English needs only the plural forms of the %n texts ("1 draw", "143 draws").
"$lupdate" "${options[@]}" -pluralonly "${folders[@]}" -target-language en -ts translations/morvane_en.ts
