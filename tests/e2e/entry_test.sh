# Enters a new draw with the mouse, saves it, quits, starts again with the
# same data folder and finds the draw in row 104 of the date selection.
source "$(dirname "$0")/lib.sh"
start_x
start_app Morvane

# The numbers panel of the date selection, as pixels.
panel() {
  convert "$SHOT" -crop 310x50+$((ORIGIN_X + 320))+$((ORIGIN_Y + MENU_HEIGHT + 150)) +repage "$WORK/$1.png"
}
# Whether the client-area rectangle X Y W H holds a pixel of colour RRGGBB.
has_colour() {
  convert "$SHOT" -crop $3x$4+$((ORIGIN_X + $1))+$((ORIGIN_Y + MENU_HEIGHT + $2)) +repage \
    -format %c histogram:info: | grep -qi "#$5"
}
# Centre of number n in the entry grid.
number_at() { echo $((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158)); }

click 453 382               # "Enter New or Change Old Data"
expect_title "Enter New or Change Old Data - Select Date"
screenshot; panel before    # row 104: the newest built-in draw
click 235 330               # "1 Draw Ahead": row 105, the next draw
click 473 340               # "Enter/Change Data"
expect_title "Enter New Data"
for n in 4 11 17 25 33 38 45; do click $(number_at $n) 1 0.2; done
click $(number_at 21) 3     # right button: the bonus
screenshot
has_colour 62 114 300 14 0000ff || fail "no blue VALID line"
has_colour 62 114 300 14 ff0000 && fail "the red INVALID line is still shown"
expect_pixel $((41 * 6 + 47)) $((39 * 2 + 156)) ff0000 "red frame of 45"
expect_pixel $((41 * 2 + 47)) $((39 * 6 + 156)) ff00ff "magenta frame of 21"
click 492 107               # "Save New Data and Exit"
expect_title "Enter New or Change Old Data - Select Date"
screenshot; panel saved
[ -s "$XDG_DATA_HOME/Morvane/history.sqlite" ] || fail "no history file in the data folder"
compare -metric AE "$WORK/before.png" "$WORK/saved.png" null: 2>/dev/null && fail "the panel still shows the old newest draw"
click 473 400               # "Exit"
click 319 295               # "Exit Program"
wait_exit || fail "program ended with an error"

start_app Morvane
click 453 382
screenshot; panel again
compare -metric AE "$WORK/saved.png" "$WORK/again.png" null: 2>/dev/null || fail "row 104 after a restart is not the saved draw"
click 473 400
click 319 295
wait_exit || fail "program ended with an error"
echo "entry end-to-end: ok"
