#!/usr/bin/env bash
# The time of a whole `qelstat-record append` run against a log of a million lines (the goal:
# within 5 ms), beside the time of starting /bin/true on the same machine, the floor of any
# run. The program never reads the log, so its size must not show in the figure; the same run
# against an empty log is timed too.
#
# Usage: bench/record-append.sh [BUILD_DIR] [LINES] [RUNS]
#   BUILD_DIR  a build with bin/qelstat-record and bin/qelstat-genlog (default build)
#   LINES      lines of the big log (default 1000000)
#   RUNS       timed runs of each command (default 300)
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build}
lines=${2:-1000000}
runs=${3:-300}
record=$build/bin/qelstat-record
genlog=$build/bin/qelstat-genlog
for program in "$record" "$genlog"; do
    [ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "missing hyperfine (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
big=$work/big/stats.log
small=$work/small/stats.log
mkdir -p "$work/big" "$work/small" "$work/state"
echo "Generating $lines lines in $work ..." >&2
"$genlog" "$lines" --output "$big"
: > "$small"
line=1785675797,1785684565,9082,310,7901

# No checkpoints to recover: the run's own work only.
export XDG_STATE_HOME=$work/state
hyperfine -N --warmup 20 --runs "$runs" --export-json "$work/times.json" \
    --command-name "true" "/bin/true" \
    --command-name "append, $lines lines" "$record --log $big append $line" \
    --command-name "append, empty log" "$record --log $small append $line" \
    --command-name "append by name, labelled" "$record --log $small append --begin 1785675797 \
        --end 1785684565 --characters 9082 --commands 310 --active 7901 --project qelstat \
        --language C++ --editor Vim" >&2

python3 - "$work/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
for r in results:
    print(f"{r['command']:<28} mean {r['mean'] * 1000:6.2f} ms  median {r['median'] * 1000:6.2f} ms"
          f"  user+sys {(r['user'] + r['system']) * 1000:5.2f} ms")
PY
