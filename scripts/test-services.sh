#!/usr/bin/env bash
# Starts or stops what the GUI, end-to-end and printing tests need: an X server with a small
# window manager, and a CUPS server whose default queue prints to PDF.
# Usage: scripts/test-services.sh start|stop     (start prints the variables to export)
set -euo pipefail

state=${QELSTAT_SERVICES_DIR:-/tmp/qelstat-test-services}
display=${QELSTAT_TEST_DISPLAY:-:97}

start() {
    mkdir -p "$state"
    if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
        Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
        for _ in $(seq 50); do
            xdpyinfo -display "$display" >/dev/null 2>&1 && break
            sleep 0.1
        done
        DISPLAY=$display openbox >"$state/openbox.log" 2>&1 &
        echo $! >"$state/openbox.pid"
        sleep 0.5
    fi
    if command -v cupsd >/dev/null; then
        if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
            cupsd -f >"$state/cupsd.log" 2>&1 &
            echo $! >"$state/cupsd.pid"
            for _ in $(seq 50); do
                lpstat -r 2>/dev/null | grep -q 'is running' && break
                sleep 0.1
            done
        fi
        if ! lpstat -p PDF >/dev/null 2>&1; then
            lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
        fi
        lpadmin -d PDF >/dev/null 2>&1 || true
        cupsenable PDF >/dev/null 2>&1 || true
        cupsaccept PDF >/dev/null 2>&1 || true
    fi
    echo "DISPLAY=$display"
}

stop() {
    for name in openbox xvfb cupsd; do
        if [ -f "$state/$name.pid" ]; then
            kill "$(cat "$state/$name.pid")" 2>/dev/null || true
            rm -f "$state/$name.pid"
        fi
    done
}

case "${1:-}" in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
