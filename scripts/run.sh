#!/usr/bin/env bash
# Builds the program and opens the statistics window on the sample log (the log beside the
# executable, when there is one, is left as it is). Without a display it prints the headless
# report of the same log instead. Installs what it needs on a fresh Debian 12 machine.
set -euo pipefail

cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build
# Every option set, so that whatever configured build/ before, the programs are built.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELSTAT_GUI=ON \
      -DQELSTAT_TESTS=OFF -DQELSTAT_BENCH=OFF -DQELSTAT_WERROR=OFF -DQELSTAT_SANITIZE=OFF \
      -DQELSTAT_FUZZ=OFF >/dev/null
# The programs, and with them what `cmake --install build` needs.
cmake --build build -j "$(nproc)" --target qelstat qelstat-report qelstat-record

bin=build/bin
[ -f "$bin/stats.log" ] || cp data/sample-stats.log "$bin/stats.log"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$bin/qelstat" ]; then
    exec "$bin/qelstat" "$@"
fi
echo "No display: the headless report of $bin/stats.log follows." >&2
exec "$bin/qelstat-report" "$@"
