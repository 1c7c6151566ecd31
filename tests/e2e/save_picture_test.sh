# Ctrl+S in the real program under Xvfb: the file dialog takes a name, and
# the file written is the PNG `morvane render` makes of the same screen.
# On the main menu the File menu's Save Picture... saves the window's client
# area; at scale 2 Ctrl+S saves a picture of render's size, not the window's.
source "$(dirname "$0")/lib.sh"

render() { env -u DISPLAY "$MORVANE" render "$@" || fail "render $* exited with $?"; }
render frequency --bonus excluded -o "$WORK/frequency.png"
render frequency -o "$WORK/frequency-included.png"

start_x 1400x1000
start_app Morvane

# Answers the file dialog with the path $1, once it shows, and waits for the file.
save_as() {
  local ask=
  for _ in $(seq 50); do
    ask=$(xdotool search --onlyvisible --name "Save Picture" 2>/dev/null | head -1 || true)
    [ -n "$ask" ] && break
    sleep 0.1
  done
  [ -n "$ask" ] || fail "no file dialog asked where to save"
  sleep 0.3
  xdotool key ctrl+a; xdotool type --delay 20 "$1"; sleep 0.3; xdotool key Return
  for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
  fail "nothing was saved to $1"
}

click 124 277               # "Frequency Analyses"
expect_title "Frequency Analyzer"
click 331 415               # "Bonus  Numbers  EXCLUDED"
xdotool mousemove 1000 700; sleep 0.3   # no button shows the pointer over it
xdotool key ctrl+s
save_as "$WORK/saved-frequency.png"
cmp -s "$WORK/saved-frequency.png" "$WORK/frequency.png" || fail "the saved picture is not the one render makes"
expect_title "Frequency Analyzer"
click 569 415               # "Exit"
expect_title "Morvane"

# F10 opens About; Right three times reaches File, where S is "Save Picture...".
xdotool mousemove 1000 700; sleep 0.3
xdotool key F10; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key s
save_as "$WORK/saved-main.png"
expect_picture "$WORK/saved-main.png"

click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"

# At scale 2 the window is twice the size, and the saved picture is still
# the 640 x 440 one render makes.
QT_SCALE_FACTOR=2 "$MORVANE" >>"$WORK/app.log" 2>&1 &
APP_PID=$!
WINDOW=
for _ in $(seq 100); do
  WINDOW=$(xdotool search --onlyvisible --name '^Morvane$' 2>/dev/null | head -1 || true)
  if [ -n "$WINDOW" ]; then
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    [ "$WIDTH" = 1280 ] && break
  fi
  sleep 0.1
done
[ "${WIDTH:-}" = 1280 ] || fail "no window twice the size at scale 2"
ORIGIN_X=$X ORIGIN_Y=$Y MENU_HEIGHT=$((HEIGHT - 880))
sleep 0.3
click $((124 * 2)) $((277 * 2))   # "Frequency Analyses"
expect_title "Frequency Analyzer"
click $((331 * 2)) $((415 * 2))   # "Bonus  Numbers  EXCLUDED"
xdotool mousemove 1 1; sleep 0.3
xdotool key ctrl+s
save_as "$WORK/saved-scale2.png"
# The screen draws its texts a little differently at scale 2, so the picture
# is not render's byte for byte: it is its size, and nearer to the screen in
# its state than to the same screen with the bonus included.
[ "$(identify -format %wx%h "$WORK/saved-scale2.png")" = 640x440 ] || fail "at scale 2 the saved picture is not 640 x 440"
near=$(compare -metric AE "$WORK/saved-scale2.png" "$WORK/frequency.png" null: 2>&1 || true)
far=$(compare -metric AE "$WORK/saved-scale2.png" "$WORK/frequency-included.png" null: 2>&1 || true)
[ "$near" -lt "$far" ] || fail "at scale 2 the saved picture differs from render's in $near pixels, from the other state's in $far"
click $((569 * 2)) $((415 * 2))   # "Exit"
expect_title "Morvane"
click $((318 * 2)) $((295 * 2))   # "Exit Program"
wait_exit || fail "program ended with an error at scale 2"
echo "save picture end-to-end: ok"
