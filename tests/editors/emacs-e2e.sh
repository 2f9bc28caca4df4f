#!/usr/bin/env bash
# The Emacs recorder driven as a person drives Emacs: tmux types into `emacs -nw`, and the log
# that the real qelstat-record writes is checked against what was typed.
# Usage: emacs-e2e.sh SCENARIO LISP_DIR QELSTAT_RECORD
#   SCENARIO: session | major-mode | disable | unwritable | two | idle | kill | closed |
#             missing | window | stretches | outside | fundamental | exclude | cpp
#   LISP_DIR: the recorder staged in the build tree (qelstat.el beside qelstat-languages.el)
# KEEP_TMP=1 keeps the test's folder (the init file, the log, what Emacs said) for a look.
set -euo pipefail

scenario=$1
lisp_dir=$(realpath "$2")
record=$(realpath "$3")
machine=$(hostname)

fail() { echo "FAIL ($scenario): $*" >&2; exit 1; }
for tool in emacs tmux; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh test)"
done

tmp=$(mktemp -d)
socket=$tmp/tmux.socket
emacs_pids=()
cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    # An Emacs that did not end with its terminal would run on: ended here.
    for pid in "${emacs_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    [ -n "${KEEP_TMP:-}" ] && echo "kept $tmp" >&2 || rm -rf "$tmp"
}
trap cleanup EXIT

# Everything the editor and the recorder touch stays in the test's folder.
export HOME=$tmp/home XDG_DATA_HOME=$tmp/data XDG_STATE_HOME=$tmp/state
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$tmp/work"
chmod 700 "$XDG_RUNTIME_DIR"
log=$tmp/stats.log
open_dir=$XDG_STATE_HOME/qel-text-editor/open

# wait_for SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

elisp_string() { local s=${1//\\/\\\\}; printf '"%s"' "${s//\"/\\\"}"; }

# write_init RECORD_PROGRAM IDLE CHECKPOINT [QELSTAT_PROGRAM]: the test's init file; $exclude,
# when set, is the one excluded folder.
write_init() {
    cat >"$tmp/init.el" <<INIT
(setq load-path (cons $(elisp_string "$lisp_dir") load-path))
(setq initial-scratch-message nil)
(require 'qelstat)
(setq qelstat-record-program $(elisp_string "$1")
      qelstat-log-file $(elisp_string "$log")
      qelstat-idle-seconds $2
      qelstat-checkpoint-seconds $3
      qelstat-program $(elisp_string "${4:-qelstat}")
      qelstat-exclude-folders (list ${exclude:+$(elisp_string "$exclude")}))
(qelstat-mode 1)
;; After the recorder's own hook: what Emacs said, for the test to read.
(add-hook 'kill-emacs-hook
          (lambda () (with-current-buffer "*Messages*"
                       (write-region nil nil $(elisp_string "$tmp/messages")))) 90)
;; Idle means the command loop reads the terminal: keys typed now are not lost.
(run-with-idle-timer 0 nil (lambda () (write-region "" nil $(elisp_string "$tmp/ready"))))
INIT
}

# start_emacs [ENV...]: Emacs in the tmux session $pane (default qel) of the test's own
# server, visiting $files (names in $tmp/work) if set, ready for keys; keys, text and screen
# act on $pane.
start_emacs() {
    rm -f "$tmp/ready"
    tmux -S "$socket" -f /dev/null new-session -d -s "${pane:-qel}" -x 100 -y 30 -c "$tmp/work" \
        "exec env $* emacs -nw -Q -l $tmp/init.el ${files-}"
    emacs_pids+=("$(tmux -S "$socket" display-message -p -t "${pane:-qel}" '#{pane_pid}')")
    wait_for 60 "Emacs to start" test -e "$tmp/ready"
}
keys() { tmux -S "$socket" send-keys -t "${pane:-qel}" "$@"; }
text() { tmux -S "$socket" send-keys -t "${pane:-qel}" -l "$1"; }
screen() { tmux -S "$socket" capture-pane -p -t "${pane:-qel}" 2>/dev/null; }
screen_has() { screen | grep -qF -- "$1"; }
back_in_a_py() { ! screen_has 'Switch to buffer' && screen_has 'a.py'; }
emacs_gone() { ! tmux -S "$socket" has-session -t "${pane:-qel}" 2>/dev/null; }
log_lines() { if [ -f "$log" ]; then grep -c . "$log" || true; else echo 0; fi; }
has_log_lines() { [ "$(log_lines)" -eq "$1" ]; }
messages_count() { grep -cF -- "$1" "$tmp/messages" || true; }

# check_line LINE T0 T1 CHARACTERS COMMANDS [PROJECT LANGUAGE]: one session of the rule, within
# the test's clock, of Emacs on this machine, and of this project (none when empty) and language
# (Emacs Lisp, *scratch*'s, when not given).
check_line() {
    local line=$1 t0=$2 t1=$3 project=${6-} language=${7-Emacs Lisp}
    [[ $line =~ ^([0-9]+),([0-9]+),([0-9]+),([0-9]+),([0-9]+)(,.*)?$ ]] || fail "not a session: '$line'"
    begin=${BASH_REMATCH[1]} end=${BASH_REMATCH[2]} active=${BASH_REMATCH[5]}
    [ "${BASH_REMATCH[3]}" -eq "$4" ] || fail "characters ${BASH_REMATCH[3]}, expected $4: $line"
    [ "${BASH_REMATCH[4]}" -eq "$5" ] || fail "commands ${BASH_REMATCH[4]}, expected $5: $line"
    [ "$t0" -le "$begin" ] && [ "$begin" -le "$end" ] && [ "$end" -le "$t1" ] ||
        fail "begin and end not within the test's $t0..$t1: $line"
    [ "$active" -le $((end - begin)) ] || fail "more active than the session: $line"
    local expected="${project:+,project=$project},language=$language,editor=Emacs,machine=$machine"
    [ "${BASH_REMATCH[6]}" = "$expected" ] || fail "labels '${BASH_REMATCH[6]}', expected '$expected'"
}

case "$scenario" in
session)
    # Characters, commands by the rule (the minibuffer's own keys and the prefix argument not
    # counted), a file saved through the minibuffer and C-x C-c. Saved as note.txt, *scratch*
    # turns to text-mode: the C-x C-c is a stretch of its own (Text after Emacs Lisp).
    write_init "$record" 120 60
    t0=$(date +%s)
    start_emacs
    text 'hello worle'                       # 11 characters
    keys BSpace                              # command 1: delete-backward-char
    text 'd'                                 # character 12
    keys C-a                                 # command 2
    keys M-x
    wait_for 30 "the M-x prompt" screen_has 'M-x'
    text 'forward-word'; keys Enter          # command 3 (the minibuffer's keys: none)
    text ','                                 # character 13
    keys C-e                                 # command 4
    keys C-u 3 '!'                           # character 14 (C-u and 3: none)
    keys C-x C-s                             # command 5: save-buffer
    wait_for 30 "the file name prompt" screen_has 'File to save in'
    text 'note.txt'; keys Enter
    wait_for 30 "the file to be saved" test -s "$tmp/work/note.txt"
    [ "$(cat "$tmp/work/note.txt")" = 'hello, world!!!' ] ||
        fail "Emacs got other keys: '$(cat "$tmp/work/note.txt")'"
    has_log_lines 0 || fail "a line before the end"
    keys C-x C-c                             # command 1 of note.txt
    wait_for 30 "the session's lines" has_log_lines 2
    t1=$(date +%s)
    wait_for 30 "Emacs to end" emacs_gone
    line=$(sed -n 1p "$log")
    check_line "$line" "$t0" "$t1" 14 5
    # Every pause was short: nearly all of the session was active.
    [ "$active" -ge $((end - begin - 3)) ] || fail "short pauses not active: $line"
    end1=$end
    check_line "$(sed -n 2p "$log")" "$t0" "$t1" 0 1 '' Text
    [ "$begin" = "$end1" ] || fail "the second stretch begins at $begin, the first ended at $end1"
    [ -z "$(ls -A "$open_dir" 2>/dev/null)" ] || fail "a checkpoint left behind: $(ls "$open_dir")"
    [ "$(messages_count 'qelstat:')" -eq 0 ] || fail "a failure reported: $(cat "$tmp/messages")"
    echo "typed: hello worle BSpace d C-a M-x forward-word RET , C-e C-u 3 ! C-x C-s note.txt RET C-x C-c"
    echo "log:   $(tr '\n' ' ' <"$log")"
    ;;

major-mode)
    # A major mode's own self-insertion (Org remaps self-insert-command) types characters; the
    # Org file is a stretch of its own after *scratch*'s.
    write_init "$record" 120 60
    t0=$(date +%s)
    start_emacs
    keys C-x C-f                             # *scratch*'s command 1: find-file
    wait_for 30 "the file name prompt" screen_has 'Find file'
    text 'note.org'; keys Enter
    wait_for 60 "Org mode" screen_has '(Org'
    text 'abc'                               # 3 characters, by org-self-insert-command
    keys C-x C-s                             # command 1 of note.org
    wait_for 30 "the file to be saved" test -s "$tmp/work/note.org"
    [ "$(cat "$tmp/work/note.org")" = abc ] || fail "Emacs got other keys: $(cat "$tmp/work/note.org")"
    keys C-x C-c                             # command 2
    wait_for 30 "the stretches' lines" has_log_lines 2
    t1=$(date +%s)
    check_line "$(sed -n 1p "$log")" "$t0" "$t1" 0 1
    check_line "$(sed -n 2p "$log")" "$t0" "$t1" 3 2 '' Org
    echo "typed: C-x C-f note.org RET abc C-x C-s C-x C-c (in Org mode)"
    echo "log:   $(tr '\n' ' ' <"$log")"
    ;;

disable)
    # Disabling the mode ends the session there; what follows is not recorded.
    write_init "$record" 120 60
    t0=$(date +%s)
    start_emacs
    text 'ab'
    keys M-x
    wait_for 30 "the M-x prompt" screen_has 'M-x'
    text 'qelstat-mode'; keys Enter          # command 1, then the end
    wait_for 30 "the session's line" has_log_lines 1
    t1=$(date +%s)
    text 'cd'
    wait_for 30 "the keys after disabling" screen_has 'abcd'
    keys C-x C-c
    wait_for 30 "Emacs to end" emacs_gone
    has_log_lines 1 || fail "$(log_lines) lines: recorded after disabling"
    check_line "$(cat "$log")" "$t0" "$t1" 2 1
    echo "typed: ab M-x qelstat-mode RET cd C-x C-c"
    echo "log:   $(cat "$log")"
    ;;

unwritable)
    # The end refused (the log is a folder): one message, and the line is sent again when
    # Emacs ends, once the log can be written; nothing lost, nothing twice.
    write_init "$record" 120 60
    mkdir "$log"
    t0=$(date +%s)
    start_emacs
    text 'ab'
    keys M-x
    wait_for 30 "the M-x prompt" screen_has 'M-x'
    text 'qelstat-mode'; keys Enter          # command 1, then the end that fails
    wait_for 30 "the message" screen_has 'qelstat: qelstat-record:'
    t1=$(date +%s)
    rmdir "$log"
    keys C-x C-c
    wait_for 30 "Emacs to end" emacs_gone
    has_log_lines 1 || fail "$(log_lines) lines after Emacs ended"
    "$record" --log "$log" recover
    has_log_lines 1 || fail "$(log_lines) lines after recovering"
    check_line "$(cat "$log")" "$t0" "$t1" 2 1
    [ -z "$(ls -A "$open_dir" 2>/dev/null)" ] || fail "a checkpoint left behind: $(ls "$open_dir")"
    [ "$(messages_count 'qelstat:')" -eq 1 ] ||
        fail "not one message: $(grep -F 'qelstat:' "$tmp/messages")"
    echo "typed: ab M-x qelstat-mode RET (log a folder), then C-x C-c (log writable)"
    echo "log:   $(cat "$log")"
    ;;

two)
    # Two Emacs at once, each its own session, ended in the other order than begun.
    write_init "$record" 120 1
    t0=$(date +%s)
    pane=first start_emacs
    pane=second start_emacs
    pane=first text 'abc'
    pane=second text 'wxyz'
    pane=second keys C-a                     # command 1 of the second
    has_two_checkpoints() { [ "$(ls "$open_dir" 2>/dev/null | grep -c '^emacs-')" -eq 2 ]; }
    wait_for 30 "a checkpoint of each" has_two_checkpoints
    pane=second keys C-x C-c
    pane=second wait_for 30 "the second Emacs to end" emacs_gone
    pane=first keys C-x C-c
    pane=first wait_for 30 "the first Emacs to end" emacs_gone
    t1=$(date +%s)
    has_log_lines 2 || fail "$(log_lines) lines for two sessions"
    check_line "$(sed -n 1p "$log")" "$t0" "$t1" 4 2
    check_line "$(sed -n 2p "$log")" "$t0" "$t1" 3 1
    [ -z "$(ls -A "$open_dir" 2>/dev/null)" ] || fail "a checkpoint left behind: $(ls "$open_dir")"
    echo "typed: abc C-x C-c in one Emacs, wxyz C-a C-x C-c in another"
    echo "log:   $(tr '\n' ' ' <"$log")"
    ;;

idle)
    # A pause longer than the idle limit is not active.
    write_init "$record" 2 60
    t0=$(date +%s)
    start_emacs
    text 'ab'
    wait_for 30 "the first keys" screen_has 'ab'
    sleep 5                                  # the pause itself, more than the 2 s limit
    text 'cd'
    wait_for 30 "the second keys" screen_has 'abcd'
    keys C-x C-c
    wait_for 30 "the session's line" has_log_lines 1
    t1=$(date +%s)
    line=$(cat "$log")
    check_line "$line" "$t0" "$t1" 4 1
    [ "$active" -le $((end - begin - 4)) ] || fail "the pause counted as active: $line"
    echo "typed: ab, a 5 s pause (limit 2 s), cd, C-x C-c"
    echo "log:   $line"
    ;;

kill)
    # Emacs killed with SIGKILL after a checkpoint: the next qelstat-record run appends it.
    write_init "$record" 120 1
    t0=$(date +%s)
    start_emacs
    text 'abc'
    has_checkpoint() { grep -qsE '(^|[^0-9])[0-9]+,[0-9]+,3,0,[0-9]+' "$open_dir"/emacs-*; }
    wait_for 30 "a checkpoint with the 3 characters" has_checkpoint
    pid=$(tmux -S "$socket" display-message -p -t qel '#{pane_pid}')
    id=$(basename "$(ls "$open_dir"/emacs-* | head -n 1)")
    [[ $id == emacs-$pid-* ]] || fail "checkpoint $id is not named after Emacs $pid"
    kill -KILL "$pid"
    # Reaped too: until then it is a zombie, to anyone a living owner.
    process_gone() { [ ! -e "/proc/$pid" ]; }
    wait_for 30 "Emacs to die" process_gone
    has_log_lines 0 || fail "a line without recovering"
    "$record" --log "$log" recover || fail "qelstat-record recover failed"
    t1=$(date +%s)
    has_log_lines 1 || fail "recover appended $(log_lines) lines"
    line=$(cat "$log")
    check_line "$line" "$t0" "$t1" 3 0
    [ "$begin" = "${id##*-}" ] || fail "the line's begin is not the ID's: $id, $line"
    "$record" --log "$log" recover
    has_log_lines 1 || fail "a second recover appended it again"
    echo "typed: abc, then SIGKILL to Emacs $pid"
    echo "log:   $line"
    ;;

closed)
    # The terminal closed under Emacs (SIGHUP), and Emacs ended with SIGTERM: each session is
    # ended as at C-x C-c.
    write_init "$record" 120 60
    t0=$(date +%s)
    for signal in HUP TERM; do
        start_emacs
        text 'abc'
        wait_for 30 "the keys" screen_has 'abc'
        pid=$(tmux -S "$socket" display-message -p -t qel '#{pane_pid}')
        if [ $signal = HUP ]; then
            tmux -S "$socket" kill-server
        else
            kill -TERM "$pid"
        fi
        process_gone() { [ ! -e "/proc/$pid" ]; }
        wait_for 30 "Emacs to end" process_gone
        tmux -S "$socket" kill-server 2>/dev/null || true
    done
    t1=$(date +%s)
    has_log_lines 2 || fail "$(log_lines) lines for two sessions"
    while read -r line; do check_line "$line" "$t0" "$t1" 3 0; done <"$log"
    [ -z "$(ls -A "$open_dir" 2>/dev/null)" ] || fail "a checkpoint left behind: $(ls "$open_dir")"
    echo "typed: abc, then SIGHUP; abc, then SIGTERM"
    echo "log:   $(tr '\n' ' ' <"$log")"
    ;;

missing)
    # qelstat-record missing: one message, Emacs goes on, the session is kept and written once
    # the program is there.
    mkdir -p "$tmp/bin"
    write_init "$tmp/bin/qelstat-record" 120 1
    t0=$(date +%s)
    start_emacs
    text 'ab'
    wait_for 30 "the message" screen_has 'qelstat: cannot run'
    # Still failing at the next checkpoints: the keys keep working and no second message.
    text 'c'
    wait_for 30 "Emacs to take keys" screen_has 'abc'
    ln -s "$record" "$tmp/bin/qelstat-record"
    has_checkpoint() { grep -qsE '[0-9]+,[0-9]+,3,0,[0-9]+' "$open_dir"/emacs-*; }
    wait_for 30 "the retried checkpoint" has_checkpoint
    keys C-x C-c
    wait_for 30 "the session's line" has_log_lines 1
    t1=$(date +%s)
    wait_for 30 "Emacs to end" emacs_gone
    check_line "$(cat "$log")" "$t0" "$t1" 3 1
    [ "$(messages_count 'qelstat:')" -eq 1 ] ||
        fail "not one message: $(grep -F 'qelstat:' "$tmp/messages")"
    echo "log:   $(cat "$log")"
    ;;

window)
    # M-x qelstat starts the window program with the session's line, no shell in between, and
    # it outlives Emacs; without a display, one message instead.
    cat >"$tmp/window" <<'WINDOW'
#!/bin/sh
printf '%s|' "$@" >"$0.args"
echo >>"$0.args"
sleep 2
echo outlived >>"$0.args"
WINDOW
    chmod +x "$tmp/window"
    write_init "$record" 120 60 "$tmp/window"
    t0=$(date +%s)
    start_emacs -u WAYLAND_DISPLAY DISPLAY=:93
    text 'xy'
    keys M-x
    wait_for 30 "the M-x prompt" screen_has 'M-x'
    text 'qelstat'; keys Enter
    wait_for 30 "the window program" test -s "$tmp/window.args"
    keys C-x C-c
    wait_for 30 "Emacs to end" emacs_gone
    t1=$(date +%s)
    args=$(head -n 1 "$tmp/window.args")
    check_line "${args%|}" "$t0" "$t1" 2 1
    [[ $args == *'|' && $args != *'|'*'|' ]] || fail "not one argument: $args"
    wait_for 30 "the window program to outlive Emacs" grep -q outlived "$tmp/window.args"
    echo "window program got: ${args%|}"

    rm -f "$tmp/window.args" "$log"
    start_emacs -u DISPLAY -u WAYLAND_DISPLAY
    keys M-x
    wait_for 30 "the M-x prompt" screen_has 'M-x'
    text 'qelstat'; keys Enter
    wait_for 30 "the message" screen_has 'qelstat: no display'
    keys C-x C-c
    wait_for 30 "Emacs to end" emacs_gone
    [ ! -e "$tmp/window.args" ] || fail "the window program started without a display"
    ;;

stretches)
    # A Python file of one work tree, a Markdown file (fundamental-mode) of another, the first
    # again: three lines, one after the other without a gap.
    mkdir -p "$tmp/work/one/.git" "$tmp/work/two"
    echo "gitdir: $tmp/elsewhere" >"$tmp/work/two/.git"
    write_init "$record" 120 60
    t0=$(date +%s)
    files=one/a.py start_emacs
    wait_for 30 "a.py in Python mode" screen_has '(Python'
    text 'import os'                         # one, Python: 9 characters
    keys C-x C-s                             # command 1
    wait_for 30 "a.py to be saved" test -s "$tmp/work/one/a.py"
    keys C-x C-f                             # command 2, still in one
    wait_for 30 "the file name prompt" screen_has 'Find file'
    text '../two/b.md'; keys Enter
    wait_for 30 "b.md" screen_has 'b.md'
    [ -s "$log" ] && fail "a line before any input in b.md"
    text '# Notes'                           # two, Markdown: its stretch begins; 7 characters
    wait_for 30 "the first stretch's line while Emacs runs" has_log_lines 1
    keys C-x C-s                             # command 1
    wait_for 30 "b.md to be saved" test -s "$tmp/work/two/b.md"
    keys C-x b                               # command 2, still in two
    wait_for 30 "the buffer prompt" screen_has 'Switch to buffer'
    keys Enter
    wait_for 30 "a.py again" screen_has '(Python'
    text ' as o'                             # one, Python again: 5 characters
    wait_for 30 "the second stretch's line" has_log_lines 2
    keys C-x C-s                             # command 1
    wait_for 30 "a.py to be saved again" grep -q 'as o' "$tmp/work/one/a.py"
    keys C-x C-c                             # command 2
    wait_for 30 "Emacs to end" emacs_gone
    t1=$(date +%s)
    has_log_lines 3 || fail "$(log_lines) lines, expected 3"
    check_line "$(sed -n 1p "$log")" "$t0" "$t1" 9 2 one Python
    end1=$end
    check_line "$(sed -n 2p "$log")" "$t0" "$t1" 7 2 two Markdown
    [ "$begin" = "$end1" ] || fail "line 2 begins at $begin, line 1 ended at $end1"
    end2=$end
    check_line "$(sed -n 3p "$log")" "$t0" "$t1" 5 2 one Python
    [ "$begin" = "$end2" ] || fail "line 3 begins at $begin, line 2 ended at $end2"
    [ -z "$(ls -A "$open_dir" 2>/dev/null)" ] || fail "a checkpoint left behind: $(ls "$open_dir")"
    echo "typed: import os C-x C-s C-x C-f ../two/b.md RET # Notes C-x C-s C-x b RET ' as o' C-x C-s C-x C-c"
    echo "log:   $(tr '\n' ' ' <"$log")"
    ;;

outside)
    # A file outside any work tree has no project.
    mkdir -p "$tmp/work/plain"
    write_init "$record" 120 60
    t0=$(date +%s)
    files=plain/a.py start_emacs
    wait_for 30 "a.py in Python mode" screen_has '(Python'
    text 'pass'
    keys C-x C-s
    wait_for 30 "a.py to be saved" test -s "$tmp/work/plain/a.py"
    keys C-x C-c
    wait_for 30 "the session's line" has_log_lines 1
    t1=$(date +%s)
    check_line "$(cat "$log")" "$t0" "$t1" 4 2 '' Python
    echo "log:   $(cat "$log")"
    ;;

fundamental)
    # Emacs has no mode for a .md file: in fundamental-mode its extension names it Markdown.
    mkdir -p "$tmp/work/one/.git"
    write_init "$record" 120 60
    t0=$(date +%s)
    files=one/README.md start_emacs
    wait_for 30 "README.md in Fundamental mode" screen_has '(Fundamental'
    text '# Title'
    keys C-x C-s
    wait_for 30 "README.md to be saved" test -s "$tmp/work/one/README.md"
    keys C-x C-c
    wait_for 30 "the session's line" has_log_lines 1
    t1=$(date +%s)
    check_line "$(cat "$log")" "$t0" "$t1" 7 2 one Markdown
    echo "log:   $(cat "$log")"
    ;;

exclude)
    # Input in a file of an excluded folder (named with ~) counts nothing, not even the pause
    # between its inputs, and splits no stretch (it would be one of its own: no project).
    mkdir -p "$tmp/work/one/.git" "$HOME/secret"
    exclude='~/secret' write_init "$record" 120 60
    t0=$(date +%s)
    files=one/a.py start_emacs
    wait_for 30 "a.py in Python mode" screen_has '(Python'
    text 'ab'                                # 2 characters
    keys C-x C-s                             # command 1
    wait_for 30 "a.py to be saved" test -s "$tmp/work/one/a.py"
    keys C-x C-f                             # command 2
    wait_for 30 "the file name prompt" screen_has 'Find file'
    text '~/secret/s.py'; keys Enter
    wait_for 30 "s.py" screen_has 's.py'
    text 'hidden'                            # nothing counts in the excluded file...
    wait_for 30 "the keys in s.py" screen_has 'hidden'
    # ...nor the pause between two of its inputs, longer than any other of the test.
    sleep 3
    text 'more'
    keys C-x C-s
    wait_for 30 "s.py to be saved" test -s "$HOME/secret/s.py"
    keys C-x b
    wait_for 30 "the buffer prompt" screen_has 'Switch to buffer'
    keys Enter
    wait_for 30 "a.py again" back_in_a_py
    text 'cd'                                # 2 characters
    keys C-x C-s                             # command 3
    wait_for 30 "a.py to be saved again" grep -q abcd "$tmp/work/one/a.py"
    keys C-x C-c                             # command 4
    wait_for 30 "Emacs to end" emacs_gone
    t1=$(date +%s)
    has_log_lines 1 || fail "$(log_lines) lines: the excluded file split the stretch"
    check_line "$(cat "$log")" "$t0" "$t1" 4 4 one Python
    [ "$active" -le $((end - begin - 3)) ] || fail "the pause in the excluded file counted: $(cat "$log")"
    echo "log:   $(cat "$log")"
    ;;

cpp)
    # A C++ file's language, as Vim and Neovim name it too.
    write_init "$record" 120 60
    t0=$(date +%s)
    files=main.cpp start_emacs
    wait_for 30 "main.cpp in C++ mode" screen_has '(C++'
    text 'int x'
    keys C-x C-s
    wait_for 30 "main.cpp to be saved" test -s "$tmp/work/main.cpp"
    keys C-x C-c
    wait_for 30 "the session's line" has_log_lines 1
    t1=$(date +%s)
    check_line "$(cat "$log")" "$t0" "$t1" 5 2 '' 'C++'
    echo "log:   $(cat "$log")"
    ;;

*)
    fail "unknown scenario"
    ;;
esac
echo "PASS ($scenario)"
