# Under LANG=fr_CA.UTF-8 the main menu's menus are French, as a screen reader
# reads them over AT-SPI and as the About box's title shows; the Language
# menu's English switches them back at once, and the choice outlives a
# restart in the same French locale, until Français is chosen again.
# The session bus, and the accessibility bus it starts, get a runtime folder
# of their own: in a shared one another test's program would be on that bus.
if [ -z "${MORVANE_OWN_SESSION:-}" ]; then
  MORVANE_OWN_SESSION=$(mktemp -d)
  chmod 700 "$MORVANE_OWN_SESSION"
  export MORVANE_OWN_SESSION XDG_RUNTIME_DIR=$MORVANE_OWN_SESSION
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
trap 'status=$?; rm -rf "$MORVANE_OWN_SESSION"; cleanup $status' EXIT
start_x
unset LC_ALL LC_MESSAGES LANGUAGE
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=fr_CA.UTF-8 2>/dev/null
for _ in $(seq 50); do
  ADDR=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p") && [ -n "$ADDR" ] && break
  sleep 0.1
done
[ -n "$ADDR" ] || fail "no accessibility bus"
# The bus answers a moment after its address is known.
for _ in $(seq 50); do
  gdbus call --address "$ADDR" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.ListNames >/dev/null 2>&1 && break
  sleep 0.1
done

# gdbus writes the names in the locale's characters: C.UTF-8 keeps the accents.
a11y() { LC_ALL=C.UTF-8 gdbus call --address "$ADDR" --dest "$APP" --object-path "$1" "${@:2}"; }
name_of() { a11y "$1" --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name | sed -n "s/^(<['\"]\(.*\)['\"]>,)$/\1/p"; }
role_of() { a11y "$1" --method org.a11y.atspi.Accessible.GetRoleName | sed -n "s/^('\(.*\)',)$/\1/p"; }
children_of() { a11y "$1" --method org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"; }

# The program on the bus, then the names of its menu bar's menus, in order.
find_app() {
  for _ in $(seq 50); do find_app_once && return 0; sleep 0.1; done
  fail "the program is not on the accessibility bus"
}
find_app_once() {
  APP=
  for n in $(gdbus call --address "$ADDR" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
               --method org.freedesktop.DBus.ListNames | grep -o "':1\.[0-9]*'" | tr -d "'"); do
    APP=$n
    [ "$(name_of /org/a11y/atspi/accessible/root 2>/dev/null)" = Morvane ] && return 0
  done
  APP=
  return 1
}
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
