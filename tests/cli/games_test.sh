# Lotto Max and Lotto 6/49 beside Lotto Super 7 on the command line: each
# game's official file imported by its PRODUCT into a history of its own and
# exported as it came, every command acting on the game --game names, and a
# game without draws saying how to bring them in.
source "$(dirname "$0")/lib.sh"

OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
TODAY=$(date +%F)
"$OFFICIAL_FILE" max "$TODAY" >"$WORK/max.csv"
"$OFFICIAL_FILE" 649 "$TODAY" >"$WORK/649.csv"
FOLDER=$XDG_DATA_HOME/Morvane
N=/dev/null
# the first line of standard error, exactly
expect_err() { [ "$(head -1 "$WORK/err")" = "$1" ] || fail "first line of stderr: $(head -1 "$WORK/err"), not: $1"; }
expect_out() { grep -qxF -- "$1" "$WORK/out" || fail "no line '$1' in the output: $(head -5 "$WORK/out")"; }

# Before any import: every game listed, the new ones empty, with how to bring them in.
expect 0 "$N" status
expect_out "Lotto Super 7 (--game super7)"
expect_out "Lotto Max (--game max)"
expect_out "history file: $FOLDER/history-649.sqlite (not written yet: no draws)"
expect_out "to bring in its draws: morvane import FILE, FILE being the official Lotto Max results file"
HOW="the Lotto 6/49 history holds no draws yet; bring them in with morvane import FILE, FILE being the official Lotto 6/49 results file"
for args in "export --game 649" "report frequency --game 649" "check --game 649 1 2 3 4 5 6"; do
  # shellcheck disable=SC2086
  expect 1 "$N" $args
  expect_err "morvane ${args%% *}: $HOW"
done
[ ! -e "$FOLDER/history-649.sqlite" ] || fail "a command on an empty game wrote its history"

# A file of one game named as another: refused in one line naming both.
expect 1 "$N" import --game max "$WORK/649.csv"
expect_err "morvane import: $WORK/649.csv: the file holds Lotto 6/49 results (PRODUCT 649), not Lotto Max results"
[ "$(wc -l <"$WORK/err")" = 2 ] || fail "the refusal took more than one line: $(cat "$WORK/err")"

# PRODUCT picks the game; import, then export, gives back the file's bytes:
# the official layout, text fields quoted, numbers bare, every line ending in CR LF.
for game in max 649; do
  expect 0 "$N" import "$WORK/$game.csv"
  [ -f "$FOLDER/history-$game.sqlite" ] || fail "no history file for $game"
  expect 0 "$N" export --game "$game" "$WORK/$game-out.csv"
  cmp -s "$WORK/$game.csv" "$WORK/$game-out.csv" || fail "the $game export differs from the file imported"
  [ "$(grep -c $'\r$' "$WORK/$game-out.csv")" = "$(wc -l <"$WORK/$game-out.csv")" ] ||
    fail "the $game export has lines that do not end in CR LF"
done
grep -q $'^"LOTTO MAX",1,0,"2009-09-25",\([0-9]\{1,2\},\)\{7\}[0-9]\{1,2\}\r$' "$WORK/max-out.csv" ||
  fail "the first Lotto Max row is not in the official layout: $(sed -n 2p "$WORK/max-out.csv" | od -c | head -3)"
grep -q $'^"649",1,0,"1982-06-12",\([0-9]\{1,2\},\)\{6\}[0-9]\{1,2\}\r$' "$WORK/649-out.csv" ||
  fail "the first 6/49 row is not in the official layout: $(sed -n 2p "$WORK/649-out.csv" | od -c | head -3)"
extras=$(grep -vc '^"LOTTO MAX",[0-9]*,0,' "$WORK/max.csv")
draws=$(($(wc -l <"$WORK/max.csv") - extras))
expect 0 "$N" status --game max
expect_out "history: $draws draws, 2009-09-25..$(tail -1 "$WORK/max.csv" | cut -d'"' -f4)"
expect_out "MAXMILLIONS draws: $((extras - 1))"
expect 0 "$N" import --check "$WORK/max.csv"
expect_out "game: Lotto Max"
expect_out "draws replaced: $draws (0 with other numbers)"
expect_out "MAXMILLIONS draws replaced: $((extras - 1)) (0 with other numbers)"
# Lotto Super 7's history is as it was.
expect 0 "$N" status --game super7
expect_out "history: 143 draws, 1994-06-10..1997-02-28"

# Reports of the game, whose JSON names it; a 6/49 draw has six numbers.
expect 0 "$N" report frequency --game max --json
"$STRICT_JSON" <"$WORK/out" || fail "report --game max --json is no strict JSON"
grep -q '^{"analysis":"frequency","game":"max","bonus":"included","period":"2y","draws":208,' "$WORK/out" ||
  fail "report --game max --json: $(head -c 120 "$WORK/out")"
expect 0 "$N" report patterns --game 649 --csv
[ "$(head -1 "$WORK/out")" = "date,n1,n2,n3,n4,n5,n6,bonus,indicated" ] || fail "patterns CSV header: $(head -1 "$WORK/out")"
[ "$(wc -l <"$WORK/out")" = 209 ] || fail "patterns of 649 lists $(($(wc -l <"$WORK/out") - 1)) draws, not 208"
expect 0 "$N" report regression --game max --number 50
expect 1 "$N" report regression --game 649 --number 50

# A ticket equal to the first 6/49 draw wins its jackpot; one equal to a
# MAXMILLIONS draw wins it, apart from the main draws.
first=$(sed -n 2p "$WORK/649.csv" | tr -d '"' | cut -d, -f5-10 | tr , ' ')
# shellcheck disable=SC2086
expect 0 "$N" check --game 649 $first --to 1982-06-12
grep -q '^  1982-06-12  draw 1  6/6 jackpot  (6 of 6)$' "$WORK/out" || fail "no 6/6 jackpot: $(cat "$WORK/out")"
row=$(grep -m1 '^"LOTTO MAX",[0-9]*,1,' "$WORK/max.csv" | tr -d '"')
date=$(echo "$row" | cut -d, -f4)
# shellcheck disable=SC2086
expect 0 "$N" check --game max $(echo "$row" | cut -d, -f5-11 | tr , ' ') --from "$date" --to "$date" --json
"$STRICT_JSON" <"$WORK/out" || fail "check --game max --json is no strict JSON"
grep -q '"maxmillions":{"draws":[0-9]*,"wins":\[{"draw":[0-9]*,"date":"'"$date"'","sequence":1,"matches":7}' "$WORK/out" ||
  fail "the MAXMILLIONS win is missing: $(head -c 600 "$WORK/out")"
expect 1 "$N" check --game 649 1 2 3 4 5 6 7
expect_err "morvane check: a ticket has six numbers, not 7"

# render draws every game's screens (tests/cli/render_games_test.sh tells more).
expect 0 "$N" render frequency --game max -o "$WORK/f.png"
expect 0 "$N" render frequency --game super7 -o "$WORK/f.png"
for args in "status" "export" "report frequency" "check 1 2 3 4 5 6 7" "import $WORK/max.csv" "render frequency -o $WORK/f.png"; do
  # shellcheck disable=SC2086
  expect 2 "$N" $args --game 7/49
  grep -q -- "--game takes super7, max, 649, not '7/49'" "$WORK/err" || fail "$args --game 7/49: $(cat "$WORK/err")"
done

# The example files of the official layout, imported into a data folder of
# their own and exported: byte for byte the files imported.
EXAMPLES=$(dirname "$0")/../data/official-layout
for example in "$EXAMPLES/LOTTOMAX-example.csv" "$EXAMPLES/649-example.csv"; do
  name=$(basename "$example" .csv)
  XDG_DATA_HOME=$WORK/$name expect 0 "$N" import "$example"
  game=max; [ "$name" = 649-example ] && game=649
  XDG_DATA_HOME=$WORK/$name expect 0 "$N" export --game "$game" "$WORK/$name-out.csv"
  cmp -s "$example" "$WORK/$name-out.csv" || fail "$name: export after import differs: $(cmp "$example" "$WORK/$name-out.csv")"
done

# A game's history file is the data folder's: never written over by an export.
expect 1 "$N" export --game 649 "$FOLDER/history-max.sqlite"
expect_err "morvane export: $FOLDER/history-max.sqlite is the saved draw history of Lotto Max; nothing was written"

finish "games on the command line: all cases passed"
