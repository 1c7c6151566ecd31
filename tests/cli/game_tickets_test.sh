# `morvane tickets` and `wheel --save` for Lotto Max and Lotto 6/49, on the
# made-up official files of both games: each game's tickets in its own
# history file, bad ones refused naming what is wrong, a ticket of several
# lines told each winning line once on the import that brings its draw, a
# MAXMILLIONS draw matched whole told apart, and nothing on a re-import.
source "$(dirname "$0")/lib.sh"

OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
N=/dev/null
DATA=$XDG_DATA_HOME/Morvane
out_has() { grep -qxF -- "$1" "$WORK/out" || fail "no line '$1' in: $(head -c 600 "$WORK/out")"; }
err_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr lacks '$1': $(cat "$WORK/err")"; }
# The numbers of a results row: its regular ones, then the bonus (0 on a MAXMILLIONS row).
regular() { cut -d, -f5-"$((4 + $2))" <<<"$1" | tr , ' '; }
bonus() { cut -d, -f"$((5 + $2))" <<<"$1"; }
# `count` numbers of 1..highest that are none of `taken`.
others() {
  local count=$1 highest=$2 taken=" $3 " n picked=""
  for ((n = 1; n <= highest && count > 0; n++)); do
    [[ $taken == *" $n "* ]] && continue
    picked+="$n " count=$((count - 1))
  done
  echo "${picked% }"
}
# How many numbers two lists share.
shared() { comm -12 <(tr ' ' '\n' <<<"$1" | sort) <(tr ' ' '\n' <<<"$2" | sort) | wc -l; }

# Bad tickets: refused naming what is wrong and, for a wrong count, the game
# that count fits; no file is made.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  expect 1 "$N" tickets add $args
  err_has "$message"
  err_has "nothing was saved"
done <<'CASES'
1 2 3 4 5 50 --game 649 --from 2025-11-05|50 is outside 1..49, the numbers of Lotto 6/49 on 2025-11-05
1 2 3 4 5 6 7 --game 649 --from 2025-11-05|a ticket of Lotto 6/49 has 6 numbers, not 7; seven numbers: for Lotto Max add --game max
1 2 3 4 5 5 --game 649 --from 2025-11-05|5 stands twice; the numbers of a ticket must differ
1 2 3 4 5 6 50 --game max --from 2019-05-10|50 is outside 1..49, the numbers of Lotto Max on 2019-05-10
1 2 3 4 5 6 --game max --from 2025-11-04|a ticket of Lotto Max has 7 numbers, not 6; six numbers: for Lotto 6/49 add --game 649
1 2 3 4 5 6 6 --game max --from 2025-11-04|6 stands twice; the numbers of a ticket must differ
1 2 3 4 5 6 --from 1996-01-05|a ticket of Lotto Super 7 has 7 numbers, not 6; six numbers: for Lotto 6/49 add --game 649
1 2 3 4 5 6 7 8 --game max --from 2025-11-04|a ticket of Lotto Max has 7 numbers, not 8; nothing was saved
1 2 3 4 5 6 7 / 1 2 3 4 5 6 / 8 9 10 11 12 13 14 --game max --from 2025-11-04|line 2: a ticket of Lotto Max has 7 numbers, not 6; six numbers
1 2 3 4 5 6 7 / / 8 9 10 11 12 13 14 --game max --from 2025-11-04|line 2: no numbers; a lone / stands between two lines
1 2 3 4 5 6 7 / --game max --from 2025-11-04|line 2: no numbers
1 2 3 4 5 6 7 / 8 9 10 11 12 13 14 / 7 6 5 4 3 2 1 --game max --from 2025-11-04|line 3 has the same numbers as line 1
1 2 3 4 5 6 / 1 2 3 4 5 50 --game 649 --from 2025-11-05|line 2: 50 is outside 1..49
CASES
[ ! -e "$DATA" ] || fail "a refused ticket made a history file: $(ls "$DATA")"
expect 2 "$N" tickets add 1 2 3 4 5 6 --game keno
err_has "the games are Lotto Super 7, Lotto Max, Lotto 6/49"

for game in max 649; do
  if [ $game = max ]; then k=7 highest=50 title="Lotto Max" file=$DATA/history-max.sqlite; else k=6 highest=49 title="Lotto 6/49" file=$DATA/history-649.sqlite; fi
  "$OFFICIAL_FILE" $game 2025-12-31 >"$WORK/$game.csv"
  # The date D whose draws the test brings: for Lotto Max the last one with a
  # MAXMILLIONS draw that shares at most two numbers with the main draw.
  if [ $game = max ]; then
    D=$(awk -F, '$3 == "0" { split("", m); for (i = 5; i <= 12; i++) m[$i] = 1 }
                 $3 == "1" { s = 0; for (i = 5; i <= 11; i++) s += ($i in m); if (s <= 2) d = $4 } END { print d }' "$WORK/$game.csv")
  else
    D=$(tail -1 "$WORK/$game.csv" | cut -d, -f4)
  fi
  day=${D//\"/}
  awk -F, -v d="$D" '$4 == d { exit } { print }' "$WORK/$game.csv" >"$WORK/before.csv"
  { cat "$WORK/before.csv"; grep -F ",$D," "$WORK/$game.csv"; } >"$WORK/upto.csv"
  main_row=$(grep -F ",$D," "$WORK/$game.csv" | awk -F, '$3 == "0"')
  main=$(regular "$main_row" $k)
  drawn="$main $(bonus "$main_row" $k)"
  loser=$(others $k $highest "$drawn")

  # A first history, then the tickets: one of a single line that wins
  # nothing on D, one of several lines (a line of D's draw; for Lotto Max a
  # line of a MAXMILLIONS draw of D, and one of six of its numbers).
  expect 0 "$N" import "$WORK/before.csv"
  expect 0 "$N" tickets add $loser --game $game --name Single --from "$day" --to "$day"
  out_has "saved ticket 'Single' of $title: $loser, from $day to $day"
  lines="$main / $loser"
  if [ $game = max ]; then
    mm=$(regular "$(grep -F ",$D," "$WORK/$game.csv" | awk -F, '$3 == "1"')" 7)
    [ "$(shared "$mm" "$drawn")" -le 2 ] || fail "the MAXMILLIONS draw chosen shares more than two numbers with the main draw"
    near="$(cut -d' ' -f1-6 <<<"$mm") $(others 1 $highest "$drawn $mm")"
    [ "$(shared "$near" "$drawn")" -le 2 ] || fail "the line of six MAXMILLIONS numbers would win on the main draw"
    lines="$main / $mm / $near"
  fi
  # shellcheck disable=SC2086
  expect 0 "$N" tickets add $lines --game $game --name Family --from "$day" --to "$day" --note "three lines"
  grep -qF "saved ticket 'Family' of $title: " "$WORK/out" || fail "$game: the ticket of several lines was not saved: $(cat "$WORK/out")"
  [ -s "$file" ] || fail "$game: the tickets are not in $file"
  [ ! -e "$DATA/history.sqlite" ] || fail "$game: a ticket of $title made Lotto Super 7's file"
  expect 0 "$N" tickets list --game $game
  grep -q '^  line 2: ' "$WORK/out" || fail "$game: the list does not show the lines: $(cat "$WORK/out")"
  expect 0 "$N" tickets list --game $game --json
  "$STRICT_JSON" <"$WORK/out" || fail "$game: tickets list --json is no strict JSON"

  # The import that brings D tells exactly the winning lines, once.
  expect 0 "$N" import "$WORK/upto.csv"
  grep '^ticket ' "$WORK/out" >"$WORK/wins" || true
  wanted="ticket 'Family' line 1 won $k/$k jackpot on $day"
  [ $game = max ] && wanted+=$'\n'"ticket 'Family' line 2 won a MAXMILLIONS prize on $day"
  cmp -s "$WORK/wins" <(echo "$wanted") || fail "$game: the import told: $(cat "$WORK/wins"), not: $wanted"
  grep -q '^tickets checked' "$WORK/out" && fail "$game: a win is told with the count of tickets checked"
  expect 0 "$N" import "$WORK/upto.csv"
  grep -q '^ticket' "$WORK/out" && fail "$game: the same file again told the tickets: $(grep '^ticket' "$WORK/out")"

  # The record of the ticket: its draw, its win, for Lotto Max the MAXMILLIONS win apart.
  expect 0 "$N" tickets check Family --game $game
  out_has "Checked: 1 draw, $day (draw $(cut -d, -f2 <<<"$main_row")) to $day (draw $(cut -d, -f2 <<<"$main_row"))"
  grep -qE "^  $day  draw [0-9]+  $k/$k jackpot  \($k of $k, line 1\)$" "$WORK/out" || fail "$game: the record lacks the jackpot: $(cat "$WORK/out")"
  if [ $game = max ]; then
    grep -qE "^  $day  draw [0-9]+  MAXMILLIONS 1  \(7 of 7, line 2\)$" "$WORK/out" || fail "the record lacks the MAXMILLIONS win: $(cat "$WORK/out")"
    [ "$(grep -c 'MAXMILLIONS [0-9]*  (7 of 7' "$WORK/out")" = 1 ] || fail "six of seven MAXMILLIONS numbers counted as a win"
  else
    grep -q MAXMILLIONS "$WORK/out" && fail "a record of 6/49 names MAXMILLIONS"
  fi
  expect 0 "$N" tickets check --game $game --json
  "$STRICT_JSON" <"$WORK/out" || fail "$game: tickets check --json is no strict JSON"

  # Exported one row a line under the game's count, imported back as saved already.
  expect 0 "$N" tickets export "$WORK/tickets.csv" --game $game
  header="name,from,to$(seq -s '' -f ',n%g' 1 $k)"
  head -1 "$WORK/tickets.csv" | grep -qxF "$header" || fail "$game: the export's header is not $header"
  [ "$(grep -c '^Family,' "$WORK/tickets.csv")" = "$(($(grep -o / <<<"$lines" | wc -l) + 1))" ] ||
    fail "$game: the export has not one row a line: $(cat "$WORK/tickets.csv")"
  grep -qxF "Family,$day,$day,${main// /,}" "$WORK/tickets.csv" || fail "$game: the first line is not exported as played"
  expect 0 "$N" tickets import "$WORK/tickets.csv" --game $game
  out_has "tickets saved already: 2"
  expect 0 "$N" tickets remove Family --game $game
  expect 0 "$N" tickets remove Single --game $game
  expect 0 "$N" tickets import "$WORK/tickets.csv" --game $game
  out_has "tickets added: 2"
  expect 0 "$N" tickets export - --game $game
  cmp -s "$WORK/out" "$WORK/tickets.csv" || fail "$game: the tickets imported back export otherwise"
  expect 1 "$N" tickets import "$WORK/tickets.csv"
  err_has "line 2: 'Single': "

  # No win among the tickets an import checked: it says how many there were.
  rm "$file"
  expect 0 "$N" import "$WORK/before.csv"
  expect 0 "$N" tickets add $loser --game $game --name Single --from "$day" --to "$day"
  expect 0 "$N" tickets add $loser --game $game --name Before --from 2015-01-01 --to 2015-12-31
  expect 0 "$N" import "$WORK/upto.csv"
  out_has "tickets checked: 1, none won"
  grep -q "^ticket " "$WORK/out" && fail "$game: a ticket that won nothing was told"
  rm "$file"
done

# Wheels for both games, kept as a ticket of their game.
expect 0 "$N" wheel --game 649 --count 9 --guarantee 3 --seconds 0.2 --seed 3 --csv
awk -F, 'NR > 1 && NF != 6 { exit 1 }' "$WORK/out" || fail "a wheel of 6/49 has lines of other than six numbers"
expect 1 "$N" wheel --game 649 --numbers 1,2,3,4,5,6,7 --guarantee 3 --seconds 0.2 --seed 3
err_has "a wheel takes 8 to 30 numbers, not 7"
expect 1 "$N" wheel --game 649 --numbers 1,2,3,4,5,6,7,50 --guarantee 3 --seconds 0.2 --seed 3
err_has "'50' is not a number from 1 to 49"
expect 0 "$N" wheel --game max --numbers 1,2,3,4,5,6,7,50 --guarantee 3 --seconds 0.2 --seed 3 --save Wheel --from 2025-11-04
grep -qF "Saved: ticket 'Wheel' of Lotto Max: 1 2 3 4 5 6 7 50 in " "$WORK/out" || fail "the wheel of Lotto Max was not saved: $(cat "$WORK/out")"
expect 0 "$N" tickets list --game max
grep -q '^Wheel ' "$WORK/out" || fail "the wheel is not among the tickets of Lotto Max"
expect 1 "$N" wheel --game max --count 9 --guarantee 3 --seconds 0.2 --seed 3 --save Wheel --from 2025-11-04
err_has "a ticket named 'Wheel' is saved already for Lotto Max"
expect 0 "$N" tickets list
grep -q Wheel "$WORK/out" && fail "a wheel of Lotto Max is among Lotto Super 7's tickets"
finish "game tickets command line: ok"
