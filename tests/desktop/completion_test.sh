# The bash completion completes the commands, a command's options, the
# tickets' actions and an action's options, render's screens and report's
# analyses once, and the values of --game, --bonus and --period; what
# matches nothing, or is a file, an option's value or a ticket's numbers,
# it leaves to bash.
set -euo pipefail
COMPLETION=${1:?the completion file} MORVANE=${2:?the morvane program}
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$COMPLETION"

# complete LINE: what Tab offers after the words of LINE, the last one typed.
complete_line() {
  read -ra COMP_WORDS <<<"$1"
  [[ $1 == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _morvane
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | tr '\n' ' ' | sed 's/ $//'
}

while IFS='|' read -r line expected; do
  got=$(complete_line "$line")
  [ "$got" = "$expected" ] || fail "'$line': got '$got', expected '$expected'"
done <<'CASES'
morvane ren|render
morvane re|render report
morvane ti|tickets
morvane x|
morvane --v|--version
morvane --game m|max
morvane render --se|--seed
morvane render --game 6|649
morvane check --se|
morvane check --f|--file --from
morvane wheel --gu|--guarantee
morvane tickets a|add
morvane tickets add --n|--name --note
morvane tickets list --n|
morvane tickets check --f|--from
morvane render fr|frequency frequency-chart
morvane render --game max fr|frequency frequency-chart
morvane render frequency fr|
morvane render -o fr|
morvane render --output fr|
morvane report ch|chance chart
morvane report --bonus e|excluded
morvane report frequency --period 6|6m 6w
morvane check fr|
CASES
# Each command's options are the long options its --help lists.
for command in import update export status render report check wheel; do
  listed=$("$MORVANE" "$command" --help | sed -n '/^Options:$/,/^$/p' | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u | tr '\n' ' ')
  [ "$(complete_line "morvane $command --")" = "${listed% }" ] || fail "$command's options: $(complete_line "morvane $command --")"
done
echo PASS
