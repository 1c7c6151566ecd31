# `morvane render` with no display against the real window under Xvfb: for
# three screens the PNG equals a screenshot of the client area in the same
# state, and -o - writes the same bytes as -o FILE.
source "$(dirname "$0")/lib.sh"

render() { env -u DISPLAY "$MORVANE" render "$@" || fail "render $* exited with $?"; }

render frequency --bonus excluded -o "$WORK/frequency.png"
render chart-date --date 1997-02-14 -o "$WORK/chart-date.png"
render regression --number 3 --bonus excluded -o "$WORK/regression.png"
render regression --number 3 --bonus excluded -o - >"$WORK/stdout.png"
cmp -s "$WORK/regression.png" "$WORK/stdout.png" || fail "-o - differs from -o FILE"

start_x
start_app Morvane

click 124 277               # "Frequency Analyses"
expect_title "Frequency Analyzer"
click 331 415               # "Bonus  Numbers  EXCLUDED"
expect_picture "$WORK/frequency.png"
click 569 415               # "Exit"

click 204 417               # "Frequency Chart"
expect_title "Frequency Chart - Select Date"
click 85 330                # "1 Draw Back" twice: draw 140
click 85 330
expect_picture "$WORK/chart-date.png"
click 473 400               # "Exit"

click 144 312               # "Regression Analyses"
expect_title "Regression Analyzer"
click 472 415               # "Number UP" twice: 3
click 472 415
click 236 415               # "Bonus # EXCLUDED"
expect_picture "$WORK/regression.png"
click 578 415               # "Exit"

expect_title "Morvane"
click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "render end-to-end: ok"
