# bash completion for qelstat-report: its options, the names each option takes, and files
# for --log and --output.

_qelstat_report() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # --chart=NAME: bash splits the word at "=" (COMP_WORDBREAKS)
    if [ "$cur" = "=" ]; then
        cur=""
    elif [ "$prev" = "=" ] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local names=""
    case $prev in
        --range)
            names="all specified this-month this-week this-year last-30-days last-14-days last-7-days" ;;
        --chart)
            names="day-of-week hour-of-day month-of-year day week month weekday-hour calendar" ;;
        --measure)
            names="time active-time sessions characters commands inactive-time" ;;
        --format)
            names="text csv json" ;;
        --kind)
            names="column area line" ;;
        --log | --output)
            # files (and, for --log, "-": standard input)
            local IFS=$'\n'
            COMPREPLY=($(compgen -f -- "$cur"))
            [ "$prev" = --log ] && [ -z "$cur" ] && COMPREPLY+=("-")
            compopt -o filenames 2>/dev/null
            return 0 ;;
        --session | --today | --begin | --end | --size | --goal)
            COMPREPLY=()
            return 0 ;;
    esac
    if [ -n "$names" ]; then
        COMPREPLY=($(compgen -W "$names" -- "$cur"))
        return 0
    fi

    local options="--log --session --today --summary --insights --goal --range --begin --end --format
                   --chart --measure --trend --output --kind --flat --no-labels --size --check
                   --version --help"
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
}

complete -F _qelstat_report qelstat-report
