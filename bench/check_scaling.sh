#!/usr/bin/env bash
# Times `morvane check --game 649 --file` of two builds, paired run by run
# (A B A B ...), on 1, 2, 4, 8 and 15 cores (taskset -c 0-N), for 100,000
# and 1,000,000 random tickets over a whole-life Lotto 6/49 history of 4,361
# draws made up by the official_file test tool. Prints each median, the
# ratio of the medians and how much faster each build is than on one core.
# The output goes to /dev/null: the numbers are the program's, not the disk's.
#   check_scaling.sh BASELINE NEW OFFICIAL_FILE [CORES...]
# RUNS (default 5) runs of each; SIZES (default "100000 1000000").
set -euo pipefail
BASE=${1:?path to the baseline morvane}
NEW=${2:?path to the new morvane}
OFFICIAL=${3:?path to the official_file test tool}
shift 3
CORES=("$@")
[ ${#CORES[@]} -gt 0 ] || CORES=(1 2 4 8 15)
RUNS=${RUNS:-5}
SIZES=${SIZES:-100000 1000000}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# 2025-11-05 is the 4,361st draw of the made-up whole life.
"$OFFICIAL" 649 2025-11-05 >"$WORK/649.csv"
for build in base new; do
    mkdir -p "$WORK/$build/data" "$WORK/$build/runtime"
    chmod 700 "$WORK/$build/runtime"
done
XDG_DATA_HOME=$WORK/base/data XDG_RUNTIME_DIR=$WORK/base/runtime "$BASE" import --game 649 "$WORK/649.csv" >/dev/null
XDG_DATA_HOME=$WORK/new/data XDG_RUNTIME_DIR=$WORK/new/runtime "$NEW" import --game 649 "$WORK/649.csv" >/dev/null

python3 - "$WORK" "$BASE" "$NEW" "$RUNS" "$SIZES" "${CORES[@]}" <<'PY'
import os, random, statistics, subprocess, sys, time
work, base, new, runs, sizes = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5].split()
cores = [int(c) for c in sys.argv[6:]]
r = random.Random(32)
for size in sizes:
    with open(f"{work}/t{size}.txt", "w") as f:
        for _ in range(int(size)):
            f.write(" ".join(map(str, r.sample(range(1, 50), 6))) + "\n")

def run(binary, build, size, n):
    env = dict(os.environ, XDG_DATA_HOME=f"{work}/{build}/data", XDG_RUNTIME_DIR=f"{work}/{build}/runtime")
    args = ["taskset", "-c", f"0-{n - 1}", binary, "check", "--game", "649", "--file", f"{work}/t{size}.txt"]
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        status = subprocess.run(args, stdout=null, env=env).returncode
        elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(args)} failed with {status}")
    return elapsed

print(f"check --game 649 --file over 4361 draws, {runs} paired runs each, load {os.getloadavg()[0]:.1f}")
print(f"{'tickets':>8} {'cores':>5} {'baseline s':>11} {'new s':>8} {'new/base':>8} {'base xN':>8} {'new xN':>8}")
for size in sizes:
    one = {}
    for n in cores:
        times = {"base": [], "new": []}
        for _ in range(runs):
            times["base"].append(run(base, "base", size, n))
            times["new"].append(run(new, "new", size, n))
        med = {b: statistics.median(t) for b, t in times.items()}
        if n == cores[0]:
            one = med
        print(f"{size:>8} {n:>5} {med['base']:11.3f} {med['new']:8.3f} {med['new'] / med['base']:8.2f}"
              f" {one['base'] / med['base']:8.2f} {one['new'] / med['new']:8.2f}")
print(f"load after {os.getloadavg()[0]:.1f}")
PY
