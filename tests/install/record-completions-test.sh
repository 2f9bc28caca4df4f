#!/usr/bin/env bash
# qelstat-record's completions in their shells: each file parses; bash and fish complete the
# first word with the commands, "--" with every option that --help lists, and nothing after a
# command (zsh: parsed only, its completion needs a terminal). Needs bash, zsh and fish.
# Usage: record-completions-test.sh <qelstat-record> <bash file> <zsh file> <fish file>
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

commands=$(printf '%s\n' append checkpoint end line recover | sort)
options=$("$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fault "--help lists no option"
for command in $commands; do
    "$program" --help | grep -qE "^  $command " || fault "--help lists no command $command"
done

# What each shell offers for the words typed so far (the last one being completed).
from_bash() {
    bash --norc --noprofile -c '
        source "$1"; shift
        COMP_WORDS=(qelstat-record "$@"); COMP_CWORD=$#
        _qelstat_record qelstat-record "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}"' completion "$bash_file" "$@" | sed '/^$/d' | sort
}
from_fish() {
    fish --no-config -c 'source $argv[1]; complete -C "qelstat-record $argv[2]"' \
        "$fish_file" "$*" | cut -f1 | sed '/^$/d' | sort
}

for shell in bash fish; do
    [ "$(from_$shell "")" = "$commands" ] || fault "$shell does not complete the commands:" \
        "$(from_$shell "")"
    [ "$(from_$shell "--")" = "$options" ] || fault "$shell does not complete the options:" \
        "$(from_$shell "--")"
    [ "$(from_$shell --log x.log "")" = "$commands" ] ||
        fault "$shell does not complete a command after --log FILE"
    [ -z "$(from_$shell append "")" ] || fault "$shell completes after a command"
done

[ "$faults" = 0 ] || exit 1
echo "PASS"
