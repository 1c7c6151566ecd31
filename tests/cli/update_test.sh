# `update` against a server the test starts on 127.0.0.1: the official
# archive imported and told in one line, a newer one bringing its new draws,
# the same one bringing none; and every failure (a missing file, a server too
# slow, a cut or wrong archive, a file of the other game or older than the
# history, an address refused, a connection refused) told in its own words,
# exit 1, and the data folder byte for byte as it was.
source "$(dirname "$0")/lib.sh"

OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
ZIP_FILE=${ZIP_FILE:?path to zip_file}
RESULTS_SERVER=${RESULTS_SERVER:?path to results_server}
export XDG_CONFIG_HOME=$WORK/config
FOLDER=$XDG_DATA_HOME/Morvane
N=/dev/null
expect_err() { [ "$(head -1 "$WORK/err")" = "$1" ] || fail "first line of stderr: $(head -1 "$WORK/err"), not: $1"; }
expect_out() { [ "$(cat "$WORK/out")" = "$1" ] || fail "output: $(cat "$WORK/out"), not: $1"; }

# archive NAME GAME LAST-DAY: NAME.zip holding the game's official file to LAST-DAY.
archive() {
  local entry=LOTTOMAX.csv
  [ "$2" = 649 ] && entry=649.csv
  "$OFFICIAL_FILE" "$2" "$3" >"$WORK/$1.csv"
  "$ZIP_FILE" "$WORK/$1.zip" "$entry=$WORK/$1.csv"
}
archive max1218 max 2026-12-18
archive max1225 max 2026-12-25
archive max0630 max 2026-06-30
archive six 649 2026-12-26
archive seven super7 2009-09-18

# start_server [--tls CERT KEY] PORT-FILE ROUTE=ANSWER...: a results_server, its pid last in
# $servers, the paths it was asked for in PORT-FILE.requests.
servers=()
start_server() {
  local port=$1
  [ "$1" = --tls ] && port=$4
  "$RESULTS_SERVER" "$@" >"$port.requests" &
  servers+=($!)
  for _ in $(seq 100); do [ -s "$port" ] && return; sleep 0.05; done
  fail "results_server did not start"
  exit 1
}
trap 'kill "${servers[@]}" 2>/dev/null; rm -rf "$WORK"' EXIT
start_server "$WORK/port" /LOTTOMAX.zip="$WORK/max1218.zip" /newer/LOTTOMAX.zip="$WORK/max1225.zip" \
  /older/LOTTOMAX.zip="$WORK/max0630.zip" /649.zip="$WORK/six.zip" /plain/LOTTOMAX.zip="$WORK/max1225.csv" \
  /cut/LOTTOMAX.zip=@cut:"$WORK/max1225.zip" /slow/LOTTOMAX.zip=@slow /super7.zip="$WORK/seven.zip" \
  /away/LOTTOMAX.zip=@redirect:http://192.0.2.1/LOTTOMAX.zip
SITE=http://127.0.0.1:$(cat "$WORK/port")

main_rows() { grep -c '^"[^"]*",[0-9]*,0,' "$1"; }
extra_rows() { grep -vc '^"[^"]*",[0-9]*,0,' "$1"; }  # the header too
draws=$(main_rows "$WORK/max1218.csv")
extras=$(($(extra_rows "$WORK/max1218.csv") - 1))

# The first update of an empty history brings every draw, as import would.
expect 0 "$N" update --game max --url "$SITE/LOTTOMAX.zip"
expect_out "Lotto Max: $draws new draws and $extras MAXMILLIONS draws, to Friday 2026-12-18"
expect 0 "$N" export --game max "$WORK/exported.csv"
cmp -s "$WORK/exported.csv" "$WORK/max1218.csv" || fail "the history updated is not the archive's file"

# A newer file brings the draws of Tuesday and Friday; the same again, none.
new_extras=$(($(extra_rows "$WORK/max1225.csv") - $(extra_rows "$WORK/max1218.csv")))
with_extras=""
[ "$new_extras" = 0 ] || with_extras=" and $new_extras MAXMILLIONS draw$([ "$new_extras" = 1 ] || echo s)"
expect 0 "$N" update --game max --url "$SITE/newer/LOTTOMAX.zip"
expect_out "Lotto Max: 2 new draws$with_extras, to Friday 2026-12-25"
expect 0 "$N" update --game max --url "$SITE/newer/LOTTOMAX.zip"
expect_out "Lotto Max: no new draws; the newest is of Friday 2026-12-25"
# A redirect to this machine is followed, each one checked as the address was.
start_server "$WORK/moved-port" /moved.zip=@redirect:"$SITE/newer/LOTTOMAX.zip"
expect 0 "$N" update --game max --url "http://127.0.0.1:$(cat "$WORK/moved-port")/moved.zip"
expect_out "Lotto Max: no new draws; the newest is of Friday 2026-12-25"

# Each failure: its own first line, then that nothing was updated; nothing written.
cp -a "$FOLDER" "$WORK/before"
start_server "$WORK/gone-port"
GONE=http://127.0.0.1:$(cat "$WORK/gone-port")
kill "${servers[-1]}"
wait "${servers[-1]}" 2>/dev/null || true
export MORVANE_DOWNLOAD_TIMEOUT_MS=400
while IFS='|' read -r game address message; do
  started=$(date +%s%N)
  expect 1 "$N" update --game "$game" --url "$address"
  elapsed=$((($(date +%s%N) - started) / 1000000))
  expect_err "morvane update: $message"
  [ "$(tail -1 "$WORK/err")" = "morvane update: nothing was updated" ] || fail "$address: $(tail -1 "$WORK/err")"
  [ "$elapsed" -lt 10000 ] || fail "$address took $elapsed ms"
  diff -r "$WORK/before" "$FOLDER" >/dev/null || fail "$address changed the data folder"
done <<CASES
max|$SITE/missing/LOTTOMAX.zip|Lotto Max: $SITE/missing/LOTTOMAX.zip: the server has no such file (HTTP 404 Not Found)
max|$SITE/slow/LOTTOMAX.zip|Lotto Max: $SITE/slow/LOTTOMAX.zip did not send the file within 400 ms
max|$SITE/cut/LOTTOMAX.zip|Lotto Max: 127.0.0.1 closed the connection before the file was whole
max|$SITE/plain/LOTTOMAX.zip|Lotto Max: $SITE/plain/LOTTOMAX.zip is not a ZIP archive
max|$SITE/649.zip|Lotto Max: $SITE/649.zip: the file holds Lotto 6/49 results (PRODUCT 649), not Lotto Max results
max|$SITE/older/LOTTOMAX.zip|Lotto Max: $SITE/older/LOTTOMAX.zip: the file ends on Tuesday 2026-06-30, before the newest draw of the history, of Friday 2026-12-25: it is not the game's results of now
max|http://192.0.2.1/LOTTOMAX.zip|Lotto Max: http://192.0.2.1/LOTTOMAX.zip: plain http:// is for this machine alone; use https://
max|http://lottery.example/LOTTOMAX.zip|Lotto Max: http://lottery.example/LOTTOMAX.zip: plain http:// is for this machine alone; use https://
max|$SITE/away/LOTTOMAX.zip|Lotto Max: $SITE/away/LOTTOMAX.zip leads to http://192.0.2.1/LOTTOMAX.zip: plain http:// is for this machine alone; use https://
max||Lotto Max: '' is no address to download from
max|ftp://127.0.0.1/LOTTOMAX.zip|Lotto Max: ftp://127.0.0.1/LOTTOMAX.zip: only https:// addresses are downloaded from
max|$GONE/LOTTOMAX.zip|Lotto Max: 127.0.0.1 refused the connection
649|$SITE/LOTTOMAX.zip|Lotto 6/49: $SITE/LOTTOMAX.zip: the file holds Lotto Max results (PRODUCT LOTTO MAX), not Lotto 6/49 results
CASES
unset MORVANE_DOWNLOAD_TIMEOUT_MS

# While the window runs (it holds the lock), an update that would write is refused, after the download.
exec 9>"$FOLDER/morvane.lock"
flock -n 9 || fail "could not take the lock"
expect 1 "$N" update --game 649 --url "$SITE/649.zip"
exec 9>&-
expect_err "morvane update: Morvane is running; close its window and update again; nothing was updated"
diff -r "$WORK/before" "$FOLDER" >/dev/null || fail "an update while the window runs changed the data folder"
grep -q '^/missing/LOTTOMAX.zip$' "$WORK/port.requests" || fail "the server saw no request: $(cat "$WORK/port.requests")"
grep -q '^/moved.zip$' "$WORK/moved-port.requests" || fail "the redirect was not asked for"

# HTTPS trusts the system's certificates alone: a server of a certificate of its own is refused.
openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 2 \
  -keyout "$WORK/key.pem" -out "$WORK/cert.pem" 2>/dev/null
start_server --tls "$WORK/cert.pem" "$WORK/key.pem" "$WORK/tls-port" /LOTTOMAX.zip="$WORK/max1225.zip"
expect 1 "$N" update --game max --url "https://127.0.0.1:$(cat "$WORK/tls-port")/LOTTOMAX.zip"
case $(head -1 "$WORK/err") in
  "morvane update: Lotto Max: the secure connection to 127.0.0.1 failed: "?*) ;;
  *) fail "a certificate of its own: $(head -1 "$WORK/err")" ;;
esac
[ ! -s "$WORK/tls-port.requests" ] || fail "the file was asked for over an untrusted connection"
diff -r "$WORK/before" "$FOLDER" >/dev/null || fail "an untrusted server changed the data folder"

# A game with no address; --url without --game, which names no game's file.
expect 1 "$N" update --game super7
expect_err "morvane update: Lotto Super 7: its results are not published for download (its last draw was of 2009-09-18)"
expect 2 "$N" update --url "$SITE/LOTTOMAX.zip"
expect 2 "$N" update --game nine

# Without --game, every game with an address, here the ones in the settings;
# when one fails, none is written.
mkdir -p "$XDG_CONFIG_HOME/Morvane"
chmod 700 "$XDG_CONFIG_HOME/Morvane"
printf '[resultsAddress]\nmax=%s\n649=%s\n' "$SITE/newer/LOTTOMAX.zip" "$SITE/missing/649.zip" >"$XDG_CONFIG_HOME/Morvane/Morvane.conf"
expect 1 "$N" update
expect_err "morvane update: Lotto 6/49: $SITE/missing/649.zip: the server has no such file (HTTP 404 Not Found)"
diff -r "$WORK/before" "$FOLDER" >/dev/null || fail "an update that failed for one game changed the data folder"
printf '[resultsAddress]\nmax=%s\n649=%s\n' "$SITE/newer/LOTTOMAX.zip" "$SITE/649.zip" >"$XDG_CONFIG_HOME/Morvane/Morvane.conf"
expect 0 "$N" update
six_extras=$(($(extra_rows "$WORK/six.csv") - 1))
[ "$six_extras" = 0 ] || fail "the 6/49 file has extra draws"
expect_out "Lotto Max: no new draws; the newest is of Friday 2026-12-25
Lotto 6/49: $(main_rows "$WORK/six.csv") new draws, to Saturday 2026-12-26"

# A saved ticket's win is told with the draws that brought it: a ticket of
# Lotto Super 7 equal to its last draw, updated from a file given by --url.
last=$(tail -1 "$WORK/seven.csv" | tr -d '"\r' | cut -d, -f5-11 | tr , ' ')
# shellcheck disable=SC2086
expect 0 "$N" tickets add $last --name Family
expect 0 "$N" update --game super7 --url "$SITE/super7.zip"
grep -q "^Lotto Super 7: [0-9]* new draws, to Friday 2009-09-18; .*ticket 'Family' won 7/7 jackpot on 2009-09-18$" "$WORK/out" ||
  fail "the update did not tell the ticket's win: $(cat "$WORK/out")"

# A progress line on standard error when it is a terminal, none otherwise (expect checks that).
script -qec "\"$MORVANE\" update --game max --url $SITE/newer/LOTTOMAX.zip" /dev/null >"$WORK/terminal"
grep -q 'morvane update: Lotto Max: [0-9]* of [0-9]* KiB' "$WORK/terminal" ||
  fail "no progress line on a terminal: $(od -c "$WORK/terminal" | head -5)"
finish "update tests passed"
