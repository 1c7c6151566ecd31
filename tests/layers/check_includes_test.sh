#!/usr/bin/env bash
# The include check itself: a tree with one upward include, one include
# between peers, Qt headers in the core, the framework knowing an analysis
# or a report, a screen inside a core folder and the command line parsed
# outside cli/ must fail, naming each; the includes each layer may make
# must pass.
set -euo pipefail
check="$(dirname "$0")/check_includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{history/screens,analyses,exchange,wheels,framework,net,screens/analyses,screens/history,player,app,cli}
# Refused.
printf '#include "app/App.h"\n' > "$tree/history/Up.h"
printf '#include "entry/EntryRules.h"\n' > "$tree/analyses/Peer.h"
printf '#include <QImage>\n' > "$tree/history/Qt.h"
printf '#include <QThread>\n' > "$tree/wheels/Qt.h"
printf '#include "analyses/RandomNumbers.h"\n' > "$tree/framework/Random.h"
printf '#include "report/TicketWins.h"\n' > "$tree/framework/Notice.cpp"
printf '#include "screens/history/DateSelectionScreen.h"\n' > "$tree/framework/Screen.cpp"
printf '#include "cli/CommandLine.h"\n' > "$tree/app/Up.cpp"
printf '#include "screens/analyses/BarChart.h"\n' > "$tree/screens/history/Peer.cpp"
printf '#include "screens/analyses/BarChart.h"\n' > "$tree/player/Peer.cpp"
printf '#include "player/PlayerWindow.h"\n' > "$tree/screens/analyses/Peer.cpp"
printf '// paints nothing yet\n' > "$tree/history/screens/Old.h"
printf '#include <QCommandLineParser>\n' > "$tree/app/Parser.cpp"
printf '#include "framework/ScreenWindow.h"\n' > "$tree/net/Peer.cpp"
printf '#include "app/App.h"\n' > "$tree/net/Up.cpp"
printf '#include <QNetworkReply>\n' > "$tree/exchange/Download.cpp"
# Allowed.
printf '#include "history/Draw.h"\n#include "resources/Menus.h"\n#include "text/Utf8Text.h"\n#include <QWidget>\n' \
    > "$tree/framework/Fine.h"
printf '#include "framework/ScreenWindow.h"\n#include "analyses/RandomNumbers.h"\n#include "report/TicketWins.h"\n' \
    > "$tree/screens/analyses/Fine.cpp"
printf '#include "screens/analyses/BarChart.h"\n' > "$tree/screens/analyses/Own.cpp"
printf '#include "framework/MainFrame.h"\n#include "chance/Odds.h"\n#include "player/SortedTable.h"\n' > "$tree/player/Fine.cpp"
printf '#include "framework/ScreenWindow.h"\n#include "player/PlayerWindow.h"\n#include "screens/history/X.h"\n' \
    > "$tree/app/Fine.cpp"
printf '#include "app/App.h"\n#include <QCommandLineParser>\n' > "$tree/cli/Fine.cpp"
printf '#include "net/ResultsDownload.h"\n#include <QNetworkReply>\n' > "$tree/net/Fine.cpp"
printf '#include "net/ResultsDownload.h"\n' > "$tree/app/Net.cpp"
if out=$(bash "$check" "$tree" 2>&1); then
    echo "the check passed a tree with bad includes" >&2
    exit 1
fi
expected=(
    "history/Up.h includes app/App.h"
    "analyses/Peer.h includes entry/EntryRules.h"
    "history/Qt.h includes Qt"
    "wheels/Qt.h includes Qt"
    "framework/Random.h includes analyses/RandomNumbers.h: the framework knows no analyses"
    "framework/Notice.cpp includes report/TicketWins.h: the framework knows no report"
    "framework/Screen.cpp includes screens/history/DateSelectionScreen.h"
    "app/Up.cpp includes cli/CommandLine.h"
    "screens/history/Peer.cpp includes screens/analyses/BarChart.h"
    "player/Peer.cpp includes screens/analyses/BarChart.h"
    "screens/analyses/Peer.cpp includes player/PlayerWindow.h"
    "history/screens/Old.h is in a subfolder of history"
    "app/Parser.cpp parses the command line"
    "net/Peer.cpp includes framework/ScreenWindow.h"
    "net/Up.cpp includes app/App.h"
    "exchange/Download.cpp includes Qt"
)
for finding in "${expected[@]}"; do
    grep -qF "$finding" <<<"$out" || { echo "missing: $finding" >&2; echo "$out" >&2; exit 1; }
done
[ "$(wc -l <<<"$out")" -eq "${#expected[@]}" ] || { echo "unexpected findings:" >&2; echo "$out" >&2; exit 1; }
