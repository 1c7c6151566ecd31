# Shared steps of the end-to-end tests: a private X server, the real program,
# clicks in client-area pixels and real screenshots.
set -euo pipefail

MORVANE=${1:?path to morvane}
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK/runtime XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
XVFB_PID= APP_PID=

# On a failure, whatever the way out, the program's and the X server's logs
# are shown before the folder that holds them goes.
cleanup() {
  local status=${1:-$?}
  if [ "$status" != 0 ]; then
    for log in app xvfb; do
      [ -s "$WORK/$log.log" ] && { echo "--- $log.log ---"; cat "$WORK/$log.log"; } >&2
    done
  fi
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A private X server on a display of its own choosing: Xvfb writes the
# number to the descriptor it is given once it accepts connections, so
# runs at the same time never collide. The screen is 1024 x 768 unless a
# size WxH is given. -noreset: by default the server resets whenever its
# last client leaves (xdpyinfo here, each xdotool, a program that ended),
# and a client that connects during that reset is dropped with "could not
# connect to display"; the busier the machine, the longer the reset.
start_x() {
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ "$(wc -l <"$WORK/display")" -ge 1 ]; then
      export DISPLAY=:$(head -n 1 "$WORK/display")
      xdpyinfo >/dev/null 2>&1 && return 0
      fail "X server on $DISPLAY does not answer"
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || fail "no X server started: $(cat "$WORK/xvfb.log")"
    sleep 0.1
  done
  fail "no X server started"
}

# Starts the program, with any arguments after the title, and waits for its
# 640-pixel-wide window. Each start adds to the one log.
start_app() {
  echo "=== morvane started at $(date +%T.%N)" >>"$WORK/app.log"
  "$MORVANE" "${@:2}" >>"$WORK/app.log" 2>&1 &
  APP_PID=$!
  for _ in $(seq 100); do
    WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$WINDOW" ]; then
      eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
      if [ "$WIDTH" = 640 ]; then
        MENU_HEIGHT=$((HEIGHT - 440)); ORIGIN_X=$X; ORIGIN_Y=$Y
        sleep 0.3
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "window '$1' did not appear"
}

# Clicks at client-area coordinates of the screen (below the menu bar).
click() {
  xdotool mousemove $((ORIGIN_X + $1)) $((ORIGIN_Y + MENU_HEIGHT + $2)) click "${3:-1}"
  sleep "${4:-0.4}"
}

# Screenshot of the whole display; then pixel X Y prints the client-area pixel as RRGGBB.
screenshot() { import -window root "$WORK/shot.png"; SHOT=$WORK/shot.png; }
pixel() {
  convert "$SHOT" -format '%[hex:p{'$((ORIGIN_X + $1))','$((ORIGIN_Y + MENU_HEIGHT + $2))'}]' info: | cut -c1-6 | tr A-F a-f
}
# A busy machine may take a moment to draw: look again for up to five seconds.
expect_pixel() {
  local got
  for _ in $(seq 25); do
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.2
    screenshot
  done
  fail "pixel ($1, $2) is $got, expected $3${4:+ ($4)}"
}
# Waits up to ten seconds for a visible window whose name matches; FOUND is its id.
find_window() {
  for _ in $(seq 100); do
    FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$FOUND" ] && return 0
    sleep 0.1
  done
  return 1
}
window_title() { xdotool getwindowname "$WINDOW"; }
expect_title() {
  for _ in $(seq 50); do [ "$(window_title)" = "$1" ] && return 0; sleep 0.1; done
  fail "title is '$(window_title)', expected '$1'"
}
wait_exit() {
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID"; return $?; }; sleep 0.1; done
  fail "the program did not end"
}

# The client area below the menu bar, compared with a rendered PNG; the
# pointer is moved off the window first so that no button shows hover.
expect_picture() {
  xdotool mousemove 1000 700
  local differ
  for _ in $(seq 25); do
    import -window "$WINDOW" -crop 640x440+0+"$MENU_HEIGHT" +repage "$WORK/client.png"
    differ=$(compare -metric AE "$WORK/client.png" "$1" null: 2>&1 || true)
    [ "$differ" = 0 ] && return 0
    sleep 0.2
  done
  fail "$1 differs from the window in $differ pixels"
}
