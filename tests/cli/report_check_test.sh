# `morvane report` and `morvane check` as a script runs them: no display,
# exit 0 done, 1 input refused, 2 usage error, messages on standard error.
source "$(dirname "$0")/lib.sh"

printf '12 16 34 38 41 45 46\n# a comment\n\n3,16,18,23,24,39,26\n' >"$WORK/tickets"
printf '1 2 3 4 5 6 7\n1 2 3\n' >"$WORK/bad-tickets"
N=/dev/null

while read -r status args; do
  # shellcheck disable=SC2086
  expect "$status" "$N" $args
done <<'CASES'
0 report --help
0 report frequency
0 report frequency --json --bonus excluded --period 6w
0 report regression --csv --number 47
0 report conjunction --period 3m --number 12
0 report overdue --bonus included
0 report patterns --number 5
0 report skipping --period all --number 9
0 report chart --date 1995-01-06
0 report trend --date 1996-01-05 --number 3 --json
0 report history --csv
0 report odds
0 report odds --game max --date 2015-06-05 --json
0 report odds --game 649 --csv
0 report chance
0 report chance --period 1y --bonus included --csv
0 report chance --game super7 --json
0 report frequency --game super7
1 report chance --game max
0 check --help
0 check 12 16 34 38 41 45 46
0 check 46 45 41 38 34 16 12 --from 1995-01-01 --to 1995-12-31 --json
1 check 1 2 3
1 check 1 2 3 4 5 6 48
1 check 1 2 3 4 5 6 6
1 check 1 2 3 4 5 6 x
1 check --file /nonexistent/tickets
1 check
1 report trend --number 0
1 report chart --date 1994-06-11
1 report odds --date 2010-01-01
1 report odds --game max --date 2009-09-24
1 check --from 1994-13-01 1 2 3 4 5 6 7
1 check --from 1996-01-01 --to 1995-01-01 1 2 3 4 5 6 7
2 report
2 report frequency regression
2 report frequencies
2 report frequency --json --csv
2 report regression --period 1y
2 report frequency --period all
2 report overdue --number 3
2 report history --bonus excluded
2 report frequency --colour red
2 report odds --game lotto
2 report chance --number 3
2 check --file x 1 2 3 4 5 6 7
CASES

expect 0 "$WORK/tickets" check
grep -q '^Ticket 3 16 18 23 24 26 39' "$WORK/out" || fail "the second ticket of standard input was not checked"
grep -q '1994-06-17  draw   2  6/7 + bonus' "$WORK/out" || fail "6/7 + bonus on 1994-06-17, draw 2, not found"
expect 0 "$N" check --file "$WORK/tickets" --to 1994-06-10
grep -q '1994-06-10  draw 1  7/7 jackpot' "$WORK/out" || fail "the jackpot of 1994-06-10, draw 1, not found"
expect 1 "$N" check --file "$WORK/bad-tickets"
grep -q 'line 2' "$WORK/err" || fail "the bad line was not named"

# Every JSON output is one document that a strict reader takes: no key twice.
strict() { "$STRICT_JSON" <"$WORK/out" || fail "morvane $* wrote JSON that a strict reader refuses"; }
json_cases() {
  for analysis in frequency regression conjunction overdue patterns skipping chart trend history; do
    echo "report $analysis --json"
  done
  echo "check 12 16 34 38 41 45 46 --json"
  echo "check 1 2 3 4 5 6 7 --from 2000-01-07 --json"
  echo "check --file $WORK/tickets --json"
}
while read -r args; do
  # shellcheck disable=SC2086
  expect 0 "$N" $args
  strict $args
done < <(json_cases)
expect 0 "$N" report history --json
json_field() { grep -o "\"$1\":[^,]*" "$WORK/out" | head -1; }
[ "$(json_field total_draws)" = '"total_draws":143' ] || fail "history JSON: $(json_field total_draws)"
grep -q '{"draw":1,"date":"1994-06-10",' "$WORK/out" || fail "history JSON does not number the first draw 1"
expect 0 "$N" report history
grep -q '^   1  1994-06-10  12' "$WORK/out" || fail "history text does not number the first draw 1: $(sed -n 4p "$WORK/out")"

# Tickets on a pipe are checked as they come: a bad line ends the check with
# the tickets before it written and the JSON document closed.
got=0
printf '12 16 34 38 41 45 46\n1 2 3\n' | "$MORVANE" check --json >"$WORK/out" 2>"$WORK/err" || got=$?
[ "$got" = 1 ] || fail "a bad line on standard input exited $got, not 1"
grep -q 'morvane check: line 2' "$WORK/err" || fail "the bad line of standard input was not named: $(cat "$WORK/err")"
strict check --json from a pipe with a bad line
grep -q '"numbers":\[12,16,34,38,41,45,46\]' "$WORK/out" || fail "the ticket before the bad line was not written"

# Wins on the built-in stand-ins are marked as such, and told once.
expect 0 "$N" check 12 16 34 38 41 45 46
grep -q '^  1994-06-10  draw   1  7/7 jackpot  (7 of 7)$' "$WORK/out" || fail "the published first draw is marked: $(sed -n 2p "$WORK/out")"
grep -q '(stand-in)$' "$WORK/out" || fail "no win on a stand-in draw is marked"
[ "$(grep -c 'on stand-in draws' "$WORK/err")" = 1 ] || fail "the stand-in warning is not told once: $(cat "$WORK/err")"
expect 0 "$N" check 12 16 34 38 41 45 46 --json
grep -q '"draw":1,"date":"1994-06-10","stand_in":false,' "$WORK/out" || fail "the first draw is not stand_in false"
grep -q '"stand_in":true,' "$WORK/out" || fail "no win is stand_in true"
expect 0 "$N" check 12 16 34 38 41 45 46 --to 1994-06-10
[ -s "$WORK/err" ] && fail "a check of published draws only warns: $(cat "$WORK/err")"

expect 0 "$N" report frequency --csv
[ "$(head -1 "$WORK/out")" = "number,count" ] || fail "frequency CSV header: $(head -1 "$WORK/out")"
[ "$(wc -l <"$WORK/out")" = 48 ] || fail "frequency CSV has $(wc -l <"$WORK/out") lines"

expect 0 "$N" report odds --game 649 --csv
grep -q '^6/6,6,either,.*,1/13983816,13983816,' "$WORK/out" || fail "the 6/49 jackpot row: $(sed -n 2p "$WORK/out")"
expect 0 "$N" report odds --game max --date 2019-05-10
grep -q '^era_from: 2009-09-25' "$WORK/out" || fail "2019-05-10 is not in Lotto Max's first era"
# A play of three lines: its prizes on average and its chance of a prize, each named.
expect 0 "$N" report odds --game max
for line in "any_prize_odds: 1 in 20.94" "any_prize_per_play: 1 in 6.98" "prizes_per_play_odds: 1 in 6.98" \
  "play_any_prize_odds: 1 in 7.32"; do
  grep -qxF "$line" "$WORK/out" || fail "report odds --game max lacks '$line': $(head -16 "$WORK/out")"
done
expect 0 "$N" report odds --game max --json
"$STRICT_JSON" <"$WORK/out" || fail "report odds --game max --json is no strict JSON"
grep -qF '"any_prize_per_play":"1 in 6.98","prizes_per_play":"95411/665896","prizes_per_play_odds":"1 in 6.98","play_any_prize":"' "$WORK/out" ||
  fail "report odds --game max --json: $(head -c 400 "$WORK/out")"
expect 0 "$N" report odds --csv
[ "$(head -1 "$WORK/out")" = "category,matches,bonus,chance,fraction,one_in,odds,play_one_in,play_odds,play_chance,play_chance_odds" ] ||
  fail "odds CSV header: $(head -1 "$WORK/out")"
expect 0 "$N" report chance --json
grep -q '"verdict":"These 143 draws look like a fair draw' "$WORK/out" || fail "no verdict: $(head -c 300 "$WORK/out")"

# A saved history that cannot be read is refused and left where it is.
mkdir -p "$XDG_DATA_HOME/Morvane"
echo "not a database" >"$XDG_DATA_HOME/Morvane/history.sqlite"
expect 1 "$N" report history
[ -f "$XDG_DATA_HOME/Morvane/history.sqlite" ] || fail "the unreadable history was moved"

finish "report and check: all cases passed"
