#!/usr/bin/env bash
# The program's start against Qt's own least: the fixed cost of a command
# (--version, a usage error, report odds) against a minimal Qt Core program,
# and the time until the main menu is mapped, with its peak memory, on each
# game's whole-life history, against a bare Qt window, under Xvfb. The runs
# are interleaved, each round running every program once; it prints each
# one's median and the median of its ratios to the yardstick, round by round.
# A second morvane (a build of another version) runs in the same rounds.
#   start_cost.sh BUILD/morvane [OTHER/morvane]
set -euo pipefail
MORVANE=$(realpath "${1:?path to morvane}")
OTHER=${2:+$(realpath "$2")}
BUILD=$(dirname "$MORVANE")
RUNS=${RUNS:-21}
WORK=$(mktemp -d)
XVFB=
trap '[ -z "$XVFB" ] || kill "$XVFB"; rm -rf "$WORK"' EXIT
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

for game in max 649; do
  "$BUILD/tests/official_file" "$game" 2026-12-30 >"$WORK/$game.csv"
  "$MORVANE" import "$WORK/$game.csv" >/dev/null
done
"$BUILD/tests/official_file" super7 2009-09-18 >"$WORK/super7.csv"
"$MORVANE" import "$WORK/super7.csv" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1

DISPLAY=$display python3 - "$MORVANE" "$OTHER" "$BUILD/bench" "$RUNS" "$WORK" <<'PY'
import os, statistics, subprocess, sys, time
morvane, other, bench, runs, work = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
programs = [("morvane", morvane)] + ([("other", other)] if other else [])

def timed(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=os.environ)
    return (time.perf_counter() - start) * 1000

def mapped(command):
    out = subprocess.run([f"{bench}/map_watch"] + command, capture_output=True, text=True, env=os.environ).stdout
    ms, kib = out.split()
    return float(ms), int(kib)

def table(title, yardstick, cases, measure):
    print(title)
    for name, args in cases:
        got = {label: [] for label, _ in [("yardstick", None)] + programs}
        for _ in range(runs):
            got["yardstick"].append(measure(yardstick))
            for label, path in programs:
                got[label].append(measure([path] + args))
        base = got["yardstick"]
        line = f"  {name:<34}"
        first = lambda v: v[0] if isinstance(v, tuple) else v
        line += f" yardstick {statistics.median(first(v) for v in base):7.2f} ms"
        for label, _ in programs:
            values = got[label]
            ratio = statistics.median(first(a) / first(b) for a, b in zip(values, base))
            line += f" | {label} {statistics.median(first(v) for v in values):7.2f} ms {ratio:5.2f}x"
            if isinstance(values[0], tuple):
                rss = max(v[1] for v in values) / 1024
                line += f" {rss:5.1f} MiB ({rss / (max(v[1] for v in base) / 1024):4.2f}x)"
        if isinstance(base[0], tuple):
            line += f" | yardstick {max(v[1] for v in base) / 1024:5.1f} MiB"
        print(line, flush=True)

table(f"Fixed cost, median of {runs} rounds, against a minimal Qt Core program:", [f"{bench}/minimal_core"],
      [("--version", ["--version"]),
       ("usage error (render --game max)", ["render", "--game", "max", "frequency", "--period", "9y", "-o", f"{work}/x.png"]),
       ("usage error (report)", ["report", "frequency", "--period", "9y"]),
       ("report odds --game max", ["report", "odds", "--game", "max"])], timed)
table(f"Main menu mapped, median of {runs} rounds, and peak memory, against a bare Qt window:",
      [f"{bench}/bare_window"],
      [(f"--game {g}", ["--game", g]) for g in ("super7", "max", "649")], mapped)
PY
