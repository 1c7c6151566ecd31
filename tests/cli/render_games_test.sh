# render on Lotto Max and Lotto 6/49: every screen of an imported whole-life
# history, dates on the game's own draw days, and a game with no draws yet.
source "$(dirname "$0")/lib.sh"

OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
LAST=2026-11-27
N=/dev/null
SCREENS="frequency regression conjunction overdue chart-date patterns entry-date graph-date skipping random frequency-chart trend entry"
# the whole of standard error
expect_said() { [ "$(cat "$WORK/err")" = "$1" ] || fail "standard error: $(cat "$WORK/err"), not: $1"; }
is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$1 is no PNG"; }

# No draws of 6/49 yet: the random numbers draw, a screen of the draws is refused.
expect 0 "$N" render random --game 649 --seed 4 -o "$WORK/random-empty.png"
is_png "$WORK/random-empty.png"
HOW="the Lotto 6/49 history holds no draws yet; bring them in with morvane import FILE, FILE being the official Lotto 6/49 results file"
for screen in frequency trend chart-date; do
  expect 1 "$N" render "$screen" --game 649 -o "$WORK/$screen-empty.png"
  expect_said "morvane render: $screen needs draws: $HOW"
  [ ! -e "$WORK/$screen-empty.png" ] || fail "render $screen of an empty game wrote a picture"
done

for game in max 649; do
  "$OFFICIAL_FILE" "$game" "$LAST" >"$WORK/$game.csv"
  expect 0 "$N" import "$WORK/$game.csv"
done

# Every screen of each game, and none of them Lotto Super 7's picture.
expect 0 "$N" render --all "$WORK/super7"
for game in max 649; do
  expect 0 "$N" render --all "$WORK/$game" --game "$game" --seed 1
  [ "$(find "$WORK/$game" -type f | wc -l)" = 13 ] || fail "render --all --game $game wrote $(ls "$WORK/$game")"
  for screen in $SCREENS; do
    is_png "$WORK/$game/$screen.png"
  done
  for screen in frequency patterns skipping; do
    ! cmp -s "$WORK/$game/$screen.png" "$WORK/super7/$screen.png" || fail "$game $screen is Lotto Super 7's picture"
  done
done

# Dates are the game's draw days: a Tuesday of Lotto Max from 2019-05-14 on,
# not a Thursday, nor a Tuesday before then.
expect 0 "$N" render chart-date --game max --date 2019-05-14 -o "$WORK/tuesday.png"
expect 0 "$N" render chart-date --game max --date 2019-05-10 -o "$WORK/friday.png"
! cmp -s "$WORK/tuesday.png" "$WORK/friday.png" || fail "two dates gave the same picture"
MAX_DAYS="a draw's date YYYY-MM-DD, Fridays from 2009-09-25 to 2019-05-10, Tuesdays and Fridays from 2019-05-14 to $LAST"
for day in 2019-05-16 2019-05-07; do
  expect 1 "$N" render chart-date --game max --date "$day" -o "$WORK/no.png"
  expect_said "morvane render: --date $day is out of range: $MAX_DAYS
chart-date accepts --date YYYY-MM-DD; see morvane render --help"
done
expect 0 "$N" render trend --game 649 --date 1985-09-11 --number 12 -o "$WORK/wednesday.png"
expect 1 "$N" render regression --game 649 --number 50 -o "$WORK/no.png"
grep -q -- "--number 50 is out of range: numbers run 1..49" "$WORK/err" || fail "649 --number 50: $(cat "$WORK/err")"
# Draw entry works on the newest 104 draws; an older date is refused saying so.
expect 1 "$N" render entry-date --game 649 --date 1985-09-11 -o "$WORK/no.png"
grep -qF -- "--date 1985-09-11 is out of range: the screen shows only the last 104 draws, the ones draw entry can change" "$WORK/err" ||
  fail "649 entry-date 1985-09-11: $(cat "$WORK/err")"
[ ! -e "$WORK/no.png" ] || fail "a refused render wrote a picture"

expect 2 "$N" render frequency --game euro -o "$WORK/no.png"
expect_said "morvane render: --game takes super7, max, 649, not 'euro'; see morvane render --help"

# The chart of a 1..49 date holds 49 numbers, drawn and reported; one that
# reaches 2019-05-14 reports for each number the draws it was in play for.
expect 0 "$N" render frequency-chart --game max --date 2015-06-05 -o "$WORK/chart-49.png"
is_png "$WORK/chart-49.png"
! cmp -s "$WORK/chart-49.png" "$WORK/max/frequency-chart.png" || fail "the 2015 chart is the newest one"
expect 0 "$N" report chart --game max --date 2015-06-05 --csv
[ "$(head -1 "$WORK/out")" = "number,count" ] || fail "2015 chart CSV header: $(head -1 "$WORK/out")"
[ "$(wc -l <"$WORK/out")" = 50 ] || fail "2015 chart CSV has $(wc -l <"$WORK/out") lines, not 49 numbers"
expect 0 "$N" report chart --game max --csv
[ "$(head -1 "$WORK/out")" = "number,count,in_play" ] || fail "newest chart CSV header: $(head -1 "$WORK/out")"
grep -q '^1,[0-9]*,1291$' "$WORK/out" || fail "1 is not in play for all 1,291 draws: $(sed -n 2p "$WORK/out")"
grep -q '^50,[0-9]*,788$' "$WORK/out" || fail "50 is not in play for the 788 draws from 2019-05-14: $(tail -1 "$WORK/out")"

finish "render of every game: all cases passed"
