#!/usr/bin/env bash
# Drives the window program under a real X server: a second start hands its session line over
# to the running window, whose chart then shows it (read back as the clipboard's SVG after
# Ctrl+C); once the log holds a session of the same begin it is counted once; and a line
# appended to the log reaches the chart by itself. Needs DISPLAY (with a window manager),
# xdotool and xclip; exits 77 (skipped) without them.
# Usage: handover-e2e.sh <qelstat executable> <sample stats.log>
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

# Ctrl+C in the window, then the clipboard's SVG into a file. A marker goes first, so that a
# copy is told from what the clipboard held before, whenever the window gets to it.
copy_chart() { # file
    printf 'marker' | xclip -selection clipboard
    local attempt
    for attempt in 1 2 3; do
        xdotool windowactivate --sync "$window" >/dev/null 2>&1
        xdotool key --clearmodifiers ctrl+c
        for _ in $(seq 50); do
            # grep -c reads to the end: xclip cut off by an early exit would fail the pipe.
            if xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -cx 'image/svg+xml' >/dev/null; then
                xclip -selection clipboard -t image/svg+xml -o >"$1" 2>/dev/null
                [ -s "$1" ] && return 0
            fi
            sleep 0.1
        done
    done
    fail "no SVG on the clipboard after Ctrl+C"
}

# Copies the chart until it differs from the given copy; fails after the timeout.
await_change() { # old-file new-file seconds
    local deadline=$((SECONDS + $3))
    while [ $SECONDS -lt $deadline ]; do
        copy_chart "$2"
        cmp -s "$1" "$2" || return 0
        sleep 0.3
    done
    fail "the chart did not change within $3 seconds"
}

app=$work/app
mkdir "$app"
cp "$program" "$app/qelstat"
cp "$sample" "$app/stats.log"

# A session of an hour that ended an hour ago: inside the window's starting period, which runs
# from the earliest session to tomorrow.
now=$(date +%s)
session="$((now - 7200)),$((now - 3600)),500,50,3000"

echo "== first start: the window comes up; its chart is copied"
"$app/qelstat" &
first=$!
pids+=("$first")
window=$(main_window "$first" 20) || fail "no main window of class TQelStatMainForm"
copy_chart "$work/before.svg"

echo "== second start with a session line: exits 0, and the first window's chart shows it"
"$app/qelstat" "$session" &
second=$!
pids+=("$second")
for _ in $(seq 200); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
wait "$second"
code=$?
[ "$code" = 0 ] || fail "second start ended with $code"
await_change "$work/before.svg" "$work/handed-over.svg" 10
kill -0 "$first" || fail "the first instance ended"

echo "== the log gets the same session: counted once"
printf '%s\n' "$session" >>"$app/stats.log"
sleep 2 # the window reads the log again within half a second of a change
copy_chart "$work/logged.svg"
cmp -s "$work/handed-over.svg" "$work/logged.svg" ||
    fail "the chart changed when the log got the command line's session"

echo "== another line appended to the log reaches the chart by itself"
printf '%s\n' "$((now - 86400 - 7200)),$((now - 86400)),1,1,1" >>"$app/stats.log"
await_change "$work/logged.svg" "$work/appended.svg" 10

echo "PASS"
