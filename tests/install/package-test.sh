#!/usr/bin/env bash
# Installs the Debian package with apt-get, uses what it installed from PATH as a user would
# (the versions, a summary of the log in the user's data folder, a session recorded by Emacs,
# a chart image through the installed module, the man page, the bash completion of --chart, a
# labelled Vim session recorded by the installed recorder through `packadd qelstat`), then purges it and
# checks that nothing it installed is left. Needs root and a machine that may be changed: the
# test command's. Exits 77 (skipped) without root or apt-get.
# Usage: package-test.sh <qelstat_VERSION_ARCH.deb> <version> <sample stats.log>
set -uo pipefail

deb=$(realpath "$1")
version=$2
sample=$(realpath "$3")

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "not root, or no apt-get: skipped"
    exit 77
fi

work=$(mktemp -d)
installed=0
sock=qelstat-package-$$
cleanup() {
    tmux -L "$sock" kill-server 2>/dev/null
    [ "$installed" = 1 ] && DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q qelstat >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A package left from an earlier run would hide what this one installs.
if dpkg-query -W -f='${Status}' qelstat 2>/dev/null | grep -q 'installed'; then
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q qelstat >/dev/null
fi

echo "== apt-get install $(basename "$deb")"
# What the package lists: the paths that exist before it are shared with other packages.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/*$' \
    >"$work/listed"
while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/listed" >"$work/shared"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    echo "FAIL: apt-get install"
    exit 1
}
installed=1
dpkg -L qelstat | grep -v '^/\.$' | sort >"$work/dpkg-list"

# The user of the installed programs: a home, a data folder, no display.
export HOME=$work/home XDG_DATA_HOME=$work/home/data
mkdir -p "$XDG_DATA_HOME/qel-text-editor"
cp "$sample" "$XDG_DATA_HOME/qel-text-editor/stats.log"
unset DISPLAY WAYLAND_DISPLAY
cd "$work" || exit 1

echo "== from PATH: the versions"
[ "$(command -v qelstat-report)" = /usr/bin/qelstat-report ] ||
    fail "qelstat-report is not /usr/bin/qelstat-report on PATH: $(command -v qelstat-report)"
out=$(qelstat-report --version 2>&1)
[ "$out" = "qelstat-report $version" ] || fail "qelstat-report --version printed '$out'"
out=$(qelstat --version 2>&1)
[ "$out" = "qelstat $version" ] || fail "qelstat --version printed '$out'"
out=$(qelstat-record --version 2>&1)
[ "$out" = "qelstat-record $version" ] || fail "qelstat-record --version printed '$out'"

echo "== a summary of the log in the user's data folder"
[ -e /usr/bin/stats.log ] && fail "a stats.log lies beside the installed programs"
qelstat-report --summary >summary.txt 2>summary.err || fail "--summary: $(cat summary.err)"
qelstat-report --log "$sample" --summary >expected.txt 2>/dev/null
[ -s summary.txt ] && cmp -s summary.txt expected.txt ||
    fail "--summary without --log did not read \$XDG_DATA_HOME/qel-text-editor/stats.log"

echo "== Emacs: (require 'qelstat) and (qelstat-mode 1) record a session"
# --batch keeps Emacs's site-lisp folders on its load-path; the line goes through the
# installed qelstat-record to the user's log.
lines=$(grep -c . "$XDG_DATA_HOME/qel-text-editor/stats.log")
emacs --batch --eval "(progn (require 'qelstat) (qelstat-mode 1))" >emacs.out 2>&1 ||
    fail "Emacs with the installed recorder: $(cat emacs.out)"
grep -q 'qelstat:' emacs.out && fail "the Emacs recorder reported: $(cat emacs.out)"
last=$(tail -n 1 "$XDG_DATA_HOME/qel-text-editor/stats.log")
# *scratch* is in lisp-interaction-mode: the installed language table names it.
[ "$(grep -c . "$XDG_DATA_HOME/qel-text-editor/stats.log")" -eq $((lines + 1)) ] &&
    [[ $last =~ ^[0-9]+,[0-9]+,0,0,0, ]] &&
    [ "${last#*,*,*,*,*,}" = "language=Emacs Lisp,editor=Emacs,machine=$(hostname)" ] ||
    fail "Emacs's session is not the log's last line: $last"

echo "== a chart image through the installed module"
qelstat-report --log "$sample" --chart day-of-week --output x.png 2>image.err || fail "--output x.png: $(cat image.err)"
[ "$(head -c 8 x.png 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "x.png is no PNG image"

echo "== the man pages"
page=$(man -w qelstat-report 2>&1) || fail "man -w qelstat-report: $page"
case $page in /usr/share/man/man1/qelstat-report.1*) ;; *) fail "man -w qelstat-report: $page" ;; esac
page=$(man -w qelstat-record 2>&1) || fail "man -w qelstat-record: $page"
case $page in /usr/share/man/man1/qelstat-record.1*) ;; *) fail "man -w qelstat-record: $page" ;; esac
man -w qelstat >/dev/null 2>&1 || fail "man -w qelstat"

echo "== bash: qelstat-report --chart <TAB>"
# Loaded as an interactive bash loads it: bash-completion finds the file by the command's name.
completed=$(bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    _completion_loader qelstat-report
    function=$(complete -p qelstat-report | sed -nE "s/.* -F ([^ ]+) .*/\1/p")
    [ -n "$function" ] || exit 1
    COMP_WORDS=(qelstat-report --chart ""); COMP_CWORD=2; COMP_LINE="qelstat-report --chart "
    COMP_POINT=${#COMP_LINE}
    "$function" qelstat-report "" --chart
    printf "%s\n" "${COMPREPLY[@]}"' 2>&1 | sort | tr '\n' ' ')
expected=$(printf '%s\n' day-of-week hour-of-day month-of-year day week month weekday-hour \
    calendar project language editor machine | sort | tr '\n' ' ')
[ "$completed" = "$expected" ] || fail "completed '$completed', expected '$expected'"

echo "== Vim: packadd qelstat records a labelled session through the installed qelstat-record"
# Typed in Vim as a person types into a Python file, with nothing but the enabling line in the
# user's vimrc; the line names the language from the installed table, the editor and the machine.
for path in /usr/share/vim/vimfiles/pack/qelstat/opt/qelstat/plugin/qelstat.vim \
            /usr/share/nvim/site/pack/qelstat/opt/qelstat/plugin/qelstat.lua; do
    [ -f "$path" ] || fail "$path is not installed"
done
log=$XDG_DATA_HOME/qel-text-editor/stats.log
lines_before=$(wc -l <"$log")
printf 'set nocompatible ttimeout ttimeoutlen=20\npackadd qelstat\n' >"$HOME/.vimrc"
screen_has() { tmux -L "$sock" capture-pane -p 2>/dev/null | grep -qE -- "$1"; }
wait_for() { # what, command...
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || { fail "waited in vain for $what"; return 1; }
        sleep 0.1
    done
}
recorded() { [ "$(wc -l <"$log")" -gt "$lines_before" ]; }
tmux -L "$sock" new-session -d -x 100 -y 30 -- vim -n -i NONE "$work/hello.py" &&
    wait_for "vim to start" screen_has '^~' &&
    tmux -L "$sock" send-keys -l 'ihello' && wait_for "hello typed" screen_has '^hello' &&
    tmux -L "$sock" send-keys Escape && tmux -L "$sock" send-keys -l ':q!' &&
    wait_for ":q! typed" screen_has '^:q!' && tmux -L "$sock" send-keys Enter &&
    wait_for "the session's line in $log" recorded
recorded && {
    IFS=, read -r _ _ characters commands _ labels < <(tail -n 1 "$log")
    [ "$characters,$commands" = 5,1 ] ||
        fail "Vim recorded $characters characters and $commands commands, expected 5 and 1"
    [ "$labels" = "language=Python,editor=Vim,machine=$(hostname)" ] ||
        fail "Vim's line is labelled '$labels'"
    qelstat-report --check >/dev/null || fail "the log with Vim's line does not check clean"
}

echo "== apt-get remove --purge"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q qelstat >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    fail "apt-get remove --purge"
}
installed=0
dpkg-query -W -f='${Status}' qelstat 2>/dev/null | grep -q 'installed' &&
    fail "dpkg still lists qelstat"
left=0
while read -r path; do
    grep -qxF "$path" "$work/shared" && continue
    if [ -e "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path"
        left=1
    fi
done <"$work/dpkg-list"
[ "$left" = 0 ] || fail "files of the package are left after the purge"

[ "$failures" = 0 ] || exit 1
echo "PASS"
