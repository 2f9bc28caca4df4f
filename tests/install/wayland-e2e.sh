#!/usr/bin/env bash
# The window natively on Wayland: under a headless weston of its own, the window maps a
# toplevel (seen in the client's own protocol log, WAYLAND_DEBUG), and a second start hands
# over its session line, which the first window takes and draws, and ends with exit code 0
# while the first keeps running. Needs weston and Qt's Wayland plug-in; exits 77 (skipped)
# without weston. QELSTAT_KEEP_LOGS=FOLDER keeps the compositor's and the clients' logs there.
# Usage: wayland-e2e.sh <qelstat executable> <sample stats.log>
set -uo pipefail

program=$1
sample=$2

if ! command -v weston >/dev/null; then
    echo "no weston: skipped"
    exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local i
    # the clients first, then their compositor
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        { kill -9 "${pids[i]}" && wait "${pids[i]}"; } 2>/dev/null
    done
    [ -n "${QELSTAT_KEEP_LOGS:-}" ] && cp "$work"/*.log "$QELSTAT_KEEP_LOGS"/ 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do
        echo "--- $(basename "$log") (last lines)"
        tail -n 15 "$log"
    done
    exit 1
}

# Waits until the command succeeds; fails the test after the deadline.
await() { # seconds description command...
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what: not within the deadline"
        sleep 0.1
    done
}

# A compositor and instances of their own: the user's session is never reached.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export WAYLAND_DISPLAY=qelstat-test-$$ QT_QPA_PLATFORM=wayland

weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --no-config >"$work/weston.log" 2>&1 &
pids+=("$!")
await 20 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

app=$work/app
mkdir "$app"
cp "$program" "$app/qelstat"
cp "$sample" "$app/stats.log"

# True once the client's protocol log shows the main window mapped: an xdg_toplevel with the
# window's title whose surface, after the compositor's first configure was acknowledged, got
# a buffer and committed it. Prints that surface's id.
mapped_surface() { # protocol log
    awk '
        match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), f, /@|[,)]/); role[f[2]] = f[4] }
        match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), f, /@|[.)]/); top[f[4]] = f[2] }
        match($0, /-> xdg_toplevel@[0-9]+\.set_title\("QEL Text Editor - Statistics"\)/) {
            split(substr($0, RSTART, RLENGTH), f, /@|\./)
            if (!main) { main = role[top[f[2]]]; xdg = top[f[2]] } }
        main && $0 ~ ("-> xdg_surface@" xdg "\\.ack_configure\\(") { acked = 1 }
        acked && $0 ~ ("-> wl_surface@" main "\\.attach\\(wl_buffer@") { attached = 1 }
        attached && $0 ~ ("-> wl_surface@" main "\\.commit\\(\\)") { print main; exit 0 }
    ' "$1" | grep .
}
window_mapped() { mapped_surface "$work/first.log" >/dev/null; }
instance_listening() { test -S "$XDG_RUNTIME_DIR/TQelStatMainForm-$(id -u)"; }
commits() { grep -c -- "-> wl_surface@$surface\\.commit()" "$work/first.log"; }

echo "== first start on Wayland: the main window maps"
WAYLAND_DEBUG=1 "$app/qelstat" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
await 30 "the main window's toplevel mapped" window_mapped
await 10 "the single-instance socket" instance_listening
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
surface=$(mapped_surface "$work/first.log")
grep -q 'xcb' "$work/first.log" && fail "the window went through X"

echo "== second start with a session line: exit code 0, the first draws what it took"
now=$(date +%s)
session="$((now - 7200)),$((now - 3600)),500,50,3000"
before=$(commits)
"$app/qelstat" "$session" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
second_ended() { ! kill -0 "$second" 2>/dev/null; }
await 20 "the second start's end" second_ended
wait "$second"
code=$?
[ "$code" = 0 ] || fail "the second start ended with $code"
first_drew_again() { [ "$(commits)" -gt "$before" ]; }
await 10 "a new frame of the first window after the handover" first_drew_again
kill -0 "$first" 2>/dev/null || fail "the first instance ended"

# What raising does here: weston offers no xdg_activation_v1, so Qt can only say so.
if grep -q 'xdg_activation_v1' "$work/first.log"; then
    echo "the compositor offers xdg_activation_v1"
fi
grep -i 'activat' "$work/first.log" | grep -v '^\[' | sort -u | sed 's/^/Qt: /'

echo "PASS"
