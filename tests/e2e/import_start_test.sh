# A results file imported from the command line, with no display, and then
# the real program started on it: the frequency chart of the newest of its
# 798 draws is the picture `morvane render` makes of the imported history.
source "$(dirname "$0")/lib.sh"

# Draws 0..797, 1994-06-10 to 2009-09-18, in the lottery corporations' layout.
results=$WORK/results.csv
{
  echo '"PRODUCT","DRAW NUMBER","SEQUENCE NUMBER","DRAW DATE","NUMBER DRAWN 1","NUMBER DRAWN 2","NUMBER DRAWN 3","NUMBER DRAWN 4","NUMBER DRAWN 5","NUMBER DRAWN 6","NUMBER DRAWN 7","BONUS NUMBER"'
  for i in $(seq 0 797); do
    row="\"LOTTO SUPER 7\",$((i + 1)),0,$(date -u -d "1994-06-10 + $((7 * i)) days" +%F)"
    for k in 0 1 2 3 4 5 6 7; do row+=",$(((i * 5 + k * 6) % 47 + 1))"; done
    echo "$row"
  done
} >"$results"

env -u DISPLAY "$MORVANE" import "$results" >"$WORK/summary" 2>"$WORK/errors" ||
  fail "import exited with $?: $(cat "$WORK/errors")"
grep -q "history: 798 draws, 1994-06-10..2009-09-18" "$WORK/summary" || fail "summary: $(cat "$WORK/summary")"
env -u DISPLAY "$MORVANE" render frequency-chart -o "$WORK/chart.png" || fail "render exited with $?"
# The chart of the built-in history is another picture, so the window's
# matching one shows the imported draws.
mkdir -p "$WORK/empty"
env -u DISPLAY XDG_DATA_HOME="$WORK/empty" "$MORVANE" render frequency-chart -o "$WORK/built-in.png" ||
  fail "render of the built-in history exited with $?"
cmp -s "$WORK/chart.png" "$WORK/built-in.png" && fail "the imported history draws the built-in chart"

start_x
start_app Morvane
click 204 417               # "Frequency Chart": the date screen opens on the newest draw
expect_title "Frequency Chart - Select Date"
click 473 340               # "View Chart"
expect_title "Frequency Chart"
expect_picture "$WORK/chart.png"
click 598 416               # "Exit"
expect_title "Frequency Chart - Select Date"
echo "import then start: ok"
