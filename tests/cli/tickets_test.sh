# `morvane tickets` as a script runs it: tickets saved, listed, checked,
# exported and imported, bad ones refused with nothing written, and the
# import of results telling each winning ticket once.
source "$(dirname "$0")/lib.sh"

# run STATUS ARGS...: the exit status; a success says nothing on standard
# error, a refusal says why there and prints nothing on standard output.
run() {
  local want=$1 got=0
  shift
  "$MORVANE" "$@" >"$WORK/out" 2>"$WORK/err" || got=$?
  if [ "$got" != "$want" ]; then
    fail "morvane $* exited $got, not $want: $(head -3 "$WORK/err")"
  elif [ "$want" = 0 ] && [ -s "$WORK/err" ]; then
    fail "morvane $* wrote to standard error: $(head -3 "$WORK/err")"
  elif [ "$want" != 0 ] && { [ ! -s "$WORK/err" ] || [ -s "$WORK/out" ]; }; then
    fail "morvane $* did not report its error on standard error alone"
  fi
}
err_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr lacks '$1': $(cat "$WORK/err")"; }
out_has() { grep -qF -- "$1" "$WORK/out" || fail "stdout lacks '$1': $(cat "$WORK/out")"; }
strict() { "$STRICT_JSON" <"$WORK/out" || fail "morvane $* wrote JSON that a strict reader refuses"; }
HISTORY=$XDG_DATA_HOME/Morvane/history.sqlite

# Bad tickets: refused with what is wrong, and no file is made.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  run 1 tickets add $args
  err_has "$message"
  err_has "nothing was saved"
done <<'CASES'
3 9 17 25 33 41 48|48 is outside 1..47, the numbers of Lotto Super 7 on
3 9 17 25 33 41|a ticket of Lotto Super 7 has 7 numbers, not 6
3 9 17 25 33 41 41|41 stands twice; the numbers of a ticket must differ
3 9 17 25 33 41 x7|'x7' is not a whole number
3 9 17 25 33 41 47 --from 1994-06-03|Lotto Super 7 was first drawn on 1994-06-10
3 9 17 25 33 41 47 --from 2026-02-30|the first date '2026-02-30' is not a date as YYYY-MM-DD
3 9 17 25 33 41 47 --from 2009-09-19|a ticket from 2009-09-19 on meets no draw: Lotto Super 7 was drawn from Friday 1994-06-10 to Friday 2009-09-18
3 9 17 25 33 41 47 --from 2009-09-12 --to 2009-09-17|the draws nearest it are Friday 2009-09-11 and Friday 2009-09-18
CASES
[ ! -e "$HISTORY" ] || fail "a refused ticket made the history file"
run 2 tickets add 3 9 17 25 33 41 47 --game "Lotto 7/77"
err_has "there is no game 'Lotto 7/77'; the games are Lotto Super 7"
run 2 tickets
run 2 tickets frobnicate
run 2 tickets remove
run 0 tickets --help
out_has "Actions:"

# Saved, listed, refused twice under one name.
run 0 tickets add 1 2 3 4 5 6 7 --name Family --from 1997-03-01
out_has "saved ticket 'Family' of Lotto Super 7: 1 2 3 4 5 6 7, from 1997-03-01 on"
run 0 tickets add 10 11 12 13 40 41 42 --name Four --from 1997-03-01 --json
strict "tickets add --json"
run 0 tickets add 20 21 22 23 24 25 26 --name Ended --from 1997-03-01 --to 1997-03-14 --note "two weeks"
run 0 tickets add 30 31 32 33 34 35 36 --from 1997-03-01
out_has "saved ticket 'Ticket 1'"
cp "$HISTORY" "$WORK/before.sqlite"
run 1 tickets add 1 2 3 4 5 6 8 --name Family
err_has "a ticket named 'Family' is saved already for Lotto Super 7"
cmp -s "$HISTORY" "$WORK/before.sqlite" || fail "a refused ticket changed the history file"
run 1 tickets add 1 2 3 4 5 6 8 --name Late --from 2010-01-01
err_has "meets no draw: Lotto Super 7 was drawn from Friday 1994-06-10 to Friday 2009-09-18"
cmp -s "$HISTORY" "$WORK/before.sqlite" || fail "a ticket that meets no draw changed the history file"
run 0 tickets list
out_has "Ended     20 21 22 23 24 25 26  from 1997-03-01 to 1997-03-14  two weeks"
run 0 tickets list --json
strict "tickets list --json"

# The built-in draws again with three new ones: each winning ticket is told
# once, on the draws of its span; the same file again tells nothing.
run 0 export "$WORK/results.csv"
{
  cat "$WORK/results.csv"
  echo '"LOTTO SUPER 7","144","0","1997-03-07","1","2","3","4","5","6","7","8"'
  echo '"LOTTO SUPER 7","145","0","1997-03-14","10","11","12","13","14","15","16","17"'
  echo '"LOTTO SUPER 7","146","0","1997-03-21","20","21","22","23","24","25","26","27"'
} >"$WORK/new.csv"
run 0 import "$WORK/new.csv"
grep '^ticket ' "$WORK/out" >"$WORK/wins" || true
printf '%s\n' "ticket 'Family' won 7/7 jackpot on 1997-03-07" "ticket 'Four' won 4/7 on 1997-03-14" |
  cmp -s - "$WORK/wins" || fail "the import told other wins: $(cat "$WORK/wins")"
run 0 import "$WORK/new.csv"
grep -q '^ticket ' "$WORK/out" && fail "a second import of the same file told wins again"

# A stand-in never counts: a ticket of a stand-in's numbers wins nothing on it.
standin=$(sed -n '7p' "$WORK/results.csv" | tr -d '"' | cut -d, -f5-11 | tr , ' ')
# shellcheck disable=SC2086
run 0 tickets add $standin --name StandIn --from 1994-06-10 --to 1994-08-01
run 0 tickets check StandIn
out_has "Stand-ins, not counted: 5:"
out_has "  7/7 jackpot    0"
run 0 tickets check Family --json
strict "tickets check --json"
grep -q '"wins":\[{"draw":144,"date":"1997-03-07","matches":7,"bonus":false,"category":"7/7 jackpot"}\]' "$WORK/out" ||
  fail "the record of Family lacks its jackpot: $(cat "$WORK/out")"
run 0 tickets check --from 1997-03-14
out_has "Checked: 2 draws, 1997-03-14 (draw 145) to 1997-03-21 (draw 146)"
run 2 tickets check --from 1997-13-01
run 1 tickets check Nobody
err_has "no ticket of Lotto Super 7 is named 'Nobody'"

# Export and import: the same tickets again count as saved already; a bad
# line imports nothing and is named.
run 0 tickets export "$WORK/tickets.csv"
head -1 "$WORK/tickets.csv" | grep -qx 'name,from,to,n1,n2,n3,n4,n5,n6,n7' || fail "the export has no header"
run 0 tickets import "$WORK/tickets.csv" --json
strict "tickets import --json"
out_has '"read":5,"added":0,"already_saved":5'
cp "$HISTORY" "$WORK/before.sqlite"
{ cat "$WORK/tickets.csv"; echo 'New,1997-03-01,,1,2,3,4,5,6,7'; echo 'Bad,1997-03-01,,1,2,3,4,5,6,48'; } >"$WORK/bad.csv"
run 1 tickets import "$WORK/bad.csv"
err_has "$WORK/bad.csv: line 8: 'Bad': 48 is outside 1..47"
err_has "nothing was imported"
{ head -1 "$WORK/tickets.csv"; echo 'Family,1997-03-01,,1,2,3,4,5,6,9'; } >"$WORK/other.csv"
run 1 tickets import "$WORK/other.csv"
err_has "line 2: a ticket named 'Family' is saved already for Lotto Super 7 with other numbers or dates"
cmp -s "$HISTORY" "$WORK/before.sqlite" || fail "a refused import changed the history file"
run 1 tickets export "$XDG_DATA_HOME/Morvane/tickets.csv"
run 1 tickets import /dev/zero
err_has "is a device, not a file"

# Removed, and gone from the list and the export.
run 0 tickets remove Ended
out_has "removed ticket 'Ended'"
run 1 tickets remove Ended
run 0 tickets export -
grep -q '^Ended,' "$WORK/out" && fail "a removed ticket is still exported"

# Without --from, a ticket of a game no longer drawn plays it from its first draw.
run 0 tickets add 5 6 7 8 9 10 11 --name Whole
out_has "saved ticket 'Whole' of Lotto Super 7: 5 6 7 8 9 10 11, from 1994-06-10 on"
finish "tickets command line: ok"
