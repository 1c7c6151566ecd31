# `import` reads the official ZIP archive as it reads the CSV inside it: the
# same draws, the same summary; and every archive that is not one results
# file within the bound is refused with its reason, every history file left
# byte for byte as it was.
source "$(dirname "$0")/lib.sh"

OFFICIAL_FILE=${OFFICIAL_FILE:?path to official_file}
ZIP_FILE=${ZIP_FILE:?path to zip_file}
FOLDER=$XDG_DATA_HOME/Morvane
N=/dev/null
"$OFFICIAL_FILE" max 2026-12-18 >"$WORK/LOTTOMAX.csv"
"$OFFICIAL_FILE" max 2026-12-25 >"$WORK/newer.csv"
"$OFFICIAL_FILE" 649 2026-12-26 >"$WORK/649.csv"
"$ZIP_FILE" "$WORK/LOTTOMAX.zip" LOTTOMAX.csv="$WORK/LOTTOMAX.csv"

# The archive imports as its CSV does: the same summary, then the same history.
expect 0 "$N" import --check "$WORK/LOTTOMAX.csv"
cp "$WORK/out" "$WORK/csv-summary"
expect 0 "$N" import "$WORK/LOTTOMAX.zip"
cmp -s "$WORK/out" <(sed 's/^checked only: nothing was written$//;/^$/d' "$WORK/csv-summary") ||
  fail "the archive's summary differs from its CSV's: $(diff "$WORK/out" "$WORK/csv-summary")"
expect 0 "$N" export --game max "$WORK/exported.csv"
cmp -s "$WORK/exported.csv" "$WORK/LOTTOMAX.csv" || fail "the history imported from the archive is not its CSV's"

# Each wrong archive: its reason on one line, then nothing imported, and no file changed.
head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' 7 >"$WORK/big.csv"
"$ZIP_FILE" "$WORK/two.zip" LOTTOMAX.csv="$WORK/newer.csv" 649.csv="$WORK/649.csv"
"$ZIP_FILE" "$WORK/none.zip" readme.txt="$WORK/newer.csv"
"$ZIP_FILE" "$WORK/leaves.zip" ../LOTTOMAX.csv="$WORK/newer.csv"
"$ZIP_FILE" "$WORK/big.zip" LOTTOMAX.csv="$WORK/big.csv"
"$ZIP_FILE" "$WORK/whole.zip" LOTTOMAX.csv="$WORK/newer.csv"
head -c $(($(wc -c <"$WORK/whole.zip") - 30)) "$WORK/whole.zip" >"$WORK/truncated.zip"
cp "$WORK/newer.csv" "$WORK/csv.zip"
"$ZIP_FILE" "$WORK/other.zip" 649.csv="$WORK/649.csv"
cp -a "$FOLDER" "$WORK/before"
while IFS='|' read -r zip reason; do
  expect 1 "$N" import --game max "$WORK/$zip"
  [ "$(head -1 "$WORK/err")" = "morvane import: $WORK/$zip$reason" ] ||
    fail "$zip: $(head -1 "$WORK/err"), not: $reason"
  diff -r "$WORK/before" "$FOLDER" >/dev/null || fail "$zip changed the data folder"
done <<'CASES'
two.zip| holds 2 CSV files (LOTTOMAX.csv, 649.csv), not the one results file of an archive; nothing was imported
none.zip| holds no CSV file; nothing was imported
leaves.zip| holds an entry whose name leaves the archive: ../LOTTOMAX.csv; nothing was imported
big.zip|: LOTTOMAX.csv unpacked is larger than 16 MiB, the most Morvane reads; nothing was imported
truncated.zip| is a damaged or truncated ZIP archive; nothing was imported
csv.zip| is not a ZIP archive; nothing was imported
other.zip|: the file holds Lotto 6/49 results (PRODUCT 649), not Lotto Max results
CASES

# The same archive, whole, imports its newer draws.
expect 0 "$N" import "$WORK/whole.zip"
expect_added=$(($(grep -c ',0,"' "$WORK/newer.csv") - $(grep -c ',0,"' "$WORK/LOTTOMAX.csv")))
grep -qx "draws added: $expect_added" "$WORK/out" || fail "whole.zip: $(cat "$WORK/out")"
finish "results archive tests passed"
