# fish completion for qelstat-record: its options and commands, and files for --log.

set -l qelstat_record_commands append checkpoint end recover
complete -c qelstat-record -f
complete -c qelstat-record -l log -r -F -d 'The session log'
complete -c qelstat-record -l owner -x -d 'The process whose life the checkpoint follows'
complete -c qelstat-record -l version -d 'Print the version'
complete -c qelstat-record -l help -d 'Show the usage'
complete -c qelstat-record -n "not __fish_seen_subcommand_from $qelstat_record_commands" \
    -a append -d 'Append a session line'
complete -c qelstat-record -n "not __fish_seen_subcommand_from $qelstat_record_commands" \
    -a checkpoint -d 'Keep the open session'
complete -c qelstat-record -n "not __fish_seen_subcommand_from $qelstat_record_commands" \
    -a end -d 'Append the line and remove the checkpoint'
complete -c qelstat-record -n "not __fish_seen_subcommand_from $qelstat_record_commands" \
    -a recover -d 'Only recover ended sessions'
