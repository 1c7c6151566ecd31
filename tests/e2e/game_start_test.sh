# The real program started with --game max on a made-up whole-life Lotto
# Max history imported from the command line: the title names the game, the
# frequency chart of the newest draw and the calendar on a Tuesday draw after
# 2019-05-14 are what render draws of the same history, the Game menu is
# reached with F10 and the arrow keys and switches to Lotto 6/49, and a
# restart without --game opens on the game chosen last; the settings are
# 0600 in 0700 from the first choice, and tightened by a start.
source "$(dirname "$0")/lib.sh"
OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}

# An unknown game is a usage error, told before any window is tried.
status=0
env -u DISPLAY "$MORVANE" --game euromillions 2>"$WORK/errors" || status=$?
[ "$status" = 2 ] || fail "--game euromillions exited with $status"
grep -q "^morvane: --game takes super7, max, 649, not 'euromillions'" "$WORK/errors" ||
  fail "--game euromillions said: $(cat "$WORK/errors")"

"$OFFICIAL_FILE" max 2026-11-27 >"$WORK/max.csv"
env -u DISPLAY "$MORVANE" import "$WORK/max.csv" >"$WORK/summary" 2>"$WORK/errors" ||
  fail "import exited with $?: $(cat "$WORK/errors")"
grep -q "^history: .* draws, 2009-09-25..2026-11-27" "$WORK/summary" || fail "summary: $(cat "$WORK/summary")"

# The same screens as render draws them, with no display.
render() { env -u DISPLAY "$MORVANE" render --game max "$@" || fail "render $* exited with $?"; }
render chart-date -o "$WORK/chart-date.png"
render frequency-chart -o "$WORK/frequency-chart.png"
render chart-date --date 2019-05-21 -o "$WORK/tuesday.png"
cmp -s "$WORK/chart-date.png" "$WORK/tuesday.png" && fail "the Tuesday's calendar is the newest draw's"

# The picture of the "Frequency Analyses" button, greyed while the game has no draws.
button_face() {
  screenshot
  convert "$SHOT" -crop 229x35+$((ORIGIN_X + 10))+$((ORIGIN_Y + MENU_HEIGHT + 260)) +repage -format '%#' info:
}

start_x
start_app 'Lotto Max' --game max
expect_title "Morvane - Lotto Max"
with_draws=$(button_face)
click 124 277                 # "Frequency Analyses"
expect_title "Frequency Analyzer - Lotto Max"
click 598 416                 # "Exit"
expect_title "Morvane - Lotto Max"

click 204 417                 # "Frequency Chart": the date screen on the newest draw
expect_title "Frequency Chart - Select Date - Lotto Max"
expect_picture "$WORK/chart-date.png"
click 473 340                 # "View Chart": every draw up to November 27, 2026
expect_picture "$WORK/frequency-chart.png"
click 598 416                 # "Exit"
expect_title "Frequency Chart - Select Date - Lotto Max"
xdotool key ctrl+g            # a draw by its date: Tuesday May 21, 2019
for _ in $(seq 50); do
  ASK=$(xdotool search --onlyvisible --name "Go to Draw" 2>/dev/null | head -1 || true)
  [ -n "$ASK" ] && break
  sleep 0.1
done
[ -n "$ASK" ] || fail "Ctrl+G asked for no date"
sleep 0.2; xdotool type --delay 50 2019-05-21; xdotool key Return
expect_picture "$WORK/tuesday.png"
click 473 400                 # "Exit"
expect_title "Morvane - Lotto Max"

# F10 opens the first menu; Right moves to Game, whose first item is
# Lotto Super 7; two Downs reach Lotto 6/49.
xdotool key F10; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Down Down Return
expect_title "Morvane - Lotto 6/49"
sleep 0.5
[ "$(button_face)" != "$with_draws" ] || fail "the analyses of Lotto 6/49, which has no draws, are not greyed"
grep -qx "game=649" "$XDG_CONFIG_HOME/Morvane/Morvane.conf" || fail "settings: $(cat "$XDG_CONFIG_HOME/Morvane/Morvane.conf")"
# The first settings of an empty home are the user's alone.
[ "$(stat -c %a "$XDG_CONFIG_HOME/Morvane" "$XDG_CONFIG_HOME/Morvane/Morvane.conf" | tr '\n' ' ')" = "700 600 " ] ||
  fail "the first settings are $(stat -c '%n %a' "$XDG_CONFIG_HOME/Morvane" "$XDG_CONFIG_HOME/Morvane/Morvane.conf")"
click 319 295                 # "Exit Program"
wait_exit || fail "the program ended with $?"

# Without --game the remembered game opens; --game shows another for its run
# alone. Settings left readable by everyone, as an older version wrote them,
# are the user's alone once the program has started.
chmod 755 "$XDG_CONFIG_HOME/Morvane"
chmod 644 "$XDG_CONFIG_HOME/Morvane/Morvane.conf"
start_app 'Lotto 6/49'
expect_title "Morvane - Lotto 6/49"
[ "$(stat -c %a "$XDG_CONFIG_HOME/Morvane" "$XDG_CONFIG_HOME/Morvane/Morvane.conf" | tr '\n' ' ')" = "700 600 " ] ||
  fail "after a start the settings are $(stat -c '%n %a' "$XDG_CONFIG_HOME/Morvane" "$XDG_CONFIG_HOME/Morvane/Morvane.conf")"
click 319 295
wait_exit || fail "the program ended with $?"
start_app '^Morvane$' --game super7
expect_title "Morvane"
click 319 295
wait_exit || fail "the program ended with $?"
start_app 'Lotto 6/49'
expect_title "Morvane - Lotto 6/49"
echo "game start: ok"
