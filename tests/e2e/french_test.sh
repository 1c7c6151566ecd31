# Under LANG=fr_CA.UTF-8 the main menu's menus are French, as a screen reader
# reads them over AT-SPI and as the About box's title shows; the Language
# menu's English switches them back at once, and the choice outlives a
# restart in the same French locale, until Français is chosen again.
source "$(dirname "$0")/a11y.sh"
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=fr_CA.UTF-8 2>/dev/null

# The names of the menu bar's menus, in order.
find_bar() {
  local k
  for k in $(children_of "$1"); do
    if [ "$(role_of "$k")" = "menu bar" ] && [ "$(children_of "$k" | wc -l)" -ge 5 ]; then echo "$k"; return 0; fi
    find_bar "$k" && return 0
  done
  return 1
}
dump() { local k; for k in $(children_of "$1"); do echo "$2$(role_of "$k")|$(name_of "$k")"; dump "$k" "$2  "; done; }
menus() {
  local bar k
  # Not in the tree yet: the program may be on the bus by another name by then.
  bar=$(find_bar /org/a11y/atspi/accessible/root) || { find_app_once || true; return 0; }
  # The separator that right-aligns Help has no name.
  for k in $(children_of "$bar"); do name_of "$k"; done | grep . | paste -sd '|'
}
expect_menus() {
  local got
  for _ in $(seq 60); do got=$(menus); [ "$got" = "$1" ] && return 0; sleep 0.2; done
  dump /org/a11y/atspi/accessible/root "" >&2
  fail "the menus read '$got', expected '$1'"
}
french='À propos|Jeu|Joueur|Fichier|Langue|Aide'
english='About|Game|Player|File|Language|Help'

start_app Morvane
find_app
expect_menus "$french"
# About's only item opens the box, whose title is French too.
click 20 100                # the keyboard goes to the window
xdotool key F10; sleep 0.3
xdotool key Down; sleep 0.3
xdotool key Return
about=
for _ in $(seq 50); do
  about=$(xdotool search --onlyvisible --name 'propos' 2>/dev/null | head -1 || true)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || fail "no French About box"
[ "$(xdotool getwindowname "$about")" = "À propos " ] || fail "the About box is '$(xdotool getwindowname "$about")'"
xdotool key Escape
sleep 0.3

# Langue, then English: the menus are English at once.
click 20 100
xdotool key alt+l
sleep 0.4
xdotool key e
expect_menus "$english"
click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"

# Started again under the same French locale, the choice holds.
start_app Morvane
find_app
expect_menus "$english"
click 20 100
xdotool key alt+l
sleep 0.4
xdotool key f
expect_menus "$french"
click 318 295
wait_exit || fail "program ended with an error"
echo "French end-to-end: ok"
