# What a command reads and loads: a usage error is told before any history
# file is read, the odds read none, and only what draws maps the window's
# libraries (Qt Widgets, Gui, Charts, PrintSupport): render's help and usage
# errors do not.
source "$(dirname "$0")/lib.sh"

folder=$XDG_DATA_HOME/Morvane
mkdir -p "$folder" && chmod 700 "$folder"
# Files no history reader takes: reading one is refused, and the window's
# start-up would move it aside.
for file in history.sqlite history-max.sqlite; do
  printf 'not a history\n' >"$folder/$file"
  chmod 600 "$folder/$file"
done
cp "$folder/history-max.sqlite" "$WORK/max-before"
untouched() {
  [ "$(ls "$folder" | grep -c sqlite)" = 2 ] || fail "after morvane $*: $(ls "$folder")"
  cmp -s "$folder/history-max.sqlite" "$WORK/max-before" || fail "morvane $* changed the history file"
}

while IFS='|' read -r status args; do
  [ -z "$args" ] && continue
  # shellcheck disable=SC2086
  eval "expect \"$status\" /dev/null $args"
  untouched "$args"
done <<'CASES'
2|report frequency --game max --period 9y
2|report frequency --game max --number 3
2|report chart --game max --period 1y
2|report nonesuch --game max
2|report frequency --game max --json --csv
2|render frequency --game max --period 9y -o "$WORK/f.png"
2|render random --game max --bonus included -o "$WORK/f.png"
2|render overdue --game max --number 3 -o "$WORK/f.png"
0|report odds --game max
0|report odds --game max --json
0|report odds
0|report odds --game 649 --date 2000-01-01
CASES
[ ! -e "$WORK/f.png" ] || fail "a usage error wrote a picture"
# The file is read, and refused, where the draws are needed.
expect 1 /dev/null report frequency --game max
expect 1 /dev/null check --game max 1 2 3 4 5 6 7
untouched "report frequency --game max"

# libs COMMAND...: the window's libraries the command's process mapped.
libs() {
  LD_DEBUG=files "$@" </dev/null 2>&1 >/dev/null | grep -o 'file=libQt6\(Widgets\|Gui\|Charts\|PrintSupport\)\.so[^ ]*' |
    sort -u | tr '\n' ' ' || true
}
rm -f "$folder"/*.sqlite
for args in "--version" "--help" "nonsense" "report odds --game max" "report frequency" "check 1 2 3 4 5 6 7" \
            "status" "tickets list" "export -" "report frequency --bogus" "render --help" \
            "render nonesuch -o $WORK/f.png" "render frequency --period 9y -o $WORK/f.png" "render --all" \
            "update --help" "update --game nonesuch"; do
  # shellcheck disable=SC2086
  got=$(libs "$MORVANE" $args)
  [ -z "$got" ] || fail "morvane $args mapped the window's libraries: $got"
done
got=$(libs "$MORVANE" render frequency -o "$WORK/f.png")
[ -s "$WORK/f.png" ] || fail "render wrote no picture"
for lib in Widgets Gui Charts PrintSupport; do
  grep -q "libQt6$lib" <<<"$got" || fail "render did not map libQt6$lib: $got"
done
finish PASS
