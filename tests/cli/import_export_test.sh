# import, export and status from the command line with no display at all:
# exit codes 0/1/2, messages on standard error, a refused file changes no
# byte of the history, and export -> import -> export gives the same bytes.
source "$(dirname "$0")/lib.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# runs the program; sets RC, OUT and ERR
run() {
  set +e
  "$MORVANE" "$@" >"$WORK/out" 2>"$WORK/err"
  RC=$?
  set -e
  OUT=$(cat "$WORK/out"); ERR=$(cat "$WORK/err")
}
# the exit status; a success says nothing on standard error, a failure says
# why there and prints nothing on standard output
expect_rc() {
  [ "$RC" = "$1" ] || fail "morvane $2: exit $RC, expected $1; stderr: $ERR"
  if [ "$1" = 0 ]; then [ -z "$ERR" ] || fail "morvane $2 wrote to standard error: $ERR"
  else [ -n "$ERR" ] && [ -z "$OUT" ] || fail "morvane $2 did not report its error on standard error alone"; fi
}
expect_err() { grep -qF -- "$1" "$WORK/err" || fail "stderr lacks '$1': $ERR"; }
expect_out() { grep -qF -- "$1" "$WORK/out" || fail "stdout lacks '$1': $OUT"; }

# draws 0..N-1 in the built-in layout; draw i holds b..b+6 and bonus b+7, b = i mod 40 + 1
results_file() {
  echo "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus"
  for ((i = 0; i < $1; i++)); do
    b=$((i % 40 + 1))
    echo "$i,$(date -u -d "1994-06-10 + $((7 * i)) days" +%F),$b,$((b+1)),$((b+2)),$((b+3)),$((b+4)),$((b+5)),$((b+6)),$((b+7))"
  done
}
results_file 798 >"$WORK/full.csv"
HISTORY=$XDG_DATA_HOME/Morvane/history.sqlite

run status
expect_rc 0 status
expect_out "history file: $HISTORY (not written yet"
expect_out "stand-ins in use: 135: 1994-07-01..1995-03-03 (36 draws)"

run import --check "$WORK/full.csv"
expect_rc 0 "import --check"
expect_out "history: 798 draws, 1994-06-10..2009-09-18"
expect_out "checked only: nothing was written"
[ ! -e "$HISTORY" ] || fail "import --check wrote the history"

run import "$WORK/full.csv"
expect_rc 0 import
expect_out "draws added: 655"
run status
expect_out "history: 798 draws, 1994-06-10..2009-09-18"

# A file wrong only in its last row imports nothing.
cp "$HISTORY" "$WORK/before.sqlite"
{ head -n 798 "$WORK/full.csv"; echo "797,2009-09-18,1,2,3,4,5,6,7,48"; } >"$WORK/bad.csv"
run import "$WORK/bad.csv"
expect_rc 1 "import of a bad file"
expect_err "$WORK/bad.csv: line 799: 2009-09-18 has 48, numbers run 1..47"
expect_err "nothing was imported"
cmp -s "$HISTORY" "$WORK/before.sqlite" || fail "a refused import changed the history file"

# Two products: refused and listed, then one picked.
{
  echo '"PRODUCT","DRAW NUMBER","SEQUENCE NUMBER","DRAW DATE","NUMBER DRAWN 1","NUMBER DRAWN 2","NUMBER DRAWN 3","NUMBER DRAWN 4","NUMBER DRAWN 5","NUMBER DRAWN 6","NUMBER DRAWN 7","BONUS NUMBER"'
  echo '"LOTTO SUPER 7","1","0","1994-06-10","12","16","34","38","41","45","46","36"'
  echo '"LOTTO 6/49","1","0","1994-06-10","1","2","3","4","5","6","7","8"'
} >"$WORK/two.csv"
run import --check "$WORK/two.csv"
expect_rc 1 "import of two products"
expect_err "2 products: LOTTO SUPER 7, LOTTO 6/49"
expect_err "--product NAME"
run import --check --product "LOTTO SUPER 7" "$WORK/two.csv"
expect_rc 0 "import --product"
expect_out "rows skipped: 1"

# While the window runs (it holds the lock), an import is refused.
mkdir -p "$XDG_DATA_HOME/Morvane" && chmod 700 "$XDG_DATA_HOME/Morvane"
exec 9>"$XDG_DATA_HOME/Morvane/morvane.lock"
flock -n 9 || fail "could not take the lock"
run import "$WORK/full.csv"
exec 9>&-
expect_rc 1 "import while running"
expect_err "Morvane is running"

# Round trip: export, import into a fresh data folder, export again.
run export "$WORK/one.csv"
expect_rc 0 export
export XDG_DATA_HOME=$WORK/fresh
run import "$WORK/one.csv"
expect_rc 0 "import of an export"
run export -
expect_rc 0 "export -"
cmp -s "$WORK/out" "$WORK/one.csv" || fail "export, import, export changed the bytes"

# Usage errors.
for args in "import" "import a b" "import --bogus x" "export a b" "status extra" "nonsense"; do
  run $args
  expect_rc 2 "$args"
done
run import "$WORK/missing.csv"
expect_rc 1 "import of a missing file"
expect_err "cannot read $WORK/missing.csv"
echo "import command line end-to-end: ok"
