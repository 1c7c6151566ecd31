#!/usr/bin/env bash
# The first import of a whole-life Lotto Max results file (made by the tests'
# official_file) into an empty data folder, against a short Python script
# that reads it with csv and writes it with sqlite3 in one transaction
# (bench/python/first_import.py). The runs are interleaved; it prints each
# one's median and the median of the ratios, run by run. A second morvane (a
# build of another version) runs in the same rounds.
#   import_vs_python.sh BUILD/morvane [OTHER/morvane]
set -euo pipefail
MORVANE=$(realpath "${1:?path to morvane}")
OTHER=${2:+$(realpath "$2")}
RUNS=${RUNS:-21}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$(dirname "$MORVANE")/tests/official_file" max 2026-12-29 >"$WORK/max.csv"

python3 - "$MORVANE" "$OTHER" "$(dirname "$0")/python/first_import.py" "$RUNS" "$WORK" <<'PY'
import os, shutil, statistics, subprocess, sys, time
morvane, other, peer, runs, work = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
rows = sum(1 for _ in open(f"{work}/max.csv")) - 1

def timed(command, folder):
    os.makedirs(folder)
    env = dict(os.environ, XDG_DATA_HOME=folder, XDG_RUNTIME_DIR=folder)
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    took = (time.perf_counter() - start) * 1000
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed: {done.stderr.decode()}")
    shutil.rmtree(folder)
    return took

programs = [("morvane", morvane)] + ([("other", other)] if other else [])
got = {label: [] for label in ["python"] + [p[0] for p in programs]}
for i in range(runs):
    got["python"].append(timed(["python3", peer, f"{work}/max.csv", f"{work}/p{i}/draws.sqlite"], f"{work}/p{i}"))
    for label, path in programs:
        got[label].append(timed([path, "import", f"{work}/max.csv"], f"{work}/{label}{i}"))
line = f"First import of {rows} Lotto Max rows, median of {runs}: python {statistics.median(got['python']):6.1f} ms"
for label, _ in programs:
    ratio = statistics.median(a / b for a, b in zip(got[label], got["python"]))
    line += f" | {label} {statistics.median(got[label]):6.1f} ms {ratio:4.2f}x"
print(line)
PY
