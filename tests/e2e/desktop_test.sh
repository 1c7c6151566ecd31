# The program under a real window manager (openbox) on a 1366 x 768 screen:
# where the window lands, that it moves, that a second start raises it, that
# Alt+F4 ends it, and that at scale 2 it stays within the screen.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || fail "openbox is not installed"
OB_PID=

start_x_with_wm() {
  start_x 1366x768
  openbox >/dev/null 2>&1 &
  OB_PID=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && { sleep 1; kill -0 "$OB_PID" || fail "openbox ended"; return 0; }; sleep 0.1; done
  fail "openbox did not start"
}
trap 'status=$?; [ -n "$OB_PID" ] && kill $OB_PID 2>/dev/null; cleanup $status' EXIT

# Starts the program and waits until the window manager has framed it; sets
# WINDOW, the client's X Y W H and the frame's extents L R T B.
start_framed() {
  "$MORVANE" >>"$WORK/app.log" 2>&1 &
  APP_PID=$!
  for _ in $(seq 100); do
    WINDOW=$(xdotool search --onlyvisible --name '^Morvane$' 2>/dev/null | head -1 || true)
    if [ -n "$WINDOW" ] && xprop -id "$WINDOW" _NET_FRAME_EXTENTS | grep -q =; then
      sleep 0.5
      measure
      return 0
    fi
    sleep 0.1
  done
  for w in $(xdotool search --name "^Morvane$"); do xwininfo -id $w | grep -E "Map State|Width" >&2; xprop -id $w _NET_FRAME_EXTENTS >&2; done; fail "the window did not appear"
}
measure() {
  read -r L R T B < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  X=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print $4}')
  Y=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ {print $4}')
  W=$(xwininfo -id "$WINDOW" | awk '/Width:/ {print $2}')
  H=$(xwininfo -id "$WINDOW" | awk '/Height:/ {print $2}')
}

start_x_with_wm

# The whole window, title bar included, at the top-left corner.
start_framed
[ "$T" -gt 0 ] || fail "no title bar"
[ $((X - L)) -eq 0 ] && [ $((Y - T)) -eq 0 ] || fail "frame at ($((X - L)), $((Y - T))), expected (0, 0)"
[ "$W" -eq 640 ] || fail "window is $W wide"

# It can be moved.
xdotool windowmove "$WINDOW" 200 150
sleep 0.5
measure
[ "$X" -ne "$L" ] || fail "the window did not move"

# A second start shows nothing, ends with 0 and brings the first forward.
xdotool windowminimize "$WINDOW"
sleep 0.5
timeout 10 "$MORVANE" || fail "the second start ended with $?"
for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ] && break; sleep 0.1; done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ] || fail "the running window was not raised"
[ "$(xdotool search --onlyvisible --name '^Morvane$' | wc -l)" -eq 1 ] || fail "the second start showed a window"

# Alt+F4 on the main menu ends the program, as Exit Program does.
xdotool windowactivate --sync "$WINDOW" key alt+F4
wait_exit || fail "the program ended with $?"
APP_PID=

# A stale socket of the killed copy does not stop the next start.
start_framed
kill -9 "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR"/morvane-*.socket >/dev/null || fail "no socket was left to test with"
start_framed

# At scale 2 the window is larger than the screen: it stays within it.
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
QT_SCALE_FACTOR=2 start_framed
[ $((X - L)) -ge 0 ] && [ $((Y - T)) -ge 0 ] || fail "scaled frame starts at ($((X - L)), $((Y - T)))"
[ $((X + W + R)) -le 1366 ] && [ $((Y + H + B)) -le 768 ] || fail "scaled frame ends at ($((X + W + R)), $((Y + H + B)))"
echo PASS
