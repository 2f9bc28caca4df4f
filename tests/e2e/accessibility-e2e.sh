#!/usr/bin/env bash
# Reads the window through AT-SPI, the accessibility bus of Linux screen readers: a D-Bus
# session of its own with the accessibility bus launched in it, and the window made accessible
# without a desktop's setting. Exits 77 (skipped) without a display, the bus or pyatspi.
# Usage: accessibility-e2e.sh [SCRIPT.py] <qelstat> <qelstat-report> <stats.log> ARGUMENTS...
#   SCRIPT.py, one of this folder's, reads the window (atspi-window.py when not given); the
#   arguments after the log are its own (see its usage).
set -uo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1 || [ ! -x "$launcher" ] ||
    ! command -v dbus-run-session >/dev/null || ! command -v xdotool >/dev/null ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "no X display, accessibility bus, xdotool or pyatspi: skipped"
    exit 77
fi

here=$(cd "$(dirname "$0")" && pwd)
script=atspi-window.py
if [[ "${1:-}" == *.py ]]; then
    script=$1
    shift
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- bash -c '
    "$0" --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    /usr/bin/python3 "$1" "$2" "$3" "$4" "$5" "$6"
    code=$?
    kill "$launcher" 2>/dev/null
    exit $code' "$launcher" "$here/$script" "$@"
