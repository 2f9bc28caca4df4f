#!/usr/bin/env bash
# Drives the built window program under a real X server as a user would: one instance per
# user, activation of the running one, a restart after SIGKILL, Ctrl+C in a date picker, a
# chart saved through the file dialog, the message for an empty log, and a log that is never
# modified. Needs DISPLAY (with a window manager) and xdotool; exits 77 (skipped) without them.
# Usage: window-e2e.sh <qelstat executable> <sample stats.log>
set -uo pipefail

program=$1
sample=$2

if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v xclip >/dev/null ||
    ! xdpyinfo >/dev/null 2>&1; then
    echo "no X display, xdotool or xclip: skipped"
    exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Instances of this test never meet the user's own: they have their own runtime folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Without a stats.log beside it the window reads the user's log: an empty data folder of its own.
export XDG_DATA_HOME=$work/data
mkdir "$XDG_DATA_HOME"

# The visible main window of a process, found by its class; empty after the timeout.
main_window() { # pid seconds
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --all --onlyvisible --pid "$1" --class TQelStatMainForm 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# Waits for a process of this shell to end; sets code to its exit code, or to "timeout".
await_exit() { # pid seconds
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || { code=timeout; return; }
        sleep 0.1
    done
    wait "$1"
    code=$?
}

fingerprint() { # file: content hash and modification time in nanoseconds
    echo "$(sha256sum <"$1" | cut -d' ' -f1) $(stat -c %.9Y "$1")"
}

app=$work/app
mkdir "$app"
cp "$program" "$app/qelstat"
cp "$sample" "$app/stats.log"
touch -d '2001-02-03 04:05:06' "$app/stats.log"
log_before=$(fingerprint "$app/stats.log")

echo "== first start, from another folder: the window comes up"
(cd / && exec "$app/qelstat") &
first=$!
pids+=("$first")
window=$(main_window "$first" 20) || fail "no main window of class TQelStatMainForm"
[ "$(xdotool getwindowname "$window")" = "QEL Text Editor - Statistics" ] ||
    fail "caption is '$(xdotool getwindowname "$window")'"
xprop -id "$window" WM_CLASS | grep -q '"TQelStatMainForm", "TQelStatMainForm"' ||
    fail "WM_CLASS is $(xprop -id "$window" WM_CLASS)"

echo "== second start: exits 0 and brings the first window to the front"
other_title="qelstat-e2e-other-$$"
xmessage -title "$other_title" -geometry +0+0 "another program" 2>/dev/null &
other=$!
pids+=("$other")
other_window=""
for _ in $(seq 50); do
    other_window=$(xdotool search --onlyvisible --name "^$other_title\$" 2>/dev/null | head -1)
    [ -n "$other_window" ] && break
    sleep 0.2
done
[ -n "$other_window" ] || fail "the other program's window did not come up"
xdotool windowactivate --sync "$other_window"
[ "$(xdotool getactivewindow)" = "$other_window" ] || fail "could not activate another window"

"$app/qelstat" 946893600,946897200,1,2,3 &
second=$!
pids+=("$second")
await_exit "$second" 20
[ "$code" = 0 ] || fail "second start ended with $code"
activated=""
for _ in $(seq 50); do
    [ "$(xdotool getactivewindow)" = "$window" ] && { activated=yes; break; }
    sleep 0.1
done
[ -n "$activated" ] || fail "the first window was not activated"
kill -0 "$first" || fail "the first instance ended"

echo "== the first killed with SIGKILL: the next start comes up"
kill -9 "$first"
wait "$first" 2>/dev/null
"$app/qelstat" &
third=$!
pids+=("$third")
window=$(main_window "$third" 20) || fail "no window after a restart over a killed instance"

echo "== Ctrl+C in a date picker copies the chart, not the picker's text"
xdotool windowactivate --sync "$window"
printf 'marker' | xclip -selection clipboard
sleep 0.3
xdotool key --clearmodifiers Tab # from the report range list to the begin date
sleep 0.3
xdotool key --clearmodifiers ctrl+c
copied=""
for _ in $(seq 50); do
    xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -q '^image/svg+xml$' &&
        { copied=yes; break; }
    sleep 0.1
done
[ -n "$copied" ] || fail "Ctrl+C in the date picker did not copy the chart: clipboard holds" \
    "'$(xclip -selection clipboard -o 2>/dev/null | head -c 80)'"
# grep reads to the end: with -q it would stop at the first match (the drawing's title, near its
# start), and xclip, still writing, would fail the pipe under pipefail.
xclip -selection clipboard -o -t image/svg+xml | grep -c 'by Day of Week' >/dev/null ||
    fail "the copied drawing is not the chart"

echo "== File > Save Chart As: a path typed into the file dialog"
saved=$work/saved/chart.png
mkdir "$work/saved"
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+s
dialog=""
for _ in $(seq 100); do
    dialog=$(xdotool search --all --onlyvisible --pid "$third" --name '^Save Chart As$' 2>/dev/null | head -1)
    [ -n "$dialog" ] && break
    sleep 0.2
done
[ -n "$dialog" ] || fail "Ctrl+S brought up no dialog titled 'Save Chart As'"
xdotool windowactivate --sync "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "$saved"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    [ -s "$saved" ] && break
    sleep 0.1
done
[ -s "$saved" ] || fail "no chart was saved to $saved"
file "$saved" | grep -q 'PNG image data' || fail "$saved is not a PNG image: $(file "$saved")"
[ "$(ls -A "$work/saved")" = "chart.png" ] || fail "more than the chart in the folder: $(ls -A "$work/saved")"

echo "== File > Exit ends the program with exit code 0"
# The menu opens when the window gets to it: a key sent before that goes elsewhere, so a try
# that did not end the program is closed and made again.
for _ in 1 2 3; do
    xdotool windowactivate --sync "$window"
    xdotool key --clearmodifiers alt+f
    sleep 1
    xdotool key --clearmodifiers x
    await_exit "$third" 10
    [ "$code" = timeout ] || break
    xdotool key --clearmodifiers Escape Escape
done
[ "$code" = 0 ] || fail "File > Exit ended with $code"

# The message box of a start whose log yields no session; OK ends the program with code 0.
expect_load_failure() { # folder arguments...
    local folder=$1 box=""
    shift
    "$folder/qelstat" "$@" &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 100); do
        box=$(xdotool search --all --onlyvisible --pid "$pid" \
            --name '^QEL Text Editor Statistics Plug-in$' 2>/dev/null | head -1)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || fail "no message box titled 'QEL Text Editor Statistics Plug-in'"
    xdotool windowactivate --sync "$box"
    xdotool key --clearmodifiers Return
    await_exit "$pid" 20
    [ "$code" = 0 ] || fail "the start without sessions ended with $code"
}

echo "== an empty log: the message box, then exit code 0 after OK"
empty=$work/empty
mkdir "$empty"
cp "$program" "$empty/qelstat"
: >"$empty/stats.log"
touch -d '2001-02-03 04:05:06' "$empty/stats.log"
empty_before=$(fingerprint "$empty/stats.log")
expect_load_failure "$empty"

echo "== no log, a session on the command line: the message box all the same"
missing=$work/missing
mkdir "$missing"
cp "$program" "$missing/qelstat"
expect_load_failure "$missing" 946893600,946897200,1,2,3
[ ! -e "$missing/stats.log" ] || fail "a stats.log was created"

echo "== a stats.log that is no regular file: the message box, no wait for ever"
for kind in folder device fifo; do
    odd=$work/odd-$kind
    mkdir "$odd"
    cp "$program" "$odd/qelstat"
    case $kind in
        folder) mkdir "$odd/stats.log" ;;
        device) ln -s /dev/zero "$odd/stats.log" ;;
        fifo) mkfifo "$odd/stats.log" ;;
    esac
    expect_load_failure "$odd" 946893600,946897200,1,2,3
done

echo "== the logs are unchanged"
[ "$(fingerprint "$app/stats.log")" = "$log_before" ] || fail "stats.log was modified"
[ "$(fingerprint "$empty/stats.log")" = "$empty_before" ] || fail "the empty stats.log was modified"

echo "PASS"
