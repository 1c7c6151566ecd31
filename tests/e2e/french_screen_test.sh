# With LANG=fr_CA.UTF-8 the window starts in French: the main menu and
# "Analyse des fréquences" on a real X server are the French pictures the
# offscreen tests keep, and the title is French; `render` stays English.
source "$(dirname "$0")/lib.sh"
GOLDEN=$(cd "$(dirname "$0")/../golden" && pwd)
unset LC_ALL LC_MESSAGES
export LANG=fr_CA.UTF-8
start_x
start_app Morvane

expect_picture "$GOLDEN/fr/super7-main-menu.png"
click 124 277               # "Analyse des fréquences"
expect_title "Analyse des fréquences"
expect_picture "$GOLDEN/fr/super7-frequency.png"

# The command line draws the same screen in English, whatever the language.
"$MORVANE" render frequency -o "$WORK/render-fr.png" || fail "render under LANG=fr_CA.UTF-8"
LANG=C "$MORVANE" render frequency -o "$WORK/render-c.png" || fail "render under LANG=C"
cmp -s "$WORK/render-fr.png" "$WORK/render-c.png" || fail "render differs between LANG=fr_CA.UTF-8 and LANG=C"
differ=$(compare -metric AE "$WORK/render-fr.png" "$GOLDEN/fr/super7-frequency.png" null: 2>&1 || true)
[ "$differ" != 0 ] || fail "render drew the French screen"

click 569 415               # "Quitter"
expect_title "Morvane"
click 318 295               # "Quitter", the program
wait_exit || fail "program ended with an error"
echo "French screen end-to-end: ok"
