#!/usr/bin/env bash
# Times the whole `morvane render frequency` process against the same chart
# made with pandas and matplotlib, and prints the medians and their ratio.
# The runs alternate (render, Python, Python's imports alone, and again), so
# that a change in the machine's load falls on all of them alike; the
# imports are timed apart because they alone take most of the script's time.
# Both read the built-in 143-draw history.
set -euo pipefail
MORVANE=${1:?path to morvane}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME=$WORK/data XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

/usr/bin/python3 - "$MORVANE" "$ROOT" "$WORK" "${RUNS:-30}" <<'PY'
import statistics, subprocess, sys, time

morvane, root, work, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
commands = {
    "render": [morvane, "render", "frequency", "-o", f"{work}/render.png"],
    "python": ["/usr/bin/python3", f"{root}/bench/python/frequency_chart.py",
               f"{root}/history/initial-history.csv", f"{work}/python.png"],
    "imports": ["/usr/bin/python3", "-c",
                "import matplotlib; matplotlib.use('Agg'); import matplotlib.pyplot, pandas"],
}
WARMUP = 3
times = {name: [] for name in commands}
for round in range(WARMUP + runs):
    for name, command in commands.items():
        start = time.perf_counter()
        subprocess.run(command, check=True)
        if round >= WARMUP:
            times[name].append(time.perf_counter() - start)
median = {name: statistics.median(t) * 1000 for name, t in times.items()}
print(f"{runs} alternating runs each:")
print(f"  morvane render frequency  median {median['render']:7.1f} ms")
print(f"  pandas and matplotlib     median {median['python']:7.1f} ms, "
      f"of which importing them {median['imports']:.1f} ms")
print(f"  ratio {median['python'] / median['render']:.1f}x; without Python's imports "
      f"{(median['python'] - median['imports']) / median['render']:.1f}x")
PY
