#!/usr/bin/env bash
# Whether `morvane wheel` keeps to the time allowed, and its peak memory: every
# guarantee on 20, 25 and 30 numbers (lines of seven), as a Markdown table.
# Each cell: the wheel's own time used / the whole run's wall time (seconds),
# and the run's peak memory as /usr/bin/time tells it; a time past the
# seconds allowed plus a tenth and 0.2 s is marked "over".
#   wheel_time.sh MORVANE [SECONDS]
set -euo pipefail
morvane=${1:?path to morvane}
seconds=${2:-1}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data

echo "| numbers | guarantee | used / wall (s) | peak MB | size (greedy start) |"
echo "|---:|---:|---:|---:|---:|"
for v in 20 25 30; do
  for t in 2 3 4 5 6 7; do
    for m in $(seq "$t" 7); do
      if ! /usr/bin/time -f "%e %M" -o "$data/time" "$morvane" wheel --count "$v" --guarantee "$t/$m" \
          --seconds "$seconds" --seed 1 --json >"$data/out" 2>"$data/err"; then
        continue  # a guarantee that takes more lines than a wheel may have
      fi
      read -r wall kb <"$data/time"
      used=$(grep -o '"seconds":[0-9.]*' "$data/out" | cut -d: -f2)
      size=$(grep -o '"size":[0-9]*' "$data/out" | cut -d: -f2)
      greedy=$(grep -o '"greedy":[0-9]*' "$data/out" | cut -d: -f2)
      over=$(awk -v w="$wall" -v s="$seconds" 'BEGIN { print (w > 1.1 * s + 0.2) ? " over" : "" }')
      echo "| $v | $t if $m | $used / $wall$over | $((kb / 1024)) | $size ($greedy) |"
    done
  done
done
