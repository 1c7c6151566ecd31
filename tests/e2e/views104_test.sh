# Opens the regression, conjunction, overdue and patterns screens from the
# main menu, works one control or click on each and checks real screenshots.
source "$(dirname "$0")/lib.sh"
start_x
start_app Morvane

open_screen() {  # x y title
  click "$1" "$2"
  expect_title "$3"
}
back_to_menu() {  # x of the Exit button
  click "$1" 415
  expect_title "Morvane"
}

# Regression: number 1 is not in the twelfth of the last 104 draws, number 2 is.
open_screen 144 312 "Regression Analyzer"
screenshot
expect_pixel 1 200 ff0000 "red frame"
expect_pixel 76 200 c0c0c0 "no marker of number 1 in draw 12"
click 472 415               # "Number UP"
screenshot
expect_pixel 76 200 7f007f "marker of number 2 in draw 12"
back_to_menu 578

# Conjunction: a click on the bar of 10 makes it the tested number, whose bar is left out.
open_screen 164 347 "Conjunction Analyzer"
screenshot
expect_pixel 169 355 00007f "bar of number 10"
click 169 300
screenshot
expect_pixel 169 355 c0c0c0 "gap where the tested number's bar would stand"
expect_pixel 61 355 00007f "bar of number 1"
back_to_menu 542

# Overdue chart without the bonus: the scale and every bar's foot.
open_screen 184 382 "'OVERDUE' Chart"
click 381 415               # "Bonus  Numbers  EXCLUDED"
screenshot
expect_pixel 37 25 0000ff "tick of 10"
for n in 1 24 47; do expect_pixel $((12 * n + 49)) 355 7f0000 "foot of bar $n"; done
back_to_menu 569

# Patterns: 47 is in the third of the last 104 draws; a click on its row turns the mark yellow.
open_screen 513 277 "Patterns"
screenshot
expect_pixel 1 200 7f00ff "violet frame"
expect_pixel 22 349 7f007f "mark of 47 in draw 3"
click 300 350
screenshot
expect_pixel 22 349 ffff00 "indicated mark of 47 in draw 3"
back_to_menu 542

click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "views of the last 104 draws end-to-end: ok"
