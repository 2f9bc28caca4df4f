#!/usr/bin/env bash
# The completions work in their shells: each file parses, and bash and fish complete
# `qelstat-report --chart <TAB>` with every grouping that --help lists (zsh: parsed only, its
# completion needs a terminal). Needs bash, zsh and fish.
# Usage: completions-test.sh <qelstat-report> <bash file> <zsh file> <fish file>
set -uo pipefail

program=$1
bash_file=$2
zsh_file=$3
fish_file=$4

faults=0
fault() {
    echo "FAIL: $*"
    faults=1
}

for shell in zsh fish; do
    command -v "$shell" >/dev/null || fault "$shell is not installed"
done

bash -n "$bash_file" || fault "$bash_file does not parse"
zsh -n "$zsh_file" || fault "$zsh_file does not parse"
fish --no-execute "$fish_file" || fault "$fish_file does not parse"

# The groupings as --help lists them after --chart (a list may be broken over lines).
groupings=$("$program" --help | tr -s ' \n' ' ' | sed 's/| /|/g' |
    grep -oE -- '--chart[ =][a-z0-9|-]+' | head -1 | sed -E 's/--chart[ =]//' | tr '|' '\n' | sort)
[ -n "$groupings" ] || fault "--help lists no grouping after --chart"

from_bash=$(bash --norc --noprofile -c '
    source "$1"
    COMP_WORDS=(qelstat-report --chart ""); COMP_CWORD=2
    _qelstat_report qelstat-report "" --chart
    printf "%s\n" "${COMPREPLY[@]}"' completion "$bash_file" | sort)
from_fish=$(fish --no-config -c 'source $argv[1]; complete -C "qelstat-report --chart "' \
    "$fish_file" | cut -f1 | sort)

for shell in bash fish; do
    offered=from_$shell
    missing=$(comm -23 <(echo "$groupings") <(echo "${!offered}"))
    [ -z "$missing" ] || fault "$shell does not complete --chart with:" $missing
    # nothing but groupings: the names of another option would be a fault too
    extra=$(comm -13 <(echo "$groupings") <(echo "${!offered}"))
    [ -z "$extra" ] || fault "$shell completes --chart with what is no grouping:" $extra
done

[ "$faults" = 0 ] || exit 1
echo "PASS"
