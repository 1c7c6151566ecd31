#!/usr/bin/env bash
# The include check itself: a tree with one upward include, one include
# between peers and Qt headers in the core must fail, naming each.
set -euo pipefail
check="$(dirname "$0")/check_includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/history" "$tree/analyses" "$tree/wheels" "$tree/framework" "$tree/app"
printf '#include "app/App.h"\n' > "$tree/history/Up.h"
printf '#include "entry/EntryRules.h"\n' > "$tree/analyses/Peer.h"
printf '#include <QImage>\n' > "$tree/history/Qt.h"
printf '#include <QThread>\n' > "$tree/wheels/Qt.h"
printf '#include "history/Draw.h"\n#include <QWidget>\n' > "$tree/framework/Fine.h"
printf '#include "framework/ScreenWindow.h"\n' > "$tree/app/Fine.cpp"
if out=$(bash "$check" "$tree" 2>&1); then
    echo "the check passed a tree with bad includes" >&2
    exit 1
fi
for expected in "history/Up.h includes app/App.h" "analyses/Peer.h includes entry/EntryRules.h" \
                "history/Qt.h includes Qt" "wheels/Qt.h includes Qt"; do
    grep -qF "$expected" <<<"$out" || { echo "missing: $expected" >&2; echo "$out" >&2; exit 1; }
done
[ "$(wc -l <<<"$out")" -eq 4 ] || { echo "unexpected findings:" >&2; echo "$out" >&2; exit 1; }
