#!/usr/bin/env bash
# Times `morvane check --file` on many random tickets over a long made-up
# history, plain and --json, the runs of the two paired alternately, and
# prints the median time and the largest peak memory of each. The output
# goes to /dev/null: the numbers are the program's, not the disk's.
#   check_at_scale.sh MORVANE [TICKETS] [DRAWS]
set -euo pipefail
MORVANE=${1:?path to morvane}
TICKETS=${2:-100000}
DRAWS=${3:-4679}
RUNS=${RUNS:-5}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME=$WORK/data XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

python3 - "$WORK" "$TICKETS" "$DRAWS" <<'PY'
import datetime, random, sys
work, tickets, draws = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
r = random.Random(22)
first = datetime.date(1994, 6, 10)
with open(f"{work}/results.csv", "w") as f:
    f.write("PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE," +
            ",".join(f"NUMBER DRAWN {p}" for p in range(1, 8)) + ",BONUS NUMBER\n")
    for i in range(draws):
        drawn = r.sample(range(1, 48), 8)
        date = (first + datetime.timedelta(days=7 * i)).isoformat()
        f.write(f"LOTTO SUPER 7,{i + 1},0,{date},{','.join(map(str, sorted(drawn[:7])))},{drawn[7]}\n")
with open(f"{work}/tickets.txt", "w") as f:
    for _ in range(tickets):
        f.write(" ".join(map(str, r.sample(range(1, 48), 7))) + "\n")
PY
"$MORVANE" import "$WORK/results.csv" >/dev/null

python3 - "$MORVANE" "$WORK/tickets.txt" "$RUNS" "$TICKETS" "$DRAWS" <<'PY'
import os, statistics, subprocess, sys, time
morvane, tickets, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
variants = {"plain": [], "--json": []}
times = {name: [] for name in variants}
peaks = {name: 0 for name in variants}
for _ in range(runs):
    for name in variants:
        args = [morvane, "check", "--file", tickets] + ([name] if name != "plain" else [])
        start = time.perf_counter()
        with open(os.devnull, "wb") as null:
            child = subprocess.Popen(args, stdout=null)
            _, status, usage = os.wait4(child.pid, 0)
        times[name].append(time.perf_counter() - start)
        if status != 0:
            sys.exit(f"{' '.join(args)} failed with {status}")
        peaks[name] = max(peaks[name], usage.ru_maxrss)
print(f"check --file, {sys.argv[4]} tickets over {sys.argv[5]} draws, {runs} runs each:")
for name in variants:
    print(f"  {name:7} median {statistics.median(times[name]):8.3f} s"
          f"  (min {min(times[name]):.3f}, max {max(times[name]):.3f})"
          f"  peak memory {peaks[name] / 1024:8.1f} MiB")
PY
