# The real program refusing to start on a data folder or lock it cannot
# trust: started from the desktop nobody reads standard error, so a message
# box says it too, and the program ends with 1 once it is closed. A mistyped
# option is refused with a display as without one.
source "$(dirname "$0")/lib.sh"

start_x

# Waits for a visible window named Morvane other than the 640-pixel main window.
wait_message_box() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Morvane$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" != 640 ] && { BOX=$id; return 0; }
    done
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended without a message box: $(cat "$WORK/app.log")"
    sleep 0.1
  done
  fail "no message box appeared: $(cat "$WORK/app.log")"
}

while IFS='|' read -r name prepare message; do
  export XDG_DATA_HOME=$WORK/$name
  mkdir -p "$XDG_DATA_HOME" "$WORK/real-$name"
  chmod 700 "$WORK/real-$name"
  eval "$prepare"
  "$MORVANE" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  wait_message_box
  xdotool windowfocus "$BOX" 2>/dev/null || true
  xdotool key Return
  status=0
  wait_exit || status=$?
  APP_PID=
  [ "$status" = 1 ] || fail "$name: exit $status, not 1"
  grep -qxF "morvane: $(eval "printf '%s' \"$message\""); the program does not start." "$WORK/app.log" ||
    fail "$name: $(cat "$WORK/app.log")"
done <<'CASES'
link|ln -s "$WORK/real-link" "$XDG_DATA_HOME/Morvane"|$XDG_DATA_HOME/Morvane is a symbolic link; Morvane does not follow links for its data folder
lock|mkdir -m 700 "$XDG_DATA_HOME/Morvane"; ln -s "$WORK/real-lock/x" "$XDG_DATA_HOME/Morvane/morvane.lock"|$XDG_DATA_HOME/Morvane: morvane.lock is a symbolic link; Morvane does not follow links in its data folder
open|mkdir -m 777 "$XDG_DATA_HOME/Morvane"|$XDG_DATA_HOME/Morvane can be written by other users
CASES

status=0
"$MORVANE" --bogus >"$WORK/app.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "--bogus with a display: exit $status, not 2"
grep -qxF "morvane: unknown option '--bogus'" "$WORK/app.log" || fail "--bogus: $(cat "$WORK/app.log")"
echo "start refusals end-to-end: ok"
