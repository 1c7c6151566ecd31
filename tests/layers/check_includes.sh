#!/usr/bin/env bash
# Fails when an include runs from a lower layer of the tree to a higher one,
# when a Qt header reaches the Qt-free core, or when a folder holds what
# belongs to another role. Layers, lowest first:
#   0 text, resources   1 history   2 analyses, entry, exchange, wheels, chance   3 report, render
#   4 framework, net   5 screens/<each folder>, player   6 app   7 cli
# Folders of one rank may not include each other. Beside the ranks:
# - the framework knows no analysis, entry, exchange, wheel, chance, report
#   or render: of the core it includes only text, resources and history;
# - only screens/ has subfolders: a painted screen never lives inside a
#   core folder;
# - the command line is parsed in cli/ alone.
set -euo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root"

rank() {
    case "$1" in
    text | resources) echo 0 ;;
    history) echo 1 ;;
    analyses | entry | exchange | wheels | chance) echo 2 ;;
    report | render) echo 3 ;;
    framework | net) echo 4 ;;
    screens | screens/* | player) echo 5 ;;
    app) echo 6 ;;
    cli) echo 7 ;;
    *) echo -1 ;;
    esac
}

folder() {
    case "$1" in
    screens/*/*) echo "${1%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
    esac
}

status=0
refuse() {
    echo "$1" >&2
    status=1
}

while IFS= read -r file; do
    from=$(folder "$file")
    from_rank=$(rank "$from")
    [ "$from_rank" -lt 0 ] && continue
    depth=$(tr -cd / <<<"$file" | wc -c)
    if { [ "$from" = "${file%%/*}" ] && [ "$depth" -gt 1 ]; } || [ "$depth" -gt 2 ]; then
        refuse "$file is in a subfolder of ${file%%/*}: only screens/ has subfolders, one for each group of screens"
    fi
    while IFS= read -r target; do
        to=$(folder "$target")
        to_rank=$(rank "$to")
        [ "$to_rank" -lt 0 ] && continue
        if [ "$to_rank" -gt "$from_rank" ] || { [ "$to_rank" -eq "$from_rank" ] && [ "$to" != "$from" ]; }; then
            refuse "$file includes $target: $from may not depend on $to"
        elif [ "$from" = framework ] && [ "$to_rank" -ge 2 ] && [ "$to_rank" -le 3 ]; then
            refuse "$file includes $target: the framework knows no $to"
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$from_rank" -le 3 ] && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        refuse "$file includes Qt, but $from is part of the Qt-free core"
    fi
    if [ "$from" != cli ] && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<QCommandLineParser>' "$file"; then
        refuse "$file parses the command line, which belongs in cli/"
    fi
done < <(find text resources history analyses entry exchange wheels chance report render framework net \
              screens player app cli -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
exit $status
