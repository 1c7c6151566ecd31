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
2 --count 10 --guarantee 3 --game 649 $Q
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

# The chosen numbers themselves in the lines; CSV has a header and a row a line.
expect 0 /dev/null wheel --numbers 3,5,8,13,21,34,40,44,47 --guarantee 2/3 $Q --csv
[ "$(head -1 "$WORK/out")" = "n1,n2,n3,n4,n5,n6,n7" ] || fail "CSV header: $(head -1 "$WORK/out")"
tail -n +2 "$WORK/out" | tr ',' '\n' | grep -vqxE '3|5|8|13|21|34|40|44|47' && fail "a CSV line holds a number not chosen"
[ "$(tail -n +2 "$WORK/out" | wc -l)" -ge 2 ] || fail "CSV lines: $(cat "$WORK/out")"
expect 0 /dev/null wheel --count 12 --guarantee 3/5 $Q
grep -q '^Guarantee 3 if 5: ' "$WORK/out" || fail "text names the guarantee: $(head -3 "$WORK/out")"
grep -q '^Lower bound: ' "$WORK/out" || fail "text gives the bound"
grep -q '^Time: ' "$WORK/out" || fail "text gives the time"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "all wheel cases passed"
