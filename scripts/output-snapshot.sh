#!/usr/bin/env bash
# Writes every report, render, check and status output of a morvane binary
# into a folder, on the built-in history and on a seeded 798-draw history, so
# that two builds can be compared byte for byte: diff -r OLD NEW.
#   scripts/output-snapshot.sh build/morvane /tmp/outputs
set -euo pipefail
MORVANE=$(realpath "${1:?path to morvane}")
OUT=${2:?output folder}
mkdir -p "$OUT"
OUT=$(realpath "$OUT")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# 798 Fridays from 1994-06-10, seven distinct numbers and a bonus, seeded.
python3 - "$WORK/results.csv" <<'PY'
import datetime, random, sys
rng = random.Random(798)
day = datetime.date(1994, 6, 10)
with open(sys.argv[1], "w") as f:
    f.write("PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE," +
            ",".join(f"NUMBER DRAWN {i}" for i in range(1, 8)) + ",BONUS NUMBER\n")
    for i in range(798):
        picked = rng.sample(range(1, 48), 8)
        main = sorted(picked[:7])
        f.write(f"LOTTO SUPER 7,{i + 1},0,{day + datetime.timedelta(weeks=i)}," +
                ",".join(map(str, main)) + f",{picked[7]}\n")
PY

# Each output goes to its own file; the exit status is kept beside it.
capture() {
    local name=$1
    shift
    local status=0
    "$MORVANE" "$@" >"$OUT/$name.out" 2>"$OUT/$name.err" || status=$?
    echo "$status" >"$OUT/$name.status"
}

snapshot() {
    local tag=$1 last=$2
    capture "$tag-status" status
    capture "$tag-export" export -
    for analysis in frequency regression conjunction overdue patterns skipping chart trend history; do
        for format in table --json --csv; do
            capture "$tag-report-$analysis-${format#--}" report "$analysis" ${format/table/}
        done
    done
    for bonus in included excluded; do
        for period in 2y 1y 6m 3m 6w; do
            capture "$tag-report-frequency-$bonus-$period" report frequency --bonus $bonus --period $period --json
            capture "$tag-report-conjunction-$bonus-$period" report conjunction --bonus $bonus --period $period --number 17 --json
        done
        for period in 2y 1y 6m 3m 6w all; do
            capture "$tag-report-skipping-$bonus-$period" report skipping --bonus $bonus --period $period --number 35 --json
        done
        for number in 1 13 47; do
            capture "$tag-report-regression-$bonus-$number" report regression --bonus $bonus --number $number --json
            capture "$tag-report-patterns-$bonus-$number" report patterns --bonus $bonus --number $number --json
            capture "$tag-report-trend-$bonus-$number" report trend --bonus $bonus --number $number --date 1994-06-10 --json
        done
        capture "$tag-report-overdue-$bonus" report overdue --bonus $bonus --json
        capture "$tag-report-chart-$bonus" report chart --bonus $bonus --date "$last" --json
    done
    for bad in "frequency --number 3" "regression --number 48" "chart --date 1994-06-11" "nonesuch" \
               "frequency --period 9y" "trend --bonus maybe"; do
        capture "$tag-report-bad-${bad// /_}" report $bad
    done
    capture "$tag-check" check 3 9 17 25 33 41 47
    capture "$tag-check-json" check 3 9 17 25 33 41 47 --json --from 1995-01-06
    capture "$tag-check-bad" check 3 9 17 25 33 41 48
    mkdir -p "$OUT/$tag-all"
    capture "$tag-render-all" render --all "$OUT/$tag-all" --seed 7
    local i=0
    while read -r args; do
        i=$((i + 1))
        capture "$tag-render-$i" render $args -o "$OUT/$tag-render-$i.png"
    done <<LIST
frequency --bonus excluded --period 6w
regression --number 47 --bonus excluded
conjunction --number 5 --period 3m
overdue --bonus excluded
chart-date --date 1994-06-10
patterns --number 35 --bonus excluded
entry-date --date $last
graph-date --date 1996-01-05
skipping --period all --number 2
random --seed 4294967295
frequency-chart --date 1995-06-09 --bonus excluded
trend --number 8 --date 1994-06-10
entry --date $last
frequency --number 3
regression --number 0
chart-date --date 1994-06-11
random --seed -1
LIST
}

export XDG_DATA_HOME=$WORK/builtin
mkdir -p "$XDG_DATA_HOME"
snapshot builtin 1997-02-28

export XDG_DATA_HOME=$WORK/imported
mkdir -p "$XDG_DATA_HOME"
capture imported-import import "$WORK/results.csv"
snapshot imported 2009-09-18

# The private folder's name changes from run to run.
grep -rlF "$WORK" "$OUT" | while read -r f; do sed -i "s|$WORK|WORK|g" "$f"; done
