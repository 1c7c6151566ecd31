#!/usr/bin/env bash
# `morvane wheel` as a script runs it: exit 0 with the proven wheel on
# standard output and nothing on standard error, 1 for numbers or a guarantee
# no wheel can take, 2 for a usage error; messages on standard error alone.
source "$(dirname "$0")/lib.sh"

Q="--seconds 0.2 --seed 3"
while read -r status args; do
  # shellcheck disable=SC2086
  expect "$status" /dev/null wheel $args
done <<CASES
0 --help
0 --count 10 --guarantee 3 $Q
0 --count 12 --guarantee 3/5 --game super7 $Q --json
0 --numbers 3,5,8,13,21,34,40,44,47 --guarantee 2/3 $Q --csv
1 --numbers 1,2,3,4,5,6,7 --guarantee 3 $Q
1 --count 31 --guarantee 3 $Q
1 --numbers 1,2,3,4,5,6,7,7 --guarantee 3 $Q
1 --numbers 1,2,3,4,5,6,7,48 --guarantee 3 $Q
1 --numbers 1,2,3,4,5,6,7,0 --guarantee 3 $Q
1 --count 10 --guarantee 4/3 $Q
1 --count 10 --guarantee 3/8 $Q
1 --count 10 --guarantee 1 $Q
1 --count 10 --guarantee three $Q
2 --guarantee 3 $Q
2 --count 10 $Q
2 --count 10 --numbers 1,2,3,4,5,6,7,8 --guarantee 3 $Q
2 --count 10 --guarantee 3 --json --csv $Q
0 --count 10 --guarantee 3 --game 649 $Q
0 --count 10 --guarantee 3 --game max $Q
2 --count 10 --guarantee 3 --game keno $Q
2 --count 10 --guarantee 3 --seconds 0
2 --count 10 --guarantee 3 --seed -1
2 --count 10 --guarantee 3 --lines 5 $Q
2 --count 10 --guarantee 3 extra $Q
CASES

for refused in "1,2,3,4,5,6,7 3:8 to 30 numbers, not 7" "1,2,3,4,5,6,7,7 3:7 is given twice" \
               "1,2,3,4,5,6,7,48 3:'48' is not a number from 1 to 47" "1,2,3,4,5,6,7,8 4/3:more matches than drawn" \
               "1,2,3,4,5,6,7,8 3/8:a draw has 7"; do
  IFS=' :' read -r numbers guarantee message <<<"$refused"
  expect 1 /dev/null wheel --numbers "$numbers" --guarantee "$guarantee" $Q
  grep -qF "$message" "$WORK/err" || fail "--numbers $numbers --guarantee $guarantee: no '$message' in: $(cat "$WORK/err")"
done

# Fifteen numbers, 3 if 3: the bound of 15 lines is reached, which ends the
# search at once, and the same seed gives the same lines.
expect 0 /dev/null wheel --count 15 --guarantee 3 --seed 5 --json
for field in '"size":15' '"bound":15' '"boundKind":"schonheim"' '"drawnSets":455' '"better":0' '"seed":5'; do
  grep -qF "$field" "$WORK/out" || fail "the JSON of 15 numbers, 3 if 3, lacks $field: $(cat "$WORK/out")"
done
grep -o '"lines":.*' "$WORK/out" >"$WORK/first"
expect 0 /dev/null wheel --count 15 --guarantee 3 --seed 5 --json
grep -o '"lines":.*' "$WORK/out" | cmp -s - "$WORK/first" || fail "the same seed gave other lines"
# Checked again here: each three of the fifteen lie in a line.
expect 0 /dev/null wheel --count 15 --guarantee 3 --seed 5 --csv
awk -F, 'NR > 1 { for (i = 1; i <= NF; i++) in_line[NR, $i] = 1; last = NR }
  END {
    for (a = 1; a <= 15; a++) for (b = a + 1; b <= 15; b++) for (c = b + 1; c <= 15; c++) {
      met = 0
      for (l = 2; l <= last && !met; l++) met = in_line[l, a] && in_line[l, b] && in_line[l, c]
      if (!met) { print a, b, c; exit 1 }
    }
    if (last != 16) exit 1
  }' "$WORK/out" || fail "the CSV wheel of 15 numbers misses three of them or is not 15 lines"

# Thirty numbers, 6 if 7, the most drawn sets a wheel has: the time used,
# the greedy start and the proof in it, stays within 1.3 s of --seconds 1
# (1.9 s under the sanitizers, which make the proof several times slower).
expect 0 /dev/null wheel --count 30 --guarantee 6/7 --seconds 1 --seed 1 --json
used=$(grep -o '"seconds":[0-9.]*' "$WORK/out" | cut -d: -f2)
# Under the sanitizers the clock measures the sanitizers: the plain build holds the bound.
if [ "${SANITIZED:-0}" != 1 ]; then
  awk -v used="$used" 'BEGIN { exit !(used != "" && used <= 1.3) }' ||
    fail "30 numbers, 6 if 7, --seconds 1 took ${used:-no} s, more than 1.3"
fi
grep -qF '"drawnSets":2035800' "$WORK/out" || fail "the wheel of 30 numbers, 6 if 7, was not proven on every drawn set"

# The chosen numbers themselves in the lines; CSV has a header and a row a line.
expect 0 /dev/null wheel --numbers 3,5,8,13,21,34,40,44,47 --guarantee 2/3 $Q --csv
[ "$(head -1 "$WORK/out")" = "n1,n2,n3,n4,n5,n6,n7" ] || fail "CSV header: $(head -1 "$WORK/out")"
tail -n +2 "$WORK/out" | tr ',' '\n' | grep -vqxE '3|5|8|13|21|34|40|44|47' && fail "a CSV line holds a number not chosen"
[ "$(tail -n +2 "$WORK/out" | wc -l)" -ge 2 ] || fail "CSV lines: $(cat "$WORK/out")"
expect 0 /dev/null wheel --count 12 --guarantee 3/5 $Q
grep -q '^Guarantee 3 if 5: ' "$WORK/out" || fail "text names the guarantee: $(head -3 "$WORK/out")"
grep -q '^Lower bound: ' "$WORK/out" || fail "text gives the bound"
grep -q '^Time: ' "$WORK/out" || fail "text gives the time"

# --save: the wheel kept once as one ticket of its lines, listed with them,
# and checked line by line after an import; bad input saves nothing.
HISTORY=$XDG_DATA_HOME/Morvane/history.sqlite
W="--numbers 1,2,3,4,5,6,7,8,9,10 --guarantee 3 $Q"
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  expect 1 /dev/null wheel $args --save Bad
  grep -qF "$message" "$WORK/err" || fail "wheel $args --save: no '$message' in: $(cat "$WORK/err")"
done <<CASES
--numbers 1,2,3,4,5,6,7 --guarantee 3 $Q|8 to 30 numbers, not 7
--numbers 1,2,3,4,5,6,7,7 --guarantee 3 $Q|7 is given twice
--numbers 1,2,3,4,5,6,7,48 --guarantee 3 $Q|is not a number from 1 to 47
--count 10 --guarantee 4/3 $Q|more matches than drawn
--count 10 --guarantee 3/8 $Q|a draw has 7
$W --from 1994-06-03|Lotto Super 7 was first drawn on 1994-06-10
$W --from 2009-09-19|a ticket from 2009-09-19 on meets no draw: Lotto Super 7 was drawn from Friday 1994-06-10 to Friday 2009-09-18
CASES
for character in '\xe2\x80\xae|U+202E RIGHT-TO-LEFT OVERRIDE' '\xe2\x80\x8b|U+200B ZERO WIDTH SPACE'; do
  expect 1 /dev/null wheel $W --save "$(printf "Ten${character%%|*}")"
  grep -qF "a ticket's name cannot hold ${character#*|}, a format character; nothing was saved" "$WORK/err" ||
    fail "wheel --save of a name holding ${character#*|}: $(cat "$WORK/err")"
done
[ ! -e "$HISTORY" ] || fail "a refused wheel made the history file"
expect 2 /dev/null wheel $W --from 1997-03-01
expect 0 /dev/null wheel $W --save Ten --from 1997-03-01
grep -q "^Saved: ticket 'Ten' of Lotto Super 7: 1 2 3 4 5 6 7 8 9 10 in [0-9]* lines, from 1997-03-01 on$" "$WORK/out" ||
  fail "no saved line: $(tail -2 "$WORK/out")"
size=$(sed -n 's/^Size: \([0-9]*\) lines.*/\1/p' "$WORK/out")
grep -E '^ *[0-9]+:( +[0-9]+){7}$' "$WORK/out" | sed 's/^ *[0-9]*: *//; s/  */ /g' >"$WORK/lines"
[ "$(wc -l <"$WORK/lines")" = "$size" ] || fail "the wheel printed $(wc -l <"$WORK/lines") lines, not $size"
cp "$HISTORY" "$WORK/before.sqlite"
expect 1 /dev/null wheel $W --save Ten
grep -qF "a ticket named 'Ten' is saved already for Lotto Super 7; nothing was saved" "$WORK/err" ||
  fail "a second Ten: $(cat "$WORK/err")"
cmp -s "$HISTORY" "$WORK/before.sqlite" || fail "a refused wheel changed the history file"
expect 0 /dev/null tickets list
[ "$(grep -c '^Ten ' "$WORK/out")" = 1 ] || fail "Ten is not listed once: $(cat "$WORK/out")"
grep -E '^  line [0-9]+: ' "$WORK/out" | sed 's/^  line [0-9]*: //' | cmp -s - "$WORK/lines" ||
  fail "the list shows other lines than the wheel: $(cat "$WORK/out")"
expect 0 /dev/null tickets list --json
"$STRICT_JSON" <"$WORK/out" || fail "tickets list --json with a wheel is not strict JSON"

# A backup of the tickets gives the wheel back, line for line.
expect 0 /dev/null tickets export "$WORK/tickets.csv"
[ "$(grep -c '^Ten,' "$WORK/tickets.csv")" = "$size" ] || fail "the backup holds not one row a line: $(cat "$WORK/tickets.csv")"
expect 0 /dev/null tickets remove Ten
expect 0 /dev/null tickets import "$WORK/tickets.csv"
expect 0 /dev/null tickets list
grep -E '^  line [0-9]+: ' "$WORK/out" | sed 's/^  line [0-9]*: //' | cmp -s - "$WORK/lines" ||
  fail "the restored wheel has other lines: $(cat "$WORK/out")"
{ head -2 "$WORK/tickets.csv"; sed -n 3p "$WORK/tickets.csv" | sed 's/^Ten,1997-03-01,/Ten,1997-03-07,/'; } >"$WORK/other-dates.csv"
expect 0 /dev/null tickets remove Ten
expect 1 /dev/null tickets import "$WORK/other-dates.csv"
grep -qF "the name 'Ten' stands twice with other dates" "$WORK/err" || fail "rows of one name with other dates: $(cat "$WORK/err")"
expect 0 /dev/null tickets import "$WORK/tickets.csv"

# A draw of 1..7 with the bonus 8: every line wins as its numbers among 1..8 say.
expect 0 /dev/null export "$WORK/results.csv"
{ cat "$WORK/results.csv"; echo '"LOTTO SUPER 7","144","0","1997-03-07","1","2","3","4","5","6","7","8"'; } >"$WORK/new.csv"
expect 0 /dev/null import "$WORK/new.csv"
awk '{ m = 0; b = 0; for (i = 1; i <= NF; i++) { if ($i <= 7) m++; if ($i == 8) b = 1 }
  c = m == 7 ? "7/7 jackpot" : m == 6 ? (b ? "6/7 + bonus" : "6/7") : m == 5 ? "5/7" : m == 4 ? "4/7" : m == 3 ? (b ? "3/7 + bonus" : "3/7 free play") : ""
  if (c != "") print "ticket '\''Ten'\'' line " NR " won " c " on 1997-03-07" }' "$WORK/lines" >"$WORK/want"
[ -s "$WORK/want" ] || fail "no line of the wheel wins on 1..7, which a wheel of 3 if 3 on 1..10 must"
grep "^ticket 'Ten'" "$WORK/out" | cmp -s - "$WORK/want" || fail "the import told other wins: $(cat "$WORK/out")"
expect 0 /dev/null tickets check Ten
[ "$(grep -c '^  1997-03-07  draw 144 ' "$WORK/out")" = "$(wc -l <"$WORK/want")" ] ||
  fail "the record counts other wins than one a winning line: $(cat "$WORK/out")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "all wheel cases passed"
