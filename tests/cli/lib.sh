# The setting of every command-line test: the program given as the first
# argument, a private data folder and runtime folder, and no display at all.
set -euo pipefail

MORVANE=${1:?path to morvane}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME=$WORK/data XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Failures are counted, so that a script reports every case that fails.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Ends the script: exit 1 when a case failed, else says `$1`.
finish() {
  [ "$failures" = 0 ] || { echo "$failures failed" >&2; exit 1; }
  echo "$1"
}

# expect STATUS STDIN-FILE ARGS...: the exit status, nothing on standard
# error for a success (but check's one warning that wins fell on the
# built-in stand-ins), a message there and nothing on standard output otherwise.
expect() {
  local want=$1 input=$2
  shift 2
  local got=0
  "$MORVANE" "$@" <"$input" >"$WORK/out" 2>"$WORK/err" || got=$?
  if [ "$got" != "$want" ]; then
    fail "morvane $* exited $got, not $want: $(head -3 "$WORK/err")"
  elif [ "$want" = 0 ] && grep -v ' on stand-in draws, which are not the real results' "$WORK/err" | grep -q .; then
    fail "morvane $* wrote to standard error: $(head -3 "$WORK/err")"
  elif [ "$want" != 0 ] && { [ ! -s "$WORK/err" ] || [ -s "$WORK/out" ]; }; then
    fail "morvane $* did not report its error on standard error alone"
  fi
}
