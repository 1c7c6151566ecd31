# "Update results" in the File menu, by keyboard, under Xvfb, against a
# results server the test starts on 127.0.0.1: Escape in the progress dialog
# of a server that never answers cancels and writes nothing; then the
# official archive is imported and the summary shown in a message, with
# the analyses of the game, which had no draws, no longer greyed behind it.
source "$(dirname "$0")/lib.sh"
OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
ZIP_FILE=${ZIP_FILE:?path to zip_file}
RESULTS_SERVER=${RESULTS_SERVER:?path to results_server}
keep_shot() { [ -z "${E2E_SHOTS:-}" ] || cp "$SHOT" "$E2E_SHOTS/$1.png"; }

"$OFFICIAL_FILE" max 2026-12-18 >"$WORK/LOTTOMAX.csv"
"$ZIP_FILE" "$WORK/LOTTOMAX.zip" LOTTOMAX.csv="$WORK/LOTTOMAX.csv"
"$RESULTS_SERVER" "$WORK/port" /LOTTOMAX.zip="$WORK/LOTTOMAX.zip" /slow.zip=@slow >"$WORK/requests" &
SERVER_PID=$!
trap 'status=$?; kill "$SERVER_PID" 2>/dev/null; cleanup $status' EXIT
for _ in $(seq 100); do [ -s "$WORK/port" ] && break; sleep 0.05; done
SITE=http://127.0.0.1:$(cat "$WORK/port")
settings() {
  mkdir -p "$XDG_CONFIG_HOME/Morvane"
  chmod 700 "$XDG_CONFIG_HOME/Morvane"
  printf '[General]\ngame=max\n\n[resultsAddress]\nmax=%s\n' "$1" >"$XDG_CONFIG_HOME/Morvane/Morvane.conf"
}
# wait_window TITLE: the id of the visible window of that title, once there is one.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window '$1'"
}
button_face() {
  screenshot
  convert "$SHOT" -crop 229x35+$((ORIGIN_X + 10))+$((ORIGIN_Y + MENU_HEIGHT + 260)) +repage -format '%#' info:
}
# A click on the title picture gives the window the keyboard; F10 opens the first menu (About); Right reaches Game, Player, then File, where U is "Update results".
update_by_keys() { click 320 120; xdotool key F10; sleep 0.3; xdotool key Right Right Right; sleep 0.3; xdotool key u; }

start_x
settings "$SITE/slow.zip"
start_app 'Lotto Max'
expect_title "Morvane - Lotto Max"
greyed=$(button_face)

# A server that never answers: the progress dialog, and Escape cancels.
update_by_keys
wait_window "Update results" >/dev/null
for _ in $(seq 50); do grep -q '^/slow.zip$' "$WORK/requests" && break; sleep 0.1; done
grep -q '^/slow.zip$' "$WORK/requests" || fail "the server had no request"
sleep 0.3; screenshot; keep_shot update-progress
xdotool key Escape
for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name '^Update results$' 2>/dev/null)" ] && break; sleep 0.1; done
[ -z "$(xdotool search --onlyvisible --name '^Update results$' 2>/dev/null)" ] || fail "the progress dialog stayed after Escape"
[ ! -e "$XDG_DATA_HOME/Morvane/history-max.sqlite" ] || fail "a cancelled update wrote the history"
click 319 295                 # "Exit Program"
wait_exit || fail "the program ended with $?"

# The official archive: imported, and the summary shown until OK.
settings "$SITE/LOTTOMAX.zip"
start_app 'Lotto Max'
update_by_keys
for _ in $(seq 100); do [ -e "$XDG_DATA_HOME/Morvane/history-max.sqlite" ] && break; sleep 0.1; done
[ -e "$XDG_DATA_HOME/Morvane/history-max.sqlite" ] || fail "the update wrote no history"
MESSAGE=$(wait_window "Update results")
sleep 0.5; screenshot; keep_shot update-summary
eval "$(xdotool getwindowgeometry --shell "$MESSAGE")"
[ "$WIDTH" -gt 300 ] || fail "the summary's message is $WIDTH pixels wide"
# Behind the summary the main menu shows the new draws already.
[ "$(button_face)" != "$greyed" ] || fail "the analyses are still greyed after the update"
xdotool key Return
for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name '^Update results$' 2>/dev/null)" ] && break; sleep 0.1; done
draws=$(grep -c '^"LOTTO MAX",[0-9]*,0,' "$WORK/LOTTOMAX.csv")
env -u DISPLAY "$MORVANE" status --game max >"$WORK/status" 2>&1 || fail "status: $(cat "$WORK/status")"
grep -qx "history: $draws draws, 2009-09-25..2026-12-18" "$WORK/status" || fail "status: $(cat "$WORK/status")"
click 319 295
wait_exit || fail "the program ended with $?"
echo "update menu: ok"
