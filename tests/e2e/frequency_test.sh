# Opens "Frequency Analyses", checks the red frame and a bar on a real
# screenshot, sees a second copy exit at once, and ends with "Exit Program".
source "$(dirname "$0")/lib.sh"
start_x
start_app Morvane

# A second copy exits at once with code 0 and says nothing.
out=$(timeout 10 "$MORVANE" 2>&1) || fail "second copy exited with $?"
[ -z "$out" ] || fail "second copy printed: $out"

click 124 277               # "Frequency Analyses"
expect_title "Frequency Analyzer"
screenshot
expect_pixel 1 200 ff0000 "red frame"
expect_pixel 636 200 ff0000 "red frame"
expect_pixel 157 350 7f007f "bar of number 9"
click 331 415               # "Bonus  Numbers  EXCLUDED"
click 569 415               # "Exit"
expect_title "Morvane"
click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "frequency end-to-end: ok"
