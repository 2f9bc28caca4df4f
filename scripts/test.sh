#!/usr/bin/env bash
# Builds everything and runs every test: unit and GUI tests, end-to-end tests under a real X
# server, printing through CUPS, the core and GUI tests again under ASan/UBSan, and each fuzz
# target for a bounded time. Installs what it needs on a fresh Debian 12 machine.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
fuzz_seconds=${QELSTAT_FUZZ_SECONDS:-30}

bash scripts/install-deps.sh test

passed=0
failed=0
failures=()
record() { # name status
    if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else
        failed=$((failed + 1)); failures+=("$1"); echo "FAILED: $1"; fi
}
# Adds the counts of a ctest run (its summary line) to the totals. The services a test needs
# are started here, so a test that skipped (for want of X, CUPS or a tool) failed.
count_ctest() { # logfile stage
    local line
    line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -1)
    [ -n "$line" ] || { failed=$((failed + 1)); failures+=("$2: ctest ended without its summary"); return; }
    local nfail total skipped
    nfail=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
    skipped=$(grep -E 'Test +#[0-9]+: .*(\*\*\*Skipped|Not Run)' "$1" |
              sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/' | sort -u || true)
    local nskip=0
    if [ -n "$skipped" ]; then
        nskip=$(wc -l <<<"$skipped")
        while read -r name; do echo "SKIPPED (counted as failed): $name"; done <<<"$skipped"
    fi
    passed=$((passed + total - nfail - nskip))
    failed=$((failed + nfail + nskip))
    # ctest's own list of what failed and how ("name (Failed)", "name (Timeout)"), kept for the
    # last lines of the run
    local name
    while read -r name; do
        [ -n "$name" ] && failures+=("$2: $name")
    done < <(sed -n '/The following tests FAILED/,$p' "$1" | sed -nE 's/^[[:space:]]*[0-9]+ - (.+)$/\1/p')
    if [ -n "$skipped" ]; then
        while read -r name; do failures+=("$2: $name (skipped)"); done <<<"$skipped"
    fi
}

# Every build folder of its own, every option set: the run command's build/ is left alone.
# ccache (installed with the test packages) keeps a second run, or the next clone's, from
# compiling unchanged files again; its paths below the checkout's parent are kept relative, so
# another clone beside this one shares the cache.
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} CCACHE_NOHASHDIR=1
echo "== Build"
# The prefix is the Debian package's (its folders are then Debian's); nothing is installed here.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELSTAT_GUI=ON \
      -DQELSTAT_TESTS=ON -DQELSTAT_BENCH=ON -DQELSTAT_WERROR=ON -DQELSTAT_SANITIZE=OFF \
      -DQELSTAT_FUZZ=OFF -DQELSTAT_VSCODE=ON -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
cmake --build build-test -j "$jobs"

echo "== Services (X server, window manager, CUPS)"
eval "$(scripts/test-services.sh start | sed 's/^/export /')"
trap 'scripts/test-services.sh stop' EXIT

echo "== Tests"
set +e
ctest --test-dir build-test --output-on-failure -j "$jobs" 2>&1 | tee build-test/ctest.log
set -e
count_ctest build-test/ctest.log tests

echo "== Package: built, checked by lintian, installed, used and purged"
version=$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' build-test/CMakeCache.txt)
rm -rf build-test/package
set +e
(cd build-test && cpack -G DEB >cpack.log 2>&1) || tail -n 20 build-test/cpack.log
deb=$(ls build-test/package/qelstat_*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
    # lintian: errors fail the stage; its warnings are shown
    lintian --fail-on error "$deb"
    record "package: lintian" $?
    bash tests/install/package-test.sh "$deb" "$version" data/sample-stats.log
    record "package: install, use, purge" $?
else
    record "package: cpack -G DEB" 1
fi
set -e

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQELSTAT_GUI=ON -DQELSTAT_TESTS=ON \
      -DQELSTAT_BENCH=OFF -DQELSTAT_WERROR=ON -DQELSTAT_SANITIZE=ON -DQELSTAT_FUZZ=OFF \
      "${launcher[@]}" >/dev/null
cmake --build build-asan -j "$jobs"
set +e
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e 2>&1 | tee build-asan/ctest.log
set -e
count_ctest build-asan/ctest.log sanitizers

echo "== Fuzzing (${fuzz_seconds} s per target)"
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQELSTAT_FUZZ=ON -DQELSTAT_SANITIZE=OFF -DQELSTAT_WERROR=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    work=$(mktemp -d)
    cp -r "fuzz/corpus/${name#fuzz_}/." "$work/" 2>/dev/null || true
    set +e
    (cd "$work" && "$root/$target" -max_total_time="$fuzz_seconds" -max_len=8192 \
        -print_final_stats=1 . ) >"build-fuzz/$name.log" 2>&1
    status=$?
    set -e
    tail -n 3 "build-fuzz/$name.log"
    [ $status -eq 0 ] || tail -n 40 "build-fuzz/$name.log"
    record "$name" $status
    rm -rf "$work"
done

echo
# The last lines are what a short log keeps: name every failure there.
for name in "${failures[@]}"; do
    echo "FAILED: $name"
done
echo "qelstat: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
