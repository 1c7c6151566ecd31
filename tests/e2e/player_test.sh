# The player's window in the real program under a window manager: Alt+G
# opens the main menu's Game menu, the Player menu opens the window by the
# keyboard, it opens within the screen, it can be resized, its view changes
# by Alt+O, and Escape closes it while the main menu stays.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || fail "openbox is not installed"
OB_PID=
trap 'status=$?; [ -n "$OB_PID" ] && kill $OB_PID 2>/dev/null; cleanup $status' EXIT

start_x 1366x768
openbox >/dev/null 2>&1 &
OB_PID=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 0.5
start_app '^Morvane$'

size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Alt+G drops the Game menu over the grey below the menu bar, on the left
# where the Player menu would not reach; Escape closes it.
xdotool windowactivate --sync "$WINDOW"
screenshot
expect_pixel 70 30 c0c0c0 "under the menu bar"
xdotool key alt+g; sleep 0.4
screenshot
[ "$(pixel 70 30)" != c0c0c0 ] || fail "Alt+G opened no menu"
xdotool key Escape; sleep 0.3
screenshot
expect_pixel 70 30 c0c0c0 "the Game menu closed"

# F10 opens About; Right twice goes past Game to Player, its first item (My
# tickets) highlighted; Down past Wheels and Return run "Is it chance?".
xdotool windowactivate --sync "$WINDOW"
xdotool key F10; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Down; sleep 0.2
xdotool key Down; sleep 0.3
xdotool key Return
find_window '^Morvane - Player$' || fail "the Player menu opened no window"
PLAYER=$FOUND
read -r opened_w opened_h < <(size_of "$PLAYER" | tr x ' ')
[ "$opened_w" -le 1366 ] && [ "$opened_h" -le 768 ] || fail "the player's window opened at ${opened_w}x$opened_h, past the screen"

# Resizable: the window manager's size is taken.
xdotool windowsize --sync "$PLAYER" 1000 700 || true
sleep 0.5
[ "$(size_of "$PLAYER")" = 1000x700 ] || fail "the player's window is $(size_of "$PLAYER") after a resize to 1000x700"
import -window "$PLAYER" "$WORK/chance.png"
[ "$(identify -format %w "$WORK/chance.png")" = 1000 ] || fail "the screenshot is not of the resized window"

# Alt+O shows the odds; Escape closes the window and leaves the main menu.
xdotool windowactivate --sync "$PLAYER"
xdotool key alt+o; sleep 0.5
import -window "$PLAYER" "$WORK/odds.png"
differ=$(compare -metric AE "$WORK/chance.png" "$WORK/odds.png" null: 2>&1 || true)
[ "$differ" != 0 ] || fail "Alt+O did not change the view"
xdotool key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Morvane - Player$' >/dev/null 2>&1 || break; sleep 0.1; done
! xdotool search --onlyvisible --name '^Morvane - Player$' >/dev/null 2>&1 || fail "Escape left the player's window open"
kill -0 "$APP_PID" || fail "the program ended"
[ "$(size_of "$WINDOW")" = 640x$((440 + MENU_HEIGHT)) ] || fail "the main menu changed size"
echo "player window: all cases passed"
