# Ctrl+S in the real program under Xvfb: the file dialog takes a name, and
# the file written is the PNG `morvane render` makes of the same screen.
# On the main menu the File menu's Save Picture... saves the window's client area.
source "$(dirname "$0")/lib.sh"

render() { env -u DISPLAY "$MORVANE" render "$@" || fail "render $* exited with $?"; }
render frequency --bonus excluded -o "$WORK/frequency.png"

start_x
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

# F10 opens About; Right three times reaches File, whose first item saves.
xdotool mousemove 1000 700; sleep 0.3
xdotool key F10; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Right; sleep 0.3
xdotool key Return
save_as "$WORK/saved-main.png"
expect_picture "$WORK/saved-main.png"

click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "save picture end-to-end: ok"
