#!/usr/bin/env bash
# Fails when an include runs from a lower layer of the tree to a higher one,
# or when a Qt header reaches the Qt-free core. Layers, lowest first:
#   0 text, resources   1 history   2 analyses, entry, exchange, wheels, chance   3 report, render
#   4 framework   5 history/screens, analyses/screens, entry/screens, chance/window   6 app
# Folders of one rank may not include each other.
set -euo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root"

rank() {
    case "$1" in
    screens* | player*) echo 5 ;;
    text* | resources*) echo 0 ;;
    history*) echo 1 ;;
    analyses* | entry* | exchange* | wheels* | chance*) echo 2 ;;
    report* | render*) echo 3 ;;
    framework*) echo 4 ;;
    app*) echo 6 ;;
    cli*) echo 7 ;;
    *) echo -1 ;;
    esac
}

folder() {
    case "$1" in
    screens/*/*) echo "${1%/*}" ;;
    *) echo "${1%%/*}" ;;
    esac
}

status=0
while IFS= read -r file; do
    from=$(folder "$file")
    from_rank=$(rank "$from")
    [ "$from_rank" -lt 0 ] && continue
    while IFS= read -r target; do
        to=$(folder "$target")
        to_rank=$(rank "$to")
        [ "$to_rank" -lt 0 ] && continue
        if [ "$to_rank" -gt "$from_rank" ] || { [ "$to_rank" -eq "$from_rank" ] && [ "$to" != "$from" ]; }; then
            echo "$file includes $target: $from may not depend on $to" >&2
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$from_rank" -le 3 ] && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "$file includes Qt, but $from is part of the Qt-free core" >&2
        status=1
    fi
done < <(find text resources history analyses entry exchange wheels chance report render framework screens player app cli \
              -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
exit $status
