#!/usr/bin/env bash
# qelstat-report against general text tools on the same generated log: the summary of the
# whole log (count, sums and maxima of session time, active time, characters and commands),
# and the whole table as CSV. Prints a table of the times (the mean of several runs).
#
# Usage: bench/report-vs-tools.sh [BUILD_DIR] [LINES] [CSV_LINES]
#   BUILD_DIR  a build with bin/qelstat-report and bin/qelstat-genlog (default: build)
#   LINES      lines of the summary log (default: 10000000)
#   CSV_LINES  lines of the CSV log (default: 1000000)
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build}
lines=${2:-10000000}
csv_lines=${3:-1000000}
report=$build/bin/qelstat-report
genlog=$build/bin/qelstat-genlog
for program in "$report" "$genlog"; do
    [ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 1; }
done
for tool in hyperfine datamash gawk mawk; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/stats.log
csv_log=$work/csv.log
echo "Generating $lines and $csv_lines lines in $work ..." >&2
"$genlog" "$lines" --output "$log"
"$genlog" "$csv_lines" --seed 2 --output "$csv_log"

# A "today" after the generated span, so that "All" holds every session. No time zone work
# for the text tools: pin the zone for ours too.
export TZ=UTC LC_ALL=C.UTF-8
today=2038-03-01

# The same figures from each tool: the count, the sums and the maxima.
awk_program='{ d = $2 - $1; n++; st += d; sa += $5; sc += $3; sm += $4;
  if (d > md) md = d; if ($5 > ma) ma = $5; if ($3 > mc) mc = $3; if ($4 > mm) mm = $4 }
  END { printf "%d %d %d %d %d %d %d %d %d\n", n, st, sa, sc, sm, md, ma, mc, mm }'
ours="$report --log $log --today $today --summary"
datamash_cmd="datamash -t, count 1 sum 1 sum 2 sum 5 sum 3 sum 4 max 5 max 3 max 4 < $log"
gawk_cmd="gawk -F, '$awk_program' $log"
mawk_cmd="mawk -F, '$awk_program' $log"
csv_cmd="$report --log $csv_log --today $today --format csv"

echo "Checking that the tools agree ..." >&2
read -r n st sa sc sm md ma mc mm < <(eval "$gawk_cmd")
json=$($report --log "$log" --today $today --summary --format json)
expect="\"count\": $n,"
grep -q "$expect" <<<"$json" || { echo "count differs: gawk $n" >&2; echo "$json" >&2; exit 1; }
grep -q "\"totals\": {\"sessionSeconds\": $st, \"activeSeconds\": $sa, \"typedCharacters\": $sc, \"executedCommands\": $sm}" <<<"$json" ||
    { echo "totals differ from gawk's $st $sa $sc $sm" >&2; echo "$json" >&2; exit 1; }
rows=$($csv_cmd | wc -l)

echo "Timing ..." >&2
hyperfine --style none --warmup 1 --runs 5 --export-csv "$work/summary.csv" \
    -n qelstat-report "$ours" -n datamash "$datamash_cmd" -n mawk "$mawk_cmd" \
    -n gawk "$gawk_cmd" >/dev/null
hyperfine --style none --warmup 1 --runs 5 --export-csv "$work/csv.csv" \
    -n "qelstat-report --format csv" "$csv_cmd > /dev/null" >/dev/null

mean() { # file name: the mean wall-clock seconds
    awk -F, -v name="$2" 'NR > 1 && $1 == name { print $2 }' "$1"
}
cpu() { # file name: the mean user plus system seconds, which other load on the machine
    # inflates less than the wall clock
    awk -F, -v name="$2" 'NR > 1 && $1 == name { print $5 + $6 }' "$1"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1fx", a / b }'; }

ours_s=$(mean "$work/summary.csv" qelstat-report)
ours_cpu=$(cpu "$work/summary.csv" qelstat-report)
echo
echo "Summary of all $n sessions of $lines lines ($(du -h "$log" | cut -f1)), load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-30s %9s %9s %12s %12s\n' "tool" "wall s" "cpu s" "wall ratio" "cpu ratio"
for name in qelstat-report datamash mawk gawk; do
    s=$(mean "$work/summary.csv" "$name")
    c=$(cpu "$work/summary.csv" "$name")
    printf '%-30s %9.3f %9.3f %12s %12s\n' "$name" "$s" "$c" "$(ratio "$s" "$ours_s")" \
        "$(ratio "$c" "$ours_cpu")"
done
echo
echo "Whole table as CSV, $csv_lines lines ($((rows - 8)) sessions, $rows rows)"
name="qelstat-report --format csv"
printf '%-30s %9.3f %9.3f\n' "$name" "$(mean "$work/csv.csv" "$name")" "$(cpu "$work/csv.csv" "$name")"
