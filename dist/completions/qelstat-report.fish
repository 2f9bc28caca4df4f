# fish completion for qelstat-report: its options, the names each option takes, and files for
# --log and --output.

complete -c qelstat-report -f
complete -c qelstat-report -l log -r -F -d 'The session log (- reads standard input)'
complete -c qelstat-report -l session -x -d 'One more session line'
complete -c qelstat-report -l today -x -d 'The date taken as today (YYYY-MM-DD)'
complete -c qelstat-report -l summary -d 'Only the summary rows'
complete -c qelstat-report -l insights -d 'This period against the one before, active days, streaks'
complete -c qelstat-report -l range -x -d 'The report range' \
    -a 'all specified this-month this-week this-year last-30-days last-14-days last-7-days'
complete -c qelstat-report -l begin -x -d 'First day of the specified range (YYYY-MM-DD)'
complete -c qelstat-report -l end -x -d 'The day after the specified range (YYYY-MM-DD)'
complete -c qelstat-report -l format -x -d 'The output format' -a 'text csv json'
complete -c qelstat-report -l chart -x -d 'Print the chart of this grouping' \
    -a 'day-of-week hour-of-day month-of-year day week month weekday-hour calendar'
complete -c qelstat-report -l measure -x -d 'What the chart counts' \
    -a 'time active-time sessions characters commands inactive-time'
complete -c qelstat-report -l trend -d 'The trailing average beside each point'
complete -c qelstat-report -l goal -x -d 'A goal (MEASURE:AMOUNT/day or /week)'
complete -c qelstat-report -l output -r -F -d 'Draw the chart into this file (.svg, .png, .pdf)'
complete -c qelstat-report -l kind -x -d 'The graph kind' -a 'column area line'
complete -c qelstat-report -l flat -d 'No 3D view'
complete -c qelstat-report -l no-labels -d 'No value labels'
complete -c qelstat-report -l size -x -d 'Image size in pixels (WIDTHxHEIGHT)'
complete -c qelstat-report -l check -d 'List the lines that give no session'
complete -c qelstat-report -l version -d 'Print the version'
complete -c qelstat-report -l help -d 'Show the usage'
