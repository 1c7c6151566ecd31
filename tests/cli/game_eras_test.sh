# Each draw paid in the prize table of its date, and checked only on the
# numbers of its era: Lotto 6/49's three tables and Lotto Max's 50, on the
# made-up official files of both games imported.
source "$(dirname "$0")/lib.sh"

OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
TODAY=$(date +%F)
"$OFFICIAL_FILE" max "$TODAY" >"$WORK/max.csv"
"$OFFICIAL_FILE" 649 "$TODAY" >"$WORK/649.csv"
N=/dev/null
expect 0 "$N" import "$WORK/max.csv"
expect 0 "$N" import "$WORK/649.csv"
has() { grep -qxF -- "$1" "$WORK/out" || fail "$2: no line '$1' in: $(head -c 400 "$WORK/out")"; }
lacks() { ! grep -qF -- "$1" "$WORK/out" || fail "$2: '$1' in: $(grep -F -- "$1" "$WORK/out" | head -3)"; }

# The odds of each 6/49 table: any prize 1 in 53.66, then 32.31, then 6.62.
while read -r date odds; do
  expect 0 "$N" report odds --game 649 --date "$date"
  has "any_prize_odds: $odds" "report odds --date $date"
done <<'CASES'
2004-05-29 1 in 53.66
2004-06-02 1 in 32.31
2013-09-14 1 in 32.31
2013-09-18 1 in 6.62
CASES

# check lists the categories of the tables its range reaches.
while IFS='|' read -r range bonus free; do
  # shellcheck disable=SC2086
  expect 0 "$N" check --game 649 3 11 12 14 41 43 $range
  for c in "2/6 + bonus:$bonus" "2/6 free play:$free"; do
    if [ "${c##*:}" = yes ]; then grep -q "^  ${c%:*} " "$WORK/out" || fail "$range does not list ${c%:*}"
    else lacks "  ${c%:*} " "$range"; fi
  done
done <<'CASES'
--to 2004-05-29|no|no
--from 2004-06-02 --to 2013-09-14|yes|no
--from 2013-09-18|yes|yes
--from 2004-05-29 --to 2004-06-02|yes|no
CASES

# Over the whole history each win of 2 of 6 is paid as its date pays it.
expect 0 "$N" check --game 649 3 11 12 14 41 43
awk '/^  [0-9-]+  draw +[0-9]+  / && /\(2 of 6/ { print $1, $4, $5, $6 }' "$WORK/out" >"$WORK/twos"
[ -s "$WORK/twos" ] || fail "the whole history holds no win of 2 of 6"
awk '$1 < "2004-06-02" { print "a 2 of 6 win before 2004-06-02: " $0 }
     $1 < "2013-09-18" && $3 == "free" { print "a free play before 2013-09-18: " $0 }
     $1 >= "2013-09-18" && $2 " " $3 " " $4 != "2/6 + bonus" && $2 " " $3 " " $4 != "2/6 free play" { print "unpaid 2 of 6: " $0 }' \
  "$WORK/twos" >"$WORK/wrong"
[ -s "$WORK/wrong" ] && fail "$(head -3 "$WORK/wrong")"
grep -q ' 2/6 + bonus$' "$WORK/twos" || fail "no 2/6 + bonus win from 2004 on"
grep -q 'free play' "$WORK/twos" || fail "no free play for 2/6 from 2013-09-18 on"

# A Lotto Max ticket holding 50 leaves out the draws before 2019-05-14 and
# their MAXMILLIONS draws, and says so; a ticket of 1..49 is checked on all.
LEFT="  left out: 503 draws, 2009-09-25 (draw 1) to 2019-05-10 (draw 503), of 1..49, where 50 was not in play"
expect 0 "$N" check --game max 3 9 17 25 33 41 50
has "$LEFT" "a ticket holding 50"
grep -q '^MAXMILLIONS draws in the range: [0-9]*, [0-9]* of them left out$' "$WORK/out" ||
  fail "the MAXMILLIONS draws left out are not told: $(grep '^MAXMILLIONS draws' "$WORK/out")"
awk '/^  [0-9-]+  draw / && $1 < "2019-05-14" { print }' "$WORK/out" | grep -q . && fail "a win before 2019-05-14 for 50"
expect 0 "$N" check --game max 3 9 17 25 33 41 49
lacks "left out" "a ticket of 1..49"
awk '/^  [0-9-]+  draw / && $1 < "2019-05-14" { print }' "$WORK/out" | grep -q . || fail "no win before 2019-05-14 for 1..49"
expect 0 "$N" check --game max 3 9 17 25 33 41 50 --json
"$STRICT_JSON" <"$WORK/out" || fail "check --json with draws left out is no strict JSON"
grep -q '"left_out_draws":503,"left_out":\[{"from":"2009-09-25","from_draw":1,"to":"2019-05-10","to_draw":503,"draws":503,"numbers":49,"not_in_play":\[50\]}\]' "$WORK/out" ||
  fail "the JSON does not tell the draws left out: $(head -c 400 "$WORK/out")"
# Before 2019-05-14 alone: every draw left out, nothing expected.
expect 0 "$N" check --game max 3 9 17 25 33 41 50 --to 2019-05-10
has "  left out: 503 draws, 2009-09-25 (draw 1) to 2019-05-10 (draw 503), of 1..49, where 50 was not in play" "--to 2019-05-10"
has "  3/7 free play  0    expected 0.00        chance of 0 or more: 1.00" "--to 2019-05-10"

# The help names each game's ticket and range from the games' table.
expect 0 "$N" check --help
has "  super7  seven numbers of 1..47, without --game" "check --help"
has "  max     seven numbers of 1..50 (1..49 before 2019-05-14)" "check --help"
has "  649     six numbers of 1..49" "check --help"
lacks "Seven distinct numbers 1..47" "check --help"
expect 0 "$N" report --help
tr -s ' \n' ' ' <"$WORK/out" | grep -qF "1..47 for super7, 1..50 (1..49 before 2019-05-14) for max, 1..49 for 649" ||
  fail "report --help does not name each game's range"
lacks "--number 1..47" "report --help"

finish "game eras on the command line: all cases passed"
