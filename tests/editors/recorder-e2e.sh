#!/usr/bin/env bash
# Drives the real Vim or Neovim in tmux as a person does, with the recorder enabled by
# `packadd qelstat` from the packages staged in the build tree, and checks what qelstat-record
# received.
# Usage: recorder-e2e.sh vim|nvim SCENARIO QELSTAT_RECORD VIM_PACKAGE NVIM_PACKAGE
#   session  a known text, known commands, a save and a quit give one exact line
#   idle     a pause longer than the idle limit is not active
#   killed   an editor killed with SIGKILL after a checkpoint is recovered by the next run
#   two      two editors at once give two lines
#   failing  a failing or missing qelstat-record is reported once, then the session recorded
#   show     :QelStat starts the window program with the session's line, without a shell, and
#            the window outlives the editor
#   stretches  a Python file of one work tree, a Markdown file of another, the first again: three
#            lines with their projects and languages, one after the other without a gap
#   outside  a file outside any work tree has no project
#   exclude  input in a file of an excluded folder counts nothing and splits no stretch
#   cpp      a C++ file's language is C++
set -uo pipefail

editor=$1
scenario=$2
record=$(realpath "$3")
# The packages' folders for 'packpath': pack/qelstat/opt/qelstat below each.
vim_pack=$(realpath "$4/../../../..")
nvim_pack=$(realpath "$5/../../../..")
if [ "$editor" = vim ]; then editor_name=Vim; else editor_name=Neovim; fi
machine=$(hostname)

for program in "$editor" tmux; do
    command -v "$program" >/dev/null || { echo "FAIL: $program is not installed"; exit 1; }
done

work=$(mktemp -d)
sock=qelstat-$editor-$scenario-$$
cleanup() {
    local pids pid deadline=$((SECONDS + 10))
    pids=$(tmux -L "$sock" list-panes -a -F '#{pane_pid}' 2>/dev/null)
    tmux -L "$sock" kill-server 2>/dev/null
    # An editor that is hung up still ends its session into $work: let it finish first.
    for pid in $pids; do
        while [ -e "/proc/$pid" ] && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    done
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
unset VIMINIT EXINIT MYVIMRC
log=$work/stats.log
open_dir=$XDG_STATE_HOME/qel-text-editor/open

fail() {
    echo "FAIL: $*"
    for pane in $(tmux -L "$sock" list-panes -a -F '#{session_name}' 2>/dev/null); do
        echo "--- screen of $pane:"
        tmux -L "$sock" capture-pane -p -t "$pane"
    done
    echo "--- log:"
    cat "$log" 2>/dev/null
    exit 1
}

# Polls a condition with a generous deadline: the machine may be busy.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + 30))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "waited in vain for $what"
        sleep 0.1
    done
}

# The test's rc: both packages on the packpath (only one may record), the settings, packadd.
# Neovim's is Lua and sets its settings after packadd, through setup{}.
write_rc() { # idle_seconds checkpoint_seconds record_program window_program [excluded folder]
    local exclude=${5:+"'$5'"}
    if [ "$editor" = vim ]; then
        rc=$work/vimrc
        cat >"$rc" <<VIMRC
set nocompatible ttimeout ttimeoutlen=20 shortmess+=I
let &packpath = '$nvim_pack,$vim_pack,' . &packpath
let g:qelstat_idle_seconds = $1
let g:qelstat_checkpoint_seconds = $2
let g:qelstat_record_program = '$3'
let g:qelstat_program = '$4'
let g:qelstat_log = '$log'
let g:qelstat_exclude = [$exclude]
packadd qelstat
VIMRC
    else
        rc=$work/init.lua
        cat >"$rc" <<LUA
vim.opt.shortmess:append('I')
-- Neovim's Python provider would look for a Python with its module for seconds at a .py file.
vim.g.loaded_python3_provider = 0
vim.opt.packpath:prepend({ '$vim_pack', '$nvim_pack' })
vim.cmd('packadd qelstat')
require('qelstat').setup({ idle_seconds = $1, checkpoint_seconds = $2, record_program = '$3',
                           program = '$4', log = '$log', exclude = { $exclude } })
LUA
    fi
}

# Starts the editor in a tmux session of its own (the pane's process is the editor itself),
# with $display as its X display (none unless set).
start() { # name [file]
    local command
    if [ "$editor" = vim ]; then
        command=(vim -n -i NONE -u "$rc")
    else
        command=(nvim -n -i NONE -u "$rc")
    fi
    tmux -L "$sock" new-session -d -x 100 -y 30 -s "$1" -e "DISPLAY=${display-}" -e WAYLAND_DISPLAY= \
        -- "${command[@]}" "${@:2}"
    wait_for "$editor to start in $1" screen_has "$1" '^~'
}

screen_has() { tmux -L "$sock" capture-pane -p -t "$1" 2>/dev/null | grep -qE -- "$2"; }
screen_shows() { tmux -L "$sock" capture-pane -p -t "$1" 2>/dev/null | grep -qF -- "$2"; }
screen_lacks() { ! screen_has "$@"; }
cursor_column_is() { [ "$(tmux -L "$sock" display-message -p -t "$1" '#{cursor_x}')" = "$2" ]; }
keys() { tmux -L "$sock" send-keys -t "$1" "${@:2}"; }
text() { tmux -L "$sock" send-keys -t "$1" -l "$2"; }
log_lines_are() { [ -f "$log" ] && [ "$(grep -c . "$log")" -eq "$1" ]; }
editor_gone() { ! tmux -L "$sock" has-session -t "$1" 2>/dev/null; }

# Types Insert-mode text and leaves Insert mode, as a person does.
insert() { # session command text
    text "$1" "$2$3"
    wait_for "'$3' typed" screen_has "$1" "$3"
    keys "$1" Escape
    wait_for "Normal mode" screen_lacks "$1" 'INSERT'
}

# A ':' command line entered.
ex() { # session command
    text "$1" ":$2"
    wait_for ":$2 on the command line" screen_shows "$1" ":$2"
    keys "$1" Enter
}

# Splits a log line into begin end characters commands active and its labels, label[KEY].
declare -A label
split_line() { # line
    local rest token tokens
    IFS=, read -r begin end characters commands active rest <<<"$1"
    label=()
    IFS=, read -ra tokens <<<"$rest"
    for token in "${tokens[@]}"; do label[${token%%=*}]=${token#*=}; done
}

# The one log line, split.
read_line() {
    split_line "$(cat "$log")"
}

# The line's labels: this project (none when empty) and language, this editor and machine.
check_labels() { # project language
    [ "${label[project]-}" = "$1" ] || fail "project '${label[project]-}', expected '$1'"
    [ "${label[language]-}" = "$2" ] || fail "language '${label[language]-}', expected '$2'"
    [ "${label[editor]-}" = "$editor_name" ] || fail "editor '${label[editor]-}'"
    [ "${label[machine]-}" = "$machine" ] || fail "machine '${label[machine]-}', expected '$machine'"
}

check_times() { # t0 t1
    [ "$begin" -ge "$1" ] && [ "$end" -ge "$begin" ] && [ "$end" -le "$2" ] ||
        fail "begin $begin and end $end are not within the test's $1..$2"
    [ "$active" -ge 0 ] && [ "$active" -le $((end - begin)) ] ||
        fail "active $active is not within the session's $((end - begin)) seconds"
}

case $scenario in
session)
    write_rc 120 60 "$record" qelstat
    t0=$(date +%s)
    start main
    insert main i 'hello world'             # 11 characters, no command
    insert main o 'second line'             # 11 characters; o opened a line: 1 command
    keys main x                             # 1 command
    wait_for "x" screen_has main '^second lin$'
    keys main u                             # undo: 1 command
    wait_for "u" screen_has main '^second line$'
    ex main 's/second/third/'               # 1 command, its change not a second one
    wait_for ":s" screen_has main '^third line$'
    ex main "echo 'hi there'"               # 1 command
    wait_for ":echo" screen_has main '^hi there'
    text main ':foo'                        # abandoned: none
    wait_for ":foo typed" screen_has main ':foo'
    keys main Escape
    wait_for ":foo abandoned" screen_lacks main ':foo'
    text main ':  '                         # blank: none
    keys main Enter
    keys main dd                            # 1 command
    wait_for "dd" screen_lacks main '^third line$'
    keys main '$'                           # motions: none
    wait_for "\$" cursor_column_is main 10
    keys main 0
    wait_for "0" cursor_column_is main 0
    ex main "w $work/saved.txt"             # 1 command (writing is no second one)
    wait_for ":w" test -s "$work/saved.txt"
    ex main q                               # 1 command
    wait_for "the session's line" log_lines_are 1
    t1=$(date +%s)
    # Both packages are on the packpath, but only this editor's recorded: one line once it is gone.
    wait_for "$editor to quit" editor_gone main
    log_lines_are 1 || fail "$(grep -c . "$log") lines for one session"
    read_line
    [ "$(cat "$work/saved.txt")" = "hello world" ] || fail "saved '$(cat "$work/saved.txt")'"
    [ "$characters" = 22 ] || fail "characters $characters, typed 22"
    [ "$commands" = 8 ] || fail "commands $commands, expected 8 (o x u :s :echo dd :w :q)"
    check_times "$t0" "$t1"
    check_labels '' Text
    # Every gap was short, so the whole session but the last instant is active.
    [ "$active" -ge $((end - begin - 2)) ] || fail "active $active of $((end - begin)) seconds"
    ls "$open_dir" 2>/dev/null | grep -q . && fail "a checkpoint is left: $(ls "$open_dir")"
    ;;
idle)
    write_rc 2 60 "$record" qelstat
    t0=$(date +%s)
    start main
    text main 'iab'
    wait_for "ab typed" screen_has main '^ab'
    # The pause under test: longer than the idle limit of 2 seconds.
    sleep 5
    text main 'cd'
    wait_for "cd typed" screen_has main '^abcd'
    keys main Escape
    wait_for "Normal mode" screen_lacks main 'INSERT'
    ex main 'q!'
    wait_for "the session's line" log_lines_are 1
    t1=$(date +%s)
    read_line
    [ "$characters" = 4 ] || fail "characters $characters, typed 4"
    [ "$commands" = 1 ] || fail "commands $commands, expected 1 (:q!)"
    check_times "$t0" "$t1"
    check_labels '' Text
    [ "$active" -le $((end - begin - 4)) ] ||
        fail "active $active of $((end - begin)) seconds: the pause of 5 seconds was counted"
    ;;
killed)
    write_rc 120 1 "$record" qelstat
    t0=$(date +%s)
    start main
    pid=$(tmux -L "$sock" display-message -p -t main '#{pane_pid}')
    text main 'iabc'
    wait_for "abc typed" screen_has main '^abc'
    keys main Escape
    wait_for "Normal mode" screen_lacks main 'INSERT'
    checkpoint_holds_abc() { grep -qs -- ',3,0,' "$open_dir/$editor-$pid-"*; }
    wait_for "a checkpoint of the 3 characters" checkpoint_holds_abc
    kill -KILL "$pid"
    wait_for "the editor to die" editor_gone main
    # tmux may keep it a zombie a while, and a zombie's pid still names a process.
    wait_for "the editor to be reaped" test ! -e "/proc/$pid"
    [ -s "$log" ] && fail "the log was written by a killed editor"
    "$record" --log "$log" recover || fail "qelstat-record recover ended with $?"
    t1=$(date +%s)
    log_lines_are 1 || fail "recover did not append one line"
    read_line
    [ "$characters,$commands" = 3,0 ] || fail "recovered $characters characters, $commands commands"
    check_times "$t0" "$t1"
    check_labels '' Text
    ls "$open_dir" | grep -q . && fail "the checkpoint is left after recovery"
    ;;
two)
    write_rc 120 60 "$record" qelstat
    start one
    start two
    insert one i 'aa'
    insert two i 'bbb'
    ex one 'q!'
    ex two 'q!'
    wait_for "two lines" log_lines_are 2
    counts=$(cut -d, -f3 "$log" | sort | tr '\n' ' ')
    [ "$counts" = "2 3 " ] || fail "characters per line: $counts, expected 2 and 3"
    ;;
failing)
    # A qelstat-record that fails while $work/broken exists, as on a full disk.
    cat >"$work/record" <<SCRIPT
#!/bin/sh
if [ -e "$work/broken" ]; then echo "qelstat-record: $log: No space left on device" >&2; exit 1; fi
exec "$record" "\$@"
SCRIPT
    chmod +x "$work/record"
    touch "$work/broken"
    write_rc 120 1 "$work/record" qelstat
    start main
    wait_for "the failure's message" screen_has main '^qelstat: qelstat-record: .*(session kept, retried)'
    text main 'ixy'
    wait_for "xy typed" screen_has main '^xy'
    keys main Escape
    wait_for "Normal mode" screen_lacks main 'INSERT'
    # Each second's checkpoint fails again meanwhile, without a message of its own.
    sleep 3
    ex main "call writefile(split(execute('messages'), \"\\n\"), '$work/messages')"
    wait_for "the messages" test -s "$work/messages"
    said=$(grep -c 'session kept, retried' "$work/messages")
    [ "$said" = 1 ] || fail "the failure was reported $said times"
    rm "$work/broken"
    wait_for "a checkpoint once it works" sh -c "ls '$open_dir' 2>/dev/null | grep -q ."
    ex main 'q!'
    wait_for "the session's line" log_lines_are 1
    read_line
    [ "$characters" = 2 ] || fail "characters $characters, typed 2"
    # A program that is not there at all: one message naming it.
    write_rc 120 1 "$work/no-such-record" qelstat
    start missing
    wait_for "the message of the missing program" screen_has missing 'no-such-record not found'
    ;;
show)
    # A window program that writes down its arguments, one per line, a while after it started:
    # by then the editor has quit, and the window must have outlived it.
    cat >"$work/window" <<SCRIPT
#!/bin/sh
sleep 1
printf '%s\n' "\$@" >"$work/window-arguments"
SCRIPT
    chmod +x "$work/window"
    write_rc 120 60 "$record" "$work/window"
    display='' start nodisplay
    ex nodisplay QelStat
    wait_for "the message without a display" screen_has nodisplay 'no display'
    [ -e "$work/window-arguments" ] && fail "the window was started without a display"
    display=:99 start main
    insert main i "a;b 'c'd"
    ex main QelStat
    ex main 'q!'
    wait_for "the editor to quit" editor_gone main
    wait_for "the window program" test -s "$work/window-arguments"
    [ "$(wc -l <"$work/window-arguments")" = 1 ] ||
        fail "the window got $(wc -l <"$work/window-arguments") arguments"
    split_line "$(cat "$work/window-arguments")"
    [ "$characters" = 8 ] || fail "the window got '$(cat "$work/window-arguments")'"
    check_labels '' Text
    ;;
stretches)
    # A work tree whose .git is a folder, and one whose .git is a file (as a linked work tree's).
    mkdir -p "$work/one/.git" "$work/two"
    echo "gitdir: $work/elsewhere" >"$work/two/.git"
    write_rc 120 60 "$record" qelstat
    t0=$(date +%s)
    start main "$work/one/a.py"
    insert main i 'import os'               # one, Python: 9 characters
    ex main w                               # 1 command
    wait_for ":w of a.py" test -s "$work/one/a.py"
    ex main "e $work/two/b.md"              # 2 commands, still in one
    wait_for "b.md" screen_shows main 'b.md'
    [ -s "$log" ] && fail "a line before any input in b.md"
    insert main i '# Notes'                 # two, Markdown: its stretch begins; 7 characters
    wait_for "the first stretch's line while the editor runs" log_lines_are 1
    ex main w                               # 1 command
    wait_for ":w of b.md" test -s "$work/two/b.md"
    ex main "e $work/one/a.py"              # 2 commands, still in two
    wait_for "a.py again" screen_has main '^import os'
    insert main A ' as o'                   # one, Python again: 5 characters
    wait_for "the second stretch's line" log_lines_are 2
    ex main wq                              # 1 command
    wait_for "the third stretch's line" log_lines_are 3
    t1=$(date +%s)
    wait_for "$editor to quit" editor_gone main
    log_lines_are 3 || fail "$(grep -c . "$log") lines, expected 3"
    expected=('one Python 9 2' 'two Markdown 7 2' 'one Python 5 1')
    previous_end=$t0
    for n in 1 2 3; do
        split_line "$(sed -n ${n}p "$log")"
        read -r project language typed done <<<"${expected[n - 1]}"
        check_labels "$project" "$language"
        [ "$characters,$commands" = "$typed,$done" ] ||
            fail "line $n: $characters characters and $commands commands, expected $typed and $done"
        # One after the other: each begins where the one before ended.
        if [ $n = 1 ]; then
            [ "$begin" -ge "$t0" ] || fail "line 1 begins at $begin, before the test's $t0"
        else
            [ "$begin" = "$previous_end" ] || fail "line $n begins at $begin, the one before ended at $previous_end"
        fi
        [ "$end" -ge "$begin" ] && [ "$active" -le $((end - begin)) ] ||
            fail "line $n: $begin..$end with $active active seconds"
        previous_end=$end
    done
    [ "$previous_end" -le "$t1" ] || fail "the last line ends at $previous_end, after the test's $t1"
    ls "$open_dir" 2>/dev/null | grep -q . && fail "a checkpoint is left: $(ls "$open_dir")"
    ;;
outside)
    mkdir -p "$work/plain"
    write_rc 120 60 "$record" qelstat
    start main "$work/plain/notes.md"
    insert main i 'no project'
    ex main wq
    wait_for "the session's line" log_lines_are 1
    read_line
    [ "$characters" = 10 ] || fail "characters $characters, typed 10"
    check_labels '' Markdown
    ;;
exclude)
    # The excluded folder given with ~, as a person writes it; its file would be a stretch of
    # its own (no project) if it were recorded.
    mkdir -p "$work/one/.git" "$HOME/secret"
    write_rc 120 60 "$record" qelstat '~/secret'
    t0=$(date +%s)
    start main "$work/one/a.py"
    insert main i 'ab'                      # 2 characters
    ex main w                               # 1 command
    wait_for ":w of a.py" test -s "$work/one/a.py"
    ex main "e $HOME/secret/s.py"           # 2 commands
    wait_for "s.py" screen_shows main 's.py'
    insert main i 'hidden'                  # nothing counts in the excluded file...
    # ...nor the pause between two of its inputs, longer than any other of the test.
    sleep 3
    insert main A 'more'
    ex main w
    wait_for ":w of s.py" test -s "$HOME/secret/s.py"
    ex main "e $work/one/a.py"
    wait_for "a.py again" screen_has main '^ab$'
    insert main A 'cd'                      # 2 characters
    ex main wq                              # 3 commands
    wait_for "the session's line" log_lines_are 1
    t1=$(date +%s)
    wait_for "$editor to quit" editor_gone main
    log_lines_are 1 || fail "$(grep -c . "$log") lines: the excluded file split the stretch"
    read_line
    [ "$characters,$commands" = 4,3 ] ||
        fail "$characters characters and $commands commands, expected 4 and 3 outside ~/secret"
    check_labels one Python
    check_times "$t0" "$t1"
    [ "$active" -le $((end - begin - 3)) ] ||
        fail "active $active of $((end - begin)) seconds: the pause in the excluded file was counted"
    ;;
cpp)
    write_rc 120 60 "$record" qelstat
    start main "$work/main.cpp"
    insert main i 'int x'
    ex main wq
    wait_for "the session's line" log_lines_are 1
    read_line
    check_labels '' 'C++'
    ;;
*)
    echo "unknown scenario $scenario" >&2
    exit 2
    ;;
esac
# What the log received, for the record of the run.
[ -s "$log" ] && sed 's/^/log: /' "$log"
echo PASS
