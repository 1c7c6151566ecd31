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
run 1 tickets check --from 1997-13-01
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

# Names as typed, in a history of their own: accented, combining and wide
# names are kept byte for byte and line up in the list; a format character
# (which turns a name and every line quoting it around, or hides part of it)
# is refused on every way in, named, with the file as it was.
export XDG_DATA_HOME=$WORK/names
HISTORY=$XDG_DATA_HOME/Morvane/history.sqlite
precomposed=$(printf '\xc3\x89T\xc3\x89') combining=$(printf 'E\xcc\x81TE\xcc\x81') wide=$(printf '\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x8d')
for name in "$precomposed" "$combining" "$wide"; do
  run 0 tickets add 1 2 3 4 5 6 7 --name "$name" --from 1997-03-01
  out_has "saved ticket '$name' of Lotto Super 7"
done
run 0 tickets list
printf '%s\n' "tickets of Lotto Super 7:" \
  "name    numbers        plays               note" \
  "$precomposed     1 2 3 4 5 6 7  from 1997-03-01 on" \
  "$combining     1 2 3 4 5 6 7  from 1997-03-01 on" \
  "$wide  1 2 3 4 5 6 7  from 1997-03-01 on" | cmp -s - "$WORK/out" ||
  fail "the list's columns are not lined up by width: $(cat "$WORK/out")"
run 0 tickets list --json
strict "tickets list --json"
for name in "$precomposed" "$combining" "$wide"; do
  out_has "{\"name\":\"$name\","
done
run 0 tickets export "$WORK/names.csv"
printf '%s\n' "name,from,to,n1,n2,n3,n4,n5,n6,n7" "$precomposed,1997-03-01,,1,2,3,4,5,6,7" \
  "$combining,1997-03-01,,1,2,3,4,5,6,7" "$wide,1997-03-01,,1,2,3,4,5,6,7" | cmp -s - "$WORK/names.csv" ||
  fail "the export changed a name: $(cat "$WORK/names.csv")"
cp "$HISTORY" "$WORK/before.sqlite"
while IFS='|' read -r character message; do
  name=$(printf "Fam${character}ily")
  run 1 tickets add 1 2 3 4 5 6 8 --name "$name"
  err_has "$message"
  err_has "nothing was saved"
  { echo "name,from,to,n1,n2,n3,n4,n5,n6,n7"; echo "Fine,1997-03-01,,1,2,3,4,5,6,9"; echo "$name,1997-03-01,,1,2,3,4,5,6,8"; } >"$WORK/format.csv"
  run 1 tickets import "$WORK/format.csv"
  err_has "$WORK/format.csv: line 3: '"
  err_has "$message"
  err_has "nothing was imported"
  grep -qF "$name" "$WORK/err" && fail "the refusal of $message prints the name's hidden character"
  cmp -s "$HISTORY" "$WORK/before.sqlite" || fail "a name holding $message changed the history file"
done <<'CASES'
\xe2\x80\xae|a ticket's name cannot hold U+202E RIGHT-TO-LEFT OVERRIDE, a format character
\xe2\x80\xad|a ticket's name cannot hold U+202D LEFT-TO-RIGHT OVERRIDE, a format character
\xe2\x80\xab|a ticket's name cannot hold U+202B RIGHT-TO-LEFT EMBEDDING, a format character
\xe2\x80\x8f|a ticket's name cannot hold U+200F RIGHT-TO-LEFT MARK, a format character
\xe2\x81\xa7|a ticket's name cannot hold U+2067 RIGHT-TO-LEFT ISOLATE, a format character
\xe2\x80\x8b|a ticket's name cannot hold U+200B ZERO WIDTH SPACE, a format character
\xe2\x80\x8d|a ticket's name cannot hold U+200D ZERO WIDTH JOINER, a format character
\xe2\x81\xa0|a ticket's name cannot hold U+2060 WORD JOINER, a format character
\xef\xbb\xbf|a ticket's name cannot hold U+FEFF ZERO WIDTH NO-BREAK SPACE, a format character
\xc2\xad|a ticket's name cannot hold U+00AD SOFT HYPHEN, a format character
\xf3\xa0\x81\x81|a ticket's name cannot hold U+E0041 TAG LATIN CAPITAL LETTER A, a format character
\xc2\x9b|a ticket's name cannot hold U+009B, a control character
\x1b|a ticket's name must be UTF-8 text without control characters
CASES
run 1 tickets add 1 2 3 4 5 6 8 --name "$(printf 'Fam\xe2\x80\xaeily')"
err_has "tickets add: a ticket's name cannot hold U+202E RIGHT-TO-LEFT OVERRIDE, a format character; nothing was saved"
{ echo "name,from,to,n1,n2,n3,n4,n5,n6,n7"; printf 'Fam\xe2\x80\xaeily,1997-03-01,,1,2,3,4,5,6,8\n'; } >"$WORK/format.csv"
run 1 tickets import "$WORK/format.csv"
err_has "$WORK/format.csv: line 2: 'Fam<U+202E>ily': a ticket's name cannot hold U+202E"

# A win names each ticket as it is stored: the combining form stays combining.
run 0 export "$WORK/results.csv"
{
  cat "$WORK/results.csv"
  echo '"LOTTO SUPER 7","144","0","1997-03-07","1","2","3","4","5","6","7","8"'
} >"$WORK/won.csv"
run 0 import "$WORK/won.csv"
grep '^ticket ' "$WORK/out" >"$WORK/wins" || true
printf "ticket '%s' won 7/7 jackpot on 1997-03-07\n" "$precomposed" "$combining" "$wide" | cmp -s - "$WORK/wins" ||
  fail "the wins name the tickets otherwise: $(cat "$WORK/wins")"
finish "tickets command line: ok"
