# Lotto Max's weekly loop in the real program under a window manager: a
# play of three lines saved from the command line on an imported history,
# the newest draw on the main menu, My tickets opened from the Player menu
# on the game shown, the next draw typed on the entry screen and saved, and
# the win told in an information box (its icon blue, no warning's yellow);
# the ticket's record then holds the win.
source "$(dirname "$0")/lib.sh"
OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
command -v openbox >/dev/null || fail "openbox is not installed"
OB_PID=
trap 'status=$?; [ -n "$OB_PID" ] && kill $OB_PID 2>/dev/null; cleanup $status' EXIT

"$OFFICIAL_FILE" max 2026-11-27 >"$WORK/max.csv"
env -u DISPLAY "$MORVANE" import "$WORK/max.csv" >/dev/null 2>"$WORK/errors" || fail "import: $(cat "$WORK/errors")"
env -u DISPLAY "$MORVANE" tickets add 10 11 12 13 14 15 16 / 3 4 24 26 28 32 33 / 3 4 24 26 40 41 42 \
  --game max --from 2026-12-01 --name Family >/dev/null 2>"$WORK/errors" || fail "tickets add: $(cat "$WORK/errors")"

start_x 1024x768
openbox >/dev/null 2>&1 &
OB_PID=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 0.5
start_app 'Lotto Max' --game max
expect_title "Morvane - Lotto Max"
# The window manager's frame moves the window: clicks go by where it is now.
ORIGIN_X=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print $4}')
ORIGIN_Y=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ {print $4}')
xdotool windowactivate --sync "$WINDOW"

# Whether the client-area rectangle X Y W H holds a pixel of colour RRGGBB.
has_colour() {
  convert "$SHOT" -crop $3x$4+$((ORIGIN_X + $1))+$((ORIGIN_Y + MENU_HEIGHT + $2)) +repage \
    -format %c histogram:info: | grep -qi "#$5"
}

# The line under the picture: the newest draw, in black, where Lotto Super 7
# would say nothing.
screenshot
has_colour 0 204 640 24 000000 || fail "the main menu shows no newest draw"
import -window "$WINDOW" "$WORK/main-menu.png"

# Alt+P, Return: My tickets, on Lotto Max.
xdotool key alt+p; sleep 0.4
xdotool key Return
find_window '^My tickets: Lotto Max$' || fail "My tickets did not open on Lotto Max"
xdotool key Escape; sleep 0.4

# The next draw, Tuesday 2026-12-01, typed: line 2 of the play.
click 453 382                 # "Enter New or Change Old Data"
expect_title "Enter New or Change Old Data - Select Date - Lotto Max"
click 235 330                 # "1 Draw Ahead"
click 473 340                 # "Enter/Change Data"
expect_title "Enter New Data - Lotto Max"
xdotool type --delay 40 "3 4 24 26 28 32 33 b45 "
sleep 0.3
click 492 107                 # "Save New Data and Exit"
find_window '^Morvane$' || fail "no message told the win"
BOX=$FOUND
sleep 0.3
import -window "$BOX" "$WORK/box.png"
convert "$WORK/box.png" -crop 64x64+0+0 +repage -format %c histogram:info: >"$WORK/icon"
grep -qi '#0000FF' "$WORK/icon" || fail "the message's icon is not the information's"
grep -qi '#FFFF00' "$WORK/icon" && fail "the message shows a warning's yellow"
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Morvane$' >/dev/null 2>&1 || break; sleep 0.1; done
! xdotool search --onlyvisible --name '^Morvane$' >/dev/null 2>&1 || fail "the message stayed open"
expect_title "Enter New or Change Old Data - Select Date - Lotto Max"
click 473 400                 # "Exit"
click 319 295                 # "Exit Program"
wait_exit || fail "the program ended with an error"

# Told once, and kept: the record holds line 2's jackpot and line 3's 4/7.
env -u DISPLAY "$MORVANE" tickets check Family --game max >"$WORK/record" || fail "tickets check exited with $?"
grep -q '^  2026-12-01  draw 1292  7/7 jackpot  (7 of 7, line 2)$' "$WORK/record" || fail "record: $(cat "$WORK/record")"
grep -q '^  2026-12-01  draw 1292  4/7  (4 of 7, line 3)$' "$WORK/record" || fail "record: $(cat "$WORK/record")"
echo "Lotto Max tickets end-to-end: ok"
