#!/usr/bin/env bash
# Writes the bash completion of morvane from its own --help texts, so that it
# follows the command table: make-completion.sh MORVANE OUTPUT.
# The commands come from `morvane --help`; from `morvane COMMAND [ACTION] --help`
# come each command's options, the values an option lists (<a|b>), and what
# its first argument names: an action (tickets), an analysis (report) or one
# of the values its argument lists (render's screens).
set -euo pipefail
MORVANE=${1:?the morvane program} OUTPUT=${2:?the file to write}

# The first words of the lines of a section ("Commands:", "Actions:").
section() { sed -n "/^$1.*:\$/,/^\$/{/^  [a-z]/s/^  \([a-z0-9-]*\).*/\1/p}"; }
# The long options of a help text's "Options:" section.
options_of() { sed -n '/^Options:$/,/^$/p' | grep -oE '^ +(-[a-zA-Z], )?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+' | sort -u | tr '\n' ' '; }
# "--bonus included excluded" for each option whose value is one of a list.
listed_values() { sed -n '/^Options:$/,/^$/p' | { grep -oE -- '--[a-z0-9-]+ <[a-z0-9]+(\|[a-z0-9]+)+>' || true; } | tr -d '<>' | tr '|' ' '; }
# The long options that take a value (--date <YYYY-MM-DD>).
taking_value() { sed -n '/^Options:$/,/^$/p' | { grep -oE -- '(-[a-zA-Z], )?--[a-z0-9-]+ <' || true; } | sed 's/ <//; s/, / /' | tr ' ' '\n'; }
# The values after "One of:" in the "Arguments:" section.
argument_values() { sed -n '/^Arguments:$/,/^$/p' | tr '\n' ' ' | { grep -oE 'One of:[^.]*' || true; } | sed 's/One of://; s/,/ /g' | xargs; }

commands=$("$MORVANE" --help | section Commands | tr '\n' ' ')
[ -n "$commands" ] || { echo "make-completion.sh: no commands in $MORVANE --help" >&2; exit 1; }

quoted() { printf '"%s"' "$(xargs <<<"$1")"; }
cases="" values="" takes=""
for command in $commands; do
  help=$("$MORVANE" "$command" --help)
  actions=$(section Actions <<<"$help" | xargs)
  values+=$(listed_values <<<"$help")$'\n'
  takes+=$(taking_value <<<"$help")$'\n'
  if [ -n "$actions" ]; then
    cases+="    $command)"$'\n'
    cases+="      first=$(quoted "$actions")"$'\n'
    cases+="      case \${COMP_WORDS[2]} in"$'\n'
    for action in $actions; do
      action_help=$("$MORVANE" "$command" "$action" --help)
      values+=$(listed_values <<<"$action_help")$'\n'
      takes+=$(taking_value <<<"$action_help")$'\n'
      cases+="        $action) words=$(quoted "$(options_of <<<"$action_help")") ;;"$'\n'
    done
    cases+="      esac ;;"$'\n'
  else
    first=$(section Analyses <<<"$help" | xargs)
    [ -n "$first" ] || first=$(argument_values <<<"$help")
    cases+="    $command) words=$(quoted "$(options_of <<<"$help")") first=$(quoted "$first") ;;"$'\n'
  fi
done
takes=$(sort -u <<<"$takes" | xargs)
value_cases=$(sort -u <<<"$values" | while read -r option list; do
  [ -n "$option" ] && echo "    $option) COMPREPLY=(\$(compgen -W \"$list\" -- \"\$cur\")); return ;;"
done)

cat >"$OUTPUT" <<COMPLETION
# bash completion for morvane, made from its --help texts at build time.
_morvane() {
  local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]} words="" first=""
  COMPREPLY=()
  case \$prev in
    --game) COMPREPLY=(\$(compgen -W "super7 max 649" -- "\$cur")); return ;;
${value_cases}
  esac
  if [ "\$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=(\$(compgen -W "${commands}--help --version --game" -- "\$cur"))
    return
  fi
  case \${COMP_WORDS[1]} in
${cases}  esac
  # The command's first argument when it names one of a list and is not yet
  # given; the value of an option, and any other word, is a file or what
  # bash completes by default.
  if [[ \$cur == -* ]]; then
    COMPREPLY=(\$(compgen -W "\$words" -- "\$cur"))
    return
  fi
  [[ -n \$first && " ${takes} " != *" \$prev "* ]] || return
  local i
  for ((i = 2; i < COMP_CWORD; i++)); do
    [[ " \$first " == *" \${COMP_WORDS[i]} "* ]] && return
  done
  COMPREPLY=(\$(compgen -W "\$first" -- "\$cur"))
}
complete -o default -F _morvane morvane
COMPLETION
