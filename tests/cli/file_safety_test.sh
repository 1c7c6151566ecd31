# Nothing a command does destroys a backup or the history: each case gives
# its exit status and message, and the history and the old backup are byte
# for byte what they were. No display at all.
source "$(dirname "$0")/lib.sh"

HISTORY=$XDG_DATA_HOME/Morvane/history.sqlite
SMALL=$WORK/small
cleanup_mount() { mountpoint -q "$SMALL" 2>/dev/null && umount "$SMALL"; rm -rf "$WORK"; }
trap cleanup_mount EXIT

# A real history of 798 draws, and an old backup of the built-in one.
"$MORVANE" export "$WORK/old.csv"
{
  echo "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus"
  for ((i = 0; i < 798; i++)); do
    b=$((i % 40 + 1))
    echo "$i,$(date -u -d "1994-06-10 + $((7 * i)) days" +%F),$b,$((b+1)),$((b+2)),$((b+3)),$((b+4)),$((b+5)),$((b+6)),$((b+7))"
  done
} >"$WORK/full.csv"
"$MORVANE" import "$WORK/full.csv" >/dev/null
[ "$(stat -c %a "$HISTORY")" = 600 ] || fail "the history file was created $(stat -c %a "$HISTORY"), not 600"
cp "$HISTORY" "$WORK/history.before"
cp "$WORK/old.csv" "$WORK/old.before"
"$MORVANE" export - >"$WORK/expected.csv"

# check STATUS MESSAGES NAME: the exit status of the last case, its
# messages (";;" between them; on standard error, or on standard output for
# a success), and that the history and the old backup are unchanged.
check() {
  local want=$1 messages=$2 name=$3 message
  if [ "$RC" != "$want" ]; then
    fail "$name: exit $RC, not $want: $(head -3 "$WORK/err")"
  elif [ "$want" != 0 ] && [ -n "$(grep -v '^morvane [a-z]*: ' "$WORK/err")" ]; then
    fail "$name: a message without the command's name: $(head -3 "$WORK/err")"
  fi
  while [ -n "$messages" ]; do
    message=${messages%%;;*}
    [ "$message" = "$messages" ] && messages= || messages=${messages#*;;}
    grep -qF -- "$message" "$WORK/err" "$WORK/out" || fail "$name: no '$message' in: $(head -3 "$WORK/err")"
  done
  cmp -s "$HISTORY" "$WORK/history.before" || fail "$name: the history changed"
  cmp -s "$WORK/old.csv" "$WORK/old.before" || fail "$name: the old backup changed"
}
# run SHELL-COMMAND: runs it with $M for the program; RC, out and err set
run() {
  set +e
  (M=$MORVANE; eval "$1") >"$WORK/out" 2>"$WORK/err" </dev/null
  RC=$?
  set -e
}

# A small file system that a filler leaves full, when one can be mounted.
mkdir -p "$SMALL"
if mount -t tmpfs -o size=64k tmpfs "$SMALL" 2>/dev/null; then
  cp "$WORK/old.csv" "$SMALL/old.csv"
  head -c 100000 /dev/zero >"$SMALL/filler" 2>/dev/null || true
else
  echo "skipped the full tmpfs: it cannot be mounted here; the file size limit stands in for it"
fi

ln -s "$HISTORY" "$WORK/history-link"
ln "$HISTORY" "$WORK/history-hard"
mkdir "$WORK/folder"

while IFS='|' read -r status message name command; do
  [ -z "$name" ] && continue
  if [ "$name" = "onto a backup on a full disk" ] && ! mountpoint -q "$SMALL"; then continue; fi
  run "$command"
  check "$status" "$(eval "printf '%s' \"$message\"")" "$name"
  leftovers=$(find "$WORK" "$WORK/folder" "$SMALL" -maxdepth 1 -name '.*.csv.*' 2>/dev/null)
  [ -z "$leftovers" ] || fail "$name: temporary files left: $leftovers"
done <<'CASES'
1|No space left on device); $SMALL/old.csv is left as it was|onto a backup on a full disk|$M export "$SMALL/old.csv"; status=$?; cmp -s "$SMALL/old.csv" "$WORK/old.before" || exit 9; exit $status
1|writing failed (File too large); $WORK/old.csv is left as it was|onto a backup when the file may not grow|(trap '' XFSZ; ulimit -f 8; $M export "$WORK/old.csv")
1|cannot write to standard output: No space left on device|to standard output on /dev/full|$M export - >/dev/full
1|cannot write to standard output: File too large|to standard output when the file may not grow|(trap '' XFSZ; ulimit -f 8; $M export - >"$WORK/cut.csv")
1|is the saved draw history; nothing was written|onto the history file|$M export "$HISTORY"
1|is the saved draw history; nothing was written|onto a symbolic link to the history|$M export "$WORK/history-link"
1|is the saved draw history; nothing was written|onto a hard link of the history|$M export "$WORK/history-hard"
1|standard output ($HISTORY) is the saved draw history|appended to the history|$M export - >>"$WORK/history-hard"
1|is a file of Morvane's data folder|onto the lock|$M export "$XDG_DATA_HOME/Morvane/morvane.lock"
1|is in Morvane's data folder|into the data folder|$M export "$XDG_DATA_HOME/Morvane/backup.csv"
1|is a folder; name a file to write|onto a folder|$M export "$WORK/folder"
1|(No such file or directory); nothing was written|into a missing folder|$M export "$WORK/missing/backup.csv"
1|$WORK/folder is a folder, not a file; nothing was imported|a folder as input|$M import --check "$WORK/folder"
1|is a named pipe, not a file; nothing was imported|a named pipe as input|mkfifo "$WORK/pipe"; timeout 10 $M import "$WORK/pipe"; status=$?; rm "$WORK/pipe"; exit $status
1|/dev/zero is a device, not a file; nothing was imported|/dev/zero as input|timeout 10 $M import --check /dev/zero
1|/dev/full is a device, not a file; nothing was imported|/dev/full as input|timeout 10 $M import /dev/full
1|is larger than 16 MiB, the most Morvane reads; nothing was imported|a 20 MB file of one line|head -c 20000000 /dev/zero | tr '\0' 7 >"$WORK/one-line.csv"; $M import "$WORK/one-line.csv"
1|line 2: the line is longer than 4096 bytes: this is no results file|a 1 MB line|{ echo 'draw,date,n1,n2,n3,n4,n5,n6,n7,bonus'; head -c 1000000 /dev/zero | tr '\0' 7; } >"$WORK/long.csv"; $M import "$WORK/long.csv"
1|line 3: 1994-06-17 has 'x' for DRAW NUMBER, not a positive whole number|a DRAW NUMBER of "x"|sed '3s/^"LOTTO SUPER 7","2"/"LOTTO SUPER 7","x"/' "$WORK/expected.csv" >"$WORK/x.csv"; $M import "$WORK/x.csv"
0|warning: 1 row gives a DRAW NUMBER other than the draw's position from 1994-06-10 (first on line 5: 9 for draw 4)|a DRAW NUMBER of the wrong position|sed '5s/^"LOTTO SUPER 7","4"/"LOTTO SUPER 7","9"/' "$WORK/expected.csv" >"$WORK/off.csv"; $M import --check "$WORK/off.csv"
1|line 2: 2084-02-04 is after the last draw of Lotto Super 7, 2009-09-18; Lotto Max followed it|a date in 2084|printf 'draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n0,2084-02-04,1,2,3,4,5,6,7,8\n' >"$WORK/2084.csv"; $M import "$WORK/2084.csv"
1|line 2: 1994-06-10 has 0, numbers run 1..47;;line 2: 1994-06-10 has 48, numbers run 1..47|a 0 and a bonus of 48 on one line|printf 'draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n0,1994-06-10,0,2,3,4,5,6,7,48\n' >"$WORK/two.csv"; $M import "$WORK/two.csv"
0|draws replaced: 798 (0 with other numbers)|line ends of CR alone|tr '\n' '\r' <"$WORK/expected.csv" >"$WORK/cr.csv"; $M import --check "$WORK/cr.csv"
1|the file is UTF-16; save it as UTF-8|a UTF-16 file|iconv -f UTF-8 -t UTF-16 "$WORK/expected.csv" >"$WORK/utf16.csv"; $M import "$WORK/utf16.csv"
1|cannot read $WORK/missing.csv: No such file or directory|a missing file|$M import "$WORK/missing.csv"
CASES

# The successful export onto the old backup: replaced whole, private, nothing left beside it.
cp "$WORK/old.csv" "$WORK/replaced.csv"
chmod 644 "$WORK/replaced.csv"
"$MORVANE" export "$WORK/replaced.csv" || fail "export onto an old backup exited $?"
cmp -s "$WORK/replaced.csv" "$WORK/expected.csv" || fail "the replaced backup is not the export"
[ "$(stat -c %a "$WORK/replaced.csv")" = 600 ] || fail "the export is $(stat -c %a "$WORK/replaced.csv"), not 600"

# Another import running, as distinct from the window.
exec 9>"$XDG_DATA_HOME/Morvane/import.lock"
flock -n 9 || fail "could not take the import lock"
run '$M import "$WORK/full.csv"'
exec 9>&-
check 1 "morvane import: another import is running; try again when it is done; nothing was imported" \
  "an import during another"

# A history file that holds no history is said to be what it is, and left alone.
for kind in empty link; do
  export XDG_DATA_HOME=$WORK/data-$kind
  mkdir -p "$XDG_DATA_HOME/Morvane" && chmod 700 "$XDG_DATA_HOME/Morvane"
  file=$XDG_DATA_HOME/Morvane/history.sqlite
  if [ $kind = empty ]; then
    : >"$file"
    message="cannot be used: it is empty (0 bytes)"
  else
    ln -s "$WORK/gone.sqlite" "$file"
    message="cannot be used: it is a symbolic link to $WORK/gone.sqlite, which does not exist"
  fi
  for command in status "import $WORK/full.csv" "export $WORK/$kind.csv"; do
    set +e
    # shellcheck disable=SC2086
    "$MORVANE" $command >"$WORK/out" 2>"$WORK/err"
    RC=$?
    set -e
    [ "$RC" = 1 ] || fail "$command with an $kind history file: exit $RC"
    grep -qF "morvane ${command%% *}: the saved history $file $message" "$WORK/err" ||
      fail "$command with an $kind history file: $(cat "$WORK/err")"
  done
  if [ $kind = empty ]; then [ -f "$file" ] && [ ! -s "$file" ] || fail "the empty history file was changed"
  else [ "$(readlink "$file")" = "$WORK/gone.sqlite" ] && [ ! -e "$WORK/gone.sqlite" ] || fail "the link was changed"; fi
  [ ! -e "$WORK/$kind.csv" ] || fail "export wrote with an $kind history file"
done

finish "file safety: all cases passed"
