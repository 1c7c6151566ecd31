# Reads "Frequency Analyses" as a screen reader does, over AT-SPI on a
# private accessibility bus: one child per number whose name carries the
# count `report frequency` gives, the period, then the three buttons.
source "$(dirname "$0")/a11y.sh"

start_app Morvane
click 124 277               # "Frequency Analyses"
expect_title "Frequency Analyzer"

# The program's root on the bus, then the screen: the filler named after it.
find_app
find_screen() {
  local k
  for k in $(children_of "$1"); do
    if [ "$(name_of "$k")" = "Frequency Analyzer" ] && [ "$(role_of "$k")" = filler ] &&
       [ "$(children_of "$k" | wc -l)" -gt 3 ]; then echo "$k"; return 0; fi
    find_screen "$k" && return 0
  done
  return 1
}
# The bridge registers a new window's objects a moment after it is shown:
# look again for a few seconds before giving up.
SCREEN=
for _ in $(seq 50); do
  SCREEN=$(find_screen /org/a11y/atspi/accessible/root) && break
  sleep 0.1
done
[ -n "$SCREEN" ] || fail "no Frequency Analyzer screen in the tree"

read_tree() { local k; for k in $(children_of "$SCREEN"); do echo "$(role_of "$k")|$(name_of "$k")"; done; }
read_tree >"$WORK/read.txt"
"$MORVANE" report frequency | awk 'NF == 2 && $1 ~ /^[0-9]+$/ { print $1 " " $2 }' >"$WORK/counts.txt"
[ "$(wc -l <"$WORK/counts.txt")" = 47 ] || fail "report frequency gave $(wc -l <"$WORK/counts.txt") counts"
grep '^graphic|' "$WORK/read.txt" | sed -n 's/^graphic|\([0-9]*\): drawn \([0-9]*\) times in the past 2 years$/\1 \2/p' \
  >"$WORK/bars.txt"
diff "$WORK/counts.txt" "$WORK/bars.txt" >&2 || fail "the bars read are not the counts"
grep -qx 'label|Past 2 Years - 104 Draws' "$WORK/read.txt" || fail "no period read"
[ "$(tail -n 3 "$WORK/read.txt" | cut -d'|' -f1 | sort -u)" = "push button" ] || fail "the buttons do not come last"
tail -n 1 "$WORK/read.txt" | grep -qx 'push button|Exit' || fail "Exit is not the last button"

click 569 415               # "Exit"
expect_title "Morvane"
click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "accessible end-to-end: ok"
