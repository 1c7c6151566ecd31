# Shared steps of the tests that read the program as a screen reader does,
# over AT-SPI. Sourced first: it starts the test again in a session bus of
# its own, with a runtime folder of its own (in a shared one another test's
# program would be on the accessibility bus), then sources lib.sh, starts the
# X server and finds the accessibility bus the session starts when first asked.
if [ -z "${MORVANE_OWN_SESSION:-}" ]; then
  MORVANE_OWN_SESSION=$(mktemp -d)
  chmod 700 "$MORVANE_OWN_SESSION"
  export MORVANE_OWN_SESSION XDG_RUNTIME_DIR=$MORVANE_OWN_SESSION
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
trap 'status=$?; rm -rf "$MORVANE_OWN_SESSION"; cleanup $status' EXIT
start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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

# APP: the program's name on the bus, the one whose root is named Morvane.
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
find_app() {
  for _ in $(seq 50); do find_app_once && return 0; sleep 0.1; done
  fail "the program is not on the accessibility bus"
}
