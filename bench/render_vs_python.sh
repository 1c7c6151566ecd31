#!/usr/bin/env bash
# Times, paired in one hyperfine run, the whole `morvane render frequency`
# process against the same chart made with pandas and matplotlib, and prints
# the medians and their ratio. Both read the built-in 143-draw history.
set -euo pipefail
MORVANE=${1:?path to morvane}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME=$WORK/data XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

hyperfine --warmup 3 --runs "${RUNS:-30}" --export-json "$WORK/times.json" \
  -n render "$MORVANE render frequency -o $WORK/render.png" \
  -n python "/usr/bin/python3 $ROOT/bench/python/frequency_chart.py $ROOT/history/initial-history.csv $WORK/python.png"

/usr/bin/python3 - "$WORK/times.json" <<'PY'
import json, sys
medians = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
print(f"median render {medians['render'] * 1000:.1f} ms, python {medians['python'] * 1000:.1f} ms, "
      f"ratio {medians['python'] / medians['render']:.1f}x")
PY
