# The command line with no display: Qt's own options belong to the window
# and are refused by the commands; the window without a display says so;
# every command's help and messages name it as `morvane COMMAND`.
source "$(dirname "$0")/lib.sh"

# expect STATUS MESSAGE ARGS...: the exit status, and MESSAGE as the first
# line of standard error (or, for a success, no standard error at all).
expect() {
  local want=$1 message=$2
  shift 2
  local got=0
  timeout 20 "$MORVANE" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" || got=$?
  if [ "$got" != "$want" ]; then
    fail "morvane $*: exit $got, not $want: $(head -3 "$WORK/err")"
  elif [ "$want" = 0 ] && grep -v ' on stand-in draws, which are not the real results' "$WORK/err" | grep -q .; then
    fail "morvane $*: wrote to standard error: $(head -3 "$WORK/err")"
  elif [ -n "$message" ] && ! grep -qxF -- "$message" "$WORK/err"; then
    fail "morvane $*: no line '$message' in: $(head -3 "$WORK/err")"
  fi
}

NO_DISPLAY="morvane: no display: Morvane's window needs X11 or Wayland; the commands import, update, export, status, render, report, check, tickets and wheel work without one; see morvane --help"
QT_ONLY="is one of Qt's options, which only the window takes"
results=$WORK/results.csv
"$MORVANE" export "$results"

while IFS='|' read -r status message args; do
  [ -z "$args" ] && [ -z "$message" ] && continue
  message=${message//@NO_DISPLAY@/$NO_DISPLAY}
  message=${message//@QT_ONLY@/$QT_ONLY}
  # shellcheck disable=SC2086
  eval "expect \"$status\" \"\$message\" $args"
done <<'CASES'
2|morvane render: --platform @QT_ONLY@; see morvane render --help|render frequency --platform x -o "$WORK/f.png"
2|morvane render: -platform @QT_ONLY@; see morvane render --help|render frequency -platform offscreen -o "$WORK/f.png"
2|morvane import: -style=Fusion @QT_ONLY@; see morvane import --help|import -style=Fusion "$results"
2|morvane export: -display @QT_ONLY@; see morvane export --help|export -display :0 "$WORK/e.csv"
2|morvane report: --reverse @QT_ONLY@|report frequency --reverse
2|morvane check: -qwindowtitle @QT_ONLY@|check -qwindowtitle x 1 2 3 4 5 6 7
2|@NO_DISPLAY@|
2|@NO_DISPLAY@|-style Fusion
2|@NO_DISPLAY@|-platform xcb
2|morvane: unknown option '--verison'|--verison
2|morvane: unknown option '--bogus'|-platform offscreen --bogus
2|morvane: the option '-platform' needs a value|-platform
2|morvane: unexpected argument 'results.csv'|-reverse results.csv
2|morvane: unknown command 'nonsense'|nonsense
2|morvane: unknown command 'no-such.csv'|no-such.csv
2|@NO_DISPLAY@|"$results"
2|morvane: unexpected argument 'more.csv'|"$results" more.csv
CASES

# An X server that is named but not there is told the same way, after Qt's own word.
DISPLAY=:4242 expect 2 "$NO_DISPLAY"
grep -q "could not connect to display" "$WORK/err" || fail "Qt's reason is not shown: $(cat "$WORK/err")"
# Qt's options still reach the window: offscreen, it runs until it is stopped.
status=0
timeout 3 "$MORVANE" -platform offscreen -style Fusion >/dev/null 2>"$WORK/err" || status=$?
[ "$status" = 124 ] || fail "the window with Qt's options ended with $status: $(head -3 "$WORK/err")"

# Help: the usage line names the command, one wording for -h, --help, no Qt option.
for command in import update export status render report check; do
  expect 0 "" "$command" --help
  head -1 "$WORK/out" | grep -q "^Usage: morvane $command \[options\]" || fail "$command --help: $(head -1 "$WORK/out")"
  grep -qE '^  -h, --help +Shows this help\.$' "$WORK/out" || fail "$command --help has another help line"
  ! grep -qE -- '--help-all|-platform|qmljsdebugger|-style' "$WORK/out" || fail "$command --help shows Qt's options"
  expect 2 "" "$command" --help-all
  expect 2 "" "$command" --bogus
  head -1 "$WORK/err" | grep -q "^morvane $command: Unknown option 'bogus'" ||
    fail "$command --bogus: $(head -1 "$WORK/err")"
done

# No command that does not need the runtime folder warns about it.
unset XDG_RUNTIME_DIR
while read -r args; do
  eval "expect 0 \"\" $args"
done <<CASES
status
render frequency -o "$WORK/f.png"
report frequency
check 1 2 3 4 5 6 7
export "$WORK/e.csv"
import --check "$results"
CASES

finish "command line: all cases passed"
