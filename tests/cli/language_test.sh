# The command line speaks English whatever the language: every output of
# output-snapshot.sh (reports as text, JSON and CSV, checks, status, export,
# render's PNGs, refusals) and every --help are the same bytes under
# LANG=fr_CA.UTF-8 (and LC_ALL, LC_MESSAGES, LANGUAGE French) as under
# LANG=C, with the window's remembered choice of French in the settings too.
source "$(dirname "$0")/lib.sh"
SNAPSHOT="$(dirname "$0")/../../scripts/output-snapshot.sh"

# run_as LANGUAGE OUT: the snapshot and the help texts in that language.
run_as() {
  local out=$2
  mkdir -p "$out"
  if [ "$1" = french ]; then
    set -- env LANG=fr_CA.UTF-8 LC_ALL=fr_CA.UTF-8 LC_MESSAGES=fr_CA.UTF-8 LANGUAGE=fr_CA:fr \
      XDG_CONFIG_HOME="$WORK/french-config"
  else
    set -- env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C XDG_CONFIG_HOME="$WORK/plain-config"
  fi
  "$@" bash "$SNAPSHOT" "$MORVANE" "$out/snapshot" >/dev/null 2>&1 || fail "output-snapshot.sh failed"
  local command
  for command in "" import export status render report check tickets wheel; do
    "$@" "$MORVANE" $command --help >"$out/help-${command:-morvane}.out" 2>&1 || true
  done
  "$@" "$MORVANE" nonesuch >"$out/unknown.out" 2>&1 || echo "status $?" >>"$out/unknown.out"
  "$@" "$MORVANE" report odds --game max >"$out/odds.out" 2>&1 || true
  "$@" "$MORVANE" report chance --json >"$out/chance.out" 2>&1 || true
  "$@" "$MORVANE" wheel --count 10 --guarantee 3 --seconds 0.2 --seed 1 --csv >"$out/wheel.out" 2>/dev/null || true
}

# The window's own choice of French, kept in its settings, is no command's.
mkdir -p "$WORK/french-config/Morvane"
printf '[General]\nlanguage=fr\n' >"$WORK/french-config/Morvane/Morvane.conf"

run_as plain "$WORK/C"
run_as french "$WORK/fr"

# The comparison means something: the snapshot holds reports, JSON and pictures.
[ "$(find "$WORK/C/snapshot" -name '*.png' | wc -l)" -gt 20 ] || fail "the snapshot holds few pictures"
[ "$(grep -l '^{' "$WORK/C/snapshot"/*.out | wc -l)" -gt 50 ] || fail "the snapshot holds few JSON outputs"
grep -q '^Usage: morvane' "$WORK/C/help-morvane.out" || fail "no --help"
differ=$(diff -r "$WORK/C" "$WORK/fr" | head -20) || true
[ -z "$differ" ] || fail "the French locale changed the output: $differ"
# And a difference would be seen: a changed byte in a copy is found.
cp -r "$WORK/C" "$WORK/changed"
printf 'x' >>"$WORK/changed/help-report.out"
diff -rq "$WORK/C" "$WORK/changed" >/dev/null && fail "diff -r sees no changed byte"
finish "command line in French locale: same bytes"
