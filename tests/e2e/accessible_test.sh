# Reads "Frequency Analyses" as a screen reader does, over AT-SPI on a
# private accessibility bus: one child per number whose name carries the
# count `report frequency` gives, the period, then the three buttons.
# The accessibility bus listens in $XDG_RUNTIME_DIR/at-spi, or in
# ~/.cache/at-spi when that is unset, where the launcher of an earlier run,
# ending, may remove the socket this run's launcher just made: each run
# gets a folder of its own.
if [ -z "${MORVANE_OWN_SESSION:-}" ]; then
  bus_dir=$(mktemp -d)
  chmod 700 "$bus_dir"
  status=0
  XDG_RUNTIME_DIR=$bus_dir MORVANE_OWN_SESSION=1 dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$bus_dir"
  exit "$status"
fi
source "$(dirname "$0")/lib.sh"
start_x
# The session bus starts the accessibility bus when it is first asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
for _ in $(seq 50); do
  ADDR=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p") && [ -n "$ADDR" ] && break
  sleep 0.1
done
[ -n "$ADDR" ] || fail "no accessibility bus"
# The address comes back before the bus listens on it: wait until it answers,
# so that the program finds it when it starts.
for _ in $(seq 50); do
  gdbus call --address "$ADDR" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.ListNames >/dev/null 2>&1 && break
  sleep 0.1
done

start_app Morvane
click 124 277               # "Frequency Analyses"
expect_title "Frequency Analyzer"

a11y() { gdbus call --address "$ADDR" --dest "$APP" --object-path "$1" "${@:2}"; }
name_of() { a11y "$1" --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name | sed -n "s/^(<['\"]\(.*\)['\"]>,)$/\1/p"; }
role_of() { a11y "$1" --method org.a11y.atspi.Accessible.GetRoleName | sed -n "s/^('\(.*\)',)$/\1/p"; }
children_of() { a11y "$1" --method org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"; }

# The program's root on the bus, then the screen: the filler named after it.
on_bus() {
  for n in $(gdbus call --address "$ADDR" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
             --method org.freedesktop.DBus.ListNames | grep -o "':1\.[0-9]*'" | tr -d "'"); do
    APP=$n
    [ "$(name_of /org/a11y/atspi/accessible/root 2>/dev/null)" = Morvane ] && return 0
  done
  APP=
  return 1
}
APP=
for _ in $(seq 50); do on_bus && break; sleep 0.1; done
[ -n "$APP" ] || fail "the program is not on the accessibility bus"
find_screen() {
  local k
  for k in $(children_of "$1"); do
    if [ "$(name_of "$k")" = "Frequency Analyzer" ] && [ "$(role_of "$k")" = filler ] &&
       [ "$(children_of "$k" | wc -l)" -gt 3 ]; then echo "$k"; return 0; fi
    find_screen "$k" && return 0
  done
  return 1
}
# The bridge registers a new window's objects a moment after it is shown:
# look again for a few seconds before giving up.
SCREEN=
for _ in $(seq 50); do
  SCREEN=$(find_screen /org/a11y/atspi/accessible/root) && break
  sleep 0.1
done
[ -n "$SCREEN" ] || fail "no Frequency Analyzer screen in the tree"

read_tree() { local k; for k in $(children_of "$SCREEN"); do echo "$(role_of "$k")|$(name_of "$k")"; done; }
read_tree >"$WORK/read.txt"
"$MORVANE" report frequency | awk 'NF == 2 && $1 ~ /^[0-9]+$/ { print $1 " " $2 }' >"$WORK/counts.txt"
[ "$(wc -l <"$WORK/counts.txt")" = 47 ] || fail "report frequency gave $(wc -l <"$WORK/counts.txt") counts"
grep '^graphic|' "$WORK/read.txt" | sed -n 's/^graphic|\([0-9]*\): drawn \([0-9]*\) times in the past 2 years$/\1 \2/p' \
  >"$WORK/bars.txt"
diff "$WORK/counts.txt" "$WORK/bars.txt" >&2 || fail "the bars read are not the counts"
grep -qx 'label|Past 2 Years - 104 Draws' "$WORK/read.txt" || fail "no period read"
[ "$(tail -n 3 "$WORK/read.txt" | cut -d'|' -f1 | sort -u)" = "push button" ] || fail "the buttons do not come last"
tail -n 1 "$WORK/read.txt" | grep -qx 'push button|Exit' || fail "Exit is not the last button"

click 569 415               # "Exit"
expect_title "Morvane"
click 318 295               # "Exit Program"
wait_exit || fail "program ended with an error"
echo "accessible end-to-end: ok"
