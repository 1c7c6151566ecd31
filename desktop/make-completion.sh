#!/usr/bin/env bash
# Writes the bash completion of morvane from its own --help texts, so that it
# follows the command table: make-completion.sh MORVANE OUTPUT.
# The commands come from `morvane --help`, each command's options (and a
# command's actions, as tickets has) from `morvane COMMAND [ACTION] --help`.
set -euo pipefail
MORVANE=${1:?the morvane program} OUTPUT=${2:?the file to write}

# The lines of a section ("Commands:", "Actions:") of a help text, first word.
section() { sed -n "/^$1:\$/,/^\$/{/^  [a-z]/s/^  \([a-z0-9-]*\).*/\1/p}"; }
# The long options of a help text's "Options:" section, and --help.
options() { sed -n '/^Options:$/,/^$/p' | grep -oE '^ +(-[a-zA-Z], )?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+' | sort -u | tr '\n' ' '; }

commands=$("$MORVANE" --help | section Commands | tr '\n' ' ')
[ -n "$commands" ] || { echo "make-completion.sh: no commands in $MORVANE --help" >&2; exit 1; }

cases=""
for command in $commands; do
  help=$("$MORVANE" "$command" --help)
  actions=$(section Actions <<<"$help" | tr '\n' ' ')
  if [ -n "$actions" ]; then
    cases+="    $command)"$'\n'
    cases+="      if [ \"\$COMP_CWORD\" -eq 2 ]; then words=\"${actions% }\"; else case \${COMP_WORDS[2]} in"$'\n'
    for action in $actions; do
      cases+="        $action) words=\"$("$MORVANE" "$command" "$action" --help | options)\" ;;"$'\n'
    done
    cases+="      esac; fi ;;"$'\n'
  else
    cases+="    $command) words=\"$(options <<<"$help")\" ;;"$'\n'
  fi
done

cat >"$OUTPUT" <<COMPLETION
# bash completion for morvane, made from its --help texts at build time.
_morvane() {
  local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]} words=""
  COMPREPLY=()
  if [ "\$prev" = --game ]; then
    COMPREPLY=(\$(compgen -W "super7 max 649" -- "\$cur"))
    return
  fi
  if [ "\$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=(\$(compgen -W "${commands}--help --version --game" -- "\$cur"))
    return
  fi
  case \${COMP_WORDS[1]} in
${cases}  esac
  # Words that are not options are files, as bash completes them by default.
  if [[ \$cur == -* || ( \$COMP_CWORD -eq 2 && \$words != -* ) ]]; then
    COMPREPLY=(\$(compgen -W "\$words" -- "\$cur"))
  fi
}
complete -o default -F _morvane morvane
COMPLETION
