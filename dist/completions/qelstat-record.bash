# bash completion for qelstat-record: its options and commands, and files for --log.

_qelstat_record() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [ "$cur" = "=" ]; then
        cur=""
    elif [ "$prev" = "=" ] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    case $prev in
        --log)
            local IFS=$'\n'
            COMPREPLY=($(compgen -f -- "$cur"))
            compopt -o filenames 2>/dev/null
            return 0 ;;
        --owner)
            COMPREPLY=()
            return 0 ;;
    esac
    # After the command come its ID and LINE, which nothing can complete.
    local word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
            append | checkpoint | end | recover)
                COMPREPLY=()
                return 0 ;;
        esac
    done
    local options="--log --owner --help --version"
    local commands="append checkpoint end recover"
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
}

complete -F _qelstat_record qelstat-record
