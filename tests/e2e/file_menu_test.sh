# Results files into the real window under Xvfb: the File menu by keyboard
# (Alt+F, then the item's letter) imports a file typed into the file dialog
# and exports the history as `morvane export` writes it; while the window
# runs, `morvane import FILE` and `morvane FILE` hand the file to it, which
# imports it and shows the summary the command prints; with no window,
# `morvane FILE` starts one on the file's game. The screens then draw what
# `morvane render` draws of the saved history.
source "$(dirname "$0")/lib.sh"
OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}

"$OFFICIAL_FILE" max 2026-11-27 >"$WORK/LOTTOMAX.csv"
"$OFFICIAL_FILE" max 2026-12-04 >"$WORK/max-newer.csv"
"$OFFICIAL_FILE" 649 2026-11-28 >"$WORK/649.csv"
"$OFFICIAL_FILE" 649 2026-12-05 >"$WORK/649-newer.csv"

# What `morvane import` prints of each file, into a data folder of its own
# where no window runs; then the pictures render makes of those histories.
SOLO=$WORK/solo
solo() { env -u DISPLAY XDG_DATA_HOME="$SOLO" XDG_RUNTIME_DIR="$SOLO" "$MORVANE" "$@"; }
mkdir -p "$SOLO" && chmod 700 "$SOLO"
solo_import() { solo import "$WORK/$1.csv" >"$WORK/$1.summary" || fail "import of $1.csv alone exited with $?"; }
solo_import LOTTOMAX
solo_import 649
solo render --game max frequency-chart -o "$WORK/max-chart.png" || fail "render of Lotto Max exited with $?"
solo render --game 649 frequency-chart -o "$WORK/649-chart.png" || fail "render of Lotto 6/49 exited with $?"
solo export --game max "$WORK/max-export.csv" || fail "export of Lotto Max exited with $?"
solo_import max-newer
solo_import 649-newer
solo render --game 649 frequency-chart -o "$WORK/649-newer-chart.png" || fail "render of Lotto 6/49 exited with $?"
cmp -s "$WORK/649-chart.png" "$WORK/649-newer-chart.png" && fail "the newer draws do not change the chart"

# Waits for a window whose whole title is $1; prints its id.
wait_window() {
  local id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { sleep 0.3; echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window '$1' showed"
}
gone() {
  for _ in $(seq 50); do xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "the window '$1' stayed"
}
# Types $2 into the file dialog titled $1 and takes it.
answer_file_dialog() {
  wait_window "$1" >/dev/null
  xdotool key ctrl+a; xdotool type --delay 20 "$2"; sleep 0.3; xdotool key Return
}
# The frequency chart of the newest draw, from the main menu and back, is $1.
expect_chart() {
  click 204 417               # "Frequency Chart": the date screen on the newest draw
  expect_title "Frequency Chart - Select Date - $2"
  click 473 340               # "View Chart"
  expect_picture "$1"
  click 598 416               # "Exit"
  expect_title "Frequency Chart - Select Date - $2"
  click 473 400               # "Exit"
  expect_title "Morvane - $2"
}

start_x
start_app 'Lotto Max' --game max
expect_title "Morvane - Lotto Max"
xdotool windowfocus --sync "$WINDOW"; sleep 0.3

# Alt+F, I: Import results...; the path typed, Enter; Import (the default button).
xdotool key alt+f; sleep 0.4; xdotool key i
answer_file_dialog "Import Results" "$WORK/LOTTOMAX.csv"
wait_window Morvane >/dev/null
screenshot; cp "$SHOT" "${E2E_SHOTS:-$WORK}/file-menu-confirm.png"
xdotool key Return
gone Morvane
expect_chart "$WORK/max-chart.png" "Lotto Max"
screenshot; cp "$SHOT" "${E2E_SHOTS:-$WORK}/file-menu-imported.png"

# Alt+F, H: Export history... writes the bytes `morvane export` writes.
xdotool key alt+f; sleep 0.4; xdotool key h
answer_file_dialog "Export History" "$WORK/window-export.csv"
wait_window "Export History" >/dev/null
xdotool key Return
gone "Export History"
cmp -s "$WORK/window-export.csv" "$WORK/max-export.csv" || fail "the window's export is not morvane export's"
[ "$(stat -c %a "$WORK/window-export.csv")" = 600 ] || fail "the export is $(stat -c %a "$WORK/window-export.csv")"

# The channel is the user's alone.
socket=$(ls "$XDG_RUNTIME_DIR"/morvane-*.socket)
[ "$(stat -c %a "$socket")" = 700 ] || [ "$(stat -c %a "$socket")" = 600 ] || fail "the socket is $(stat -c %a "$socket")"

# morvane import while the window runs: the window imports the file of
# another game, turns to it and shows the summary the command prints.
timeout 60 "$MORVANE" import "$WORK/649.csv" >"$WORK/out" 2>"$WORK/err" || fail "import while running exited with $?: $(cat "$WORK/err")"
cmp -s "$WORK/out" "$WORK/649.summary" || fail "import while running printed: $(cat "$WORK/out")"
[ ! -s "$WORK/err" ] || fail "import while running said: $(cat "$WORK/err")"
wait_window Morvane >/dev/null
expect_title "Morvane - Lotto 6/49"
screenshot; cp "$SHOT" "${E2E_SHOTS:-$WORK}/handed-import-summary.png"
xdotool key Return
gone Morvane
expect_chart "$WORK/649-chart.png" "Lotto 6/49"

# While a screen is open the window refuses, and the command says why.
click 204 417
expect_title "Frequency Chart - Select Date - Lotto 6/49"
status=0
timeout 60 "$MORVANE" import "$WORK/max-newer.csv" >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" = 1 ] || fail "import while a screen is open exited with $status"
grep -q "^morvane import: Nothing was imported: Morvane's window shows a screen" "$WORK/err" || fail "it said: $(cat "$WORK/err")"
[ ! -s "$WORK/out" ] || fail "a refused import printed: $(cat "$WORK/out")"
click 473 400               # "Exit"
expect_title "Morvane - Lotto 6/49"
# The window reads a file by its PRODUCT alone: --game is refused while it runs.
status=0
timeout 60 "$MORVANE" import --game max "$WORK/max-newer.csv" >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" = 1 ] && grep -q "close the window to import with --product or --game" "$WORK/err" ||
  fail "import --game while running: $status, $(cat "$WORK/err")"

# morvane FILE, as a file manager runs it, while the window runs.
(cd "$WORK" && timeout 60 "$MORVANE" max-newer.csv) >"$WORK/out" 2>"$WORK/err" || fail "morvane FILE exited with $?: $(cat "$WORK/err")"
cmp -s "$WORK/out" "$WORK/max-newer.summary" || fail "morvane FILE printed: $(cat "$WORK/out")"
grep -q "^draws added: 2$" "$WORK/out" || fail "morvane FILE added: $(cat "$WORK/out")"
wait_window Morvane >/dev/null
expect_title "Morvane - Lotto Max"
xdotool key Return
gone Morvane
# A file the window refuses: its message after the program's name, exit 1, nothing written.
sed '$ s/"2026-/"2026x/' "$WORK/max-newer.csv" >"$WORK/bad.csv"
cp "$XDG_DATA_HOME/Morvane/history-max.sqlite" "$WORK/before.sqlite"
status=0
timeout 60 "$MORVANE" "$WORK/bad.csv" >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" = 1 ] || fail "morvane FILE of a bad file exited with $status"
grep -q "^morvane: Nothing was imported from bad.csv:" "$WORK/err" || fail "morvane FILE of a bad file said: $(cat "$WORK/err")"
[ ! -s "$WORK/out" ] || fail "a refused file printed: $(cat "$WORK/out")"
wait_window Morvane >/dev/null
xdotool key Return
gone Morvane
cmp -s "$XDG_DATA_HOME/Morvane/history-max.sqlite" "$WORK/before.sqlite" || fail "a refused file changed the history"
click 319 295               # "Exit Program"
wait_exit || fail "the program ended with $?"

# A word that is neither a command nor a file is still an unknown command.
status=0
"$MORVANE" "$WORK/no-such.csv" 2>"$WORK/err" || status=$?
[ "$status" = 2 ] && grep -q "unknown command" "$WORK/err" || fail "a missing file: $status, $(cat "$WORK/err")"

# With no window running, morvane FILE starts one on the file's game and imports it there.
start_app 'Lotto 6/49' "$WORK/649-newer.csv"
expect_title "Morvane - Lotto 6/49"
wait_window Morvane >/dev/null
screenshot; cp "$SHOT" "${E2E_SHOTS:-$WORK}/started-on-file.png"
xdotool key Return
gone Morvane
expect_chart "$WORK/649-newer-chart.png" "Lotto 6/49"
click 319 295
wait_exit || fail "the program ended with $?"
echo "file menu and handed imports: ok"
