#!/usr/bin/env bash
# How small the wheels get: for lines of seven on 10..20 numbers and the
# guarantees 3 if 3, 4 if 4 and 5 if 5, the size `morvane wheel` reaches in
# the time allowed (10 s a wheel unless given), beside Schoenheim's bound, as
# a Markdown table. Each cell: size / bound (seconds used).
#   wheel_quality.sh MORVANE [SECONDS]
set -euo pipefail
morvane=${1:?path to morvane}
seconds=${2:-10}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data

field() { grep -o "\"$1\":[0-9.]*" <<<"$2" | cut -d: -f2; }

echo "| numbers | 3 if 3 | 4 if 4 | 5 if 5 |"
echo "|---:|---:|---:|---:|"
for v in $(seq 10 20); do
  row="| $v |"
  for t in 3 4 5; do
    json=$("$morvane" wheel --count "$v" --guarantee "$t" --seconds "$seconds" --seed 1 --json)
    row+=" $(field size "$json") / $(field bound "$json") ($(field seconds "$json") s) |"
  done
  echo "$row"
done
