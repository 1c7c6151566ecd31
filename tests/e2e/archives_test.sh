# Opens "Archives and Trend Analyses", steps eight draws ahead, opens the
# trend graph, checks it on a real screenshot, and goes back to the date
# selection as it was and then to the main menu.
source "$(dirname "$0")/lib.sh"
start_x
start_app Morvane

click 473 347               # "Archives and Trend Analyses"
expect_title "Archives - Trend Graph Select Date"
screenshot
expect_pixel 225 140 ff0000 "frame of June 10, 1994 (row 2, Friday)"
click 235 370               # "8 Draws Ahead": Friday August 5, 1994
screenshot
expect_pixel 225 100 ff0000 "frame of August 5 (row 1, Friday)"
expect_pixel 225 140 c0c0c0 "earlier frame erased"

click 473 340               # "View Graph"
expect_title "Trend Graph"
screenshot
expect_pixel 1 200 ff0000 "red frame"
expect_pixel 7 220 ff0000 "start of the trend line"
expect_pixel 400 220 0000ff "zero line"
expect_pixel 200 300 c0c0c0 "background between the grid lines"

click 578 415               # "Exit"
expect_title "Archives - Trend Graph Select Date"
screenshot
expect_pixel 225 100 ff0000 "selection kept"
click 473 400               # "Exit"
expect_title "Morvane"
click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "archives end-to-end: ok"
