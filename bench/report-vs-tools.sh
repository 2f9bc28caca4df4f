#!/usr/bin/env bash
# Every speed goal of qelstat-report and the window side by side in one run, on one generated
# log, each figure printed with its peer's and the ratio:
#   - --summary against datamash, gawk and `wc -l` (one scan, the limit), wall time and peak
#     memory (/usr/bin/time -v);
#   - --chart hour-of-day --measure characters against a gawk script giving the same 24 values;
#   - --format csv against gawk printing the same table with strftime (the same bytes);
#   - the same sessions with labels (qelstat-genlog --labels, about 2.8 times the bytes):
#     --summary against `wc -l` of that file, and --chart project and --summary --project NAME
#     against its --summary;
#   - the window: start to shown (first pixels, bench/window-shown.py) at 10 M sessions less
#     the --summary time of that log, against the same difference for the sample log (needs
#     DISPLAY, e.g. from scripts/test-services.sh; skipped without one).
# The outputs are checked to agree before anything is timed.
#
# Usage: bench/report-vs-tools.sh [BUILD_DIR] [LINES] [RUNS]
#   BUILD_DIR  a build with bin/qelstat-report, bin/qelstat and bin/qelstat-genlog (default build)
#   LINES      lines of the log (default 10000000)
#   RUNS       timed runs of each fast command (default 5; the slow text tools run 3 times)
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
lines=${2:-10000000}
runs=${3:-5}
report=$build/bin/qelstat-report
window=$build/bin/qelstat
genlog=$build/bin/qelstat-genlog
for program in "$report" "$window" "$genlog"; do
    [ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 1; }
done
for tool in hyperfine datamash gawk python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/stats.log
labelled=$work/labelled.log
echo "Generating $lines lines in $work, without labels and with ..." >&2
"$genlog" "$lines" --output "$log"
# The same sessions, every line with its labels: about 2.8 times the bytes.
"$genlog" "$lines" --labels --output "$labelled"

# A "today" after the generated span, so that "All" holds every session. The text tools know no
# time zone or regional format: ours runs in UTC and the C locale too.
export TZ=UTC LC_ALL=C.UTF-8
today=2038-03-01
ours="$report --log $log --today $today"

# ---- the programs compared --------------------------------------------------------------
summary_awk='{ d = $2 - $1; n++; st += d; sa += $5; sc += $3; sm += $4;
  if (d > md) md = d; if ($5 > ma) ma = $5; if ($3 > mc) mc = $3; if ($4 > mm) mm = $4 }
  END { printf "%d %d %d %d %d %d %d %d %d\n", n, st, sa, sc, sm, md, ma, mc, mm }'
# Characters by hour of day: each session spread over the clock hours it spans, at its rate per
# second, in the tool's order of operations; a session of no length counts in its first hour.
hour_awk='{ b = $1; len = $2 - $1; sod = b % 86400; h = int(sod / 3600)
  if (len == 0) { s[h] += $3; next }
  r = $3 / len; piece = 3600 - sod % 3600; if (piece > len) piece = len
  s[h] += piece * r; rest = len - piece
  for (first = 1; first || rest > 0; first = 0) {
    piece = rest < 3600 ? rest : 3600; h = (h + 1) % 24; s[h] += piece * r; rest -= piece } }
  END { for (h = 0; h < 24; h++) printf "%.17g\n", s[h] }'
# The whole table as the tool writes it: header, one row per session, the summary rows.
csv_awk='function hms(t) { return sprintf("%02d:%02d:%02d", int(t / 3600), int(t % 3600 / 60), t % 60) }
  BEGIN { print "Date,Begin,End,Session Time,Active Time,Characters,Commands" }
  { d = $2 - $1; n++; st += d; sa += $5; sc += $3; sm += $4
    if (d > md) md = d; if ($5 > ma) ma = $5; if ($3 > mc) mc = $3; if ($4 > mm) mm = $4
    print strftime("%-d %b %Y", $1, 1) "," strftime("%H:%M:%S", $1, 1) "," \
          strftime("%H:%M:%S", $2, 1) "," hms(d) "," hms($5) "," $3 "," $4 }
  END { print ",,,,,,"; print "Total:,,," hms(st) "," hms(sa) "," sc "," sm
    print "Average:,,," hms(int(st / n)) "," hms(int(sa / n)) "," int(sc / n) "," int(sm / n)
    print "Max:,,," hms(md) "," hms(ma) "," mc "," mm; print ",,,,,,"
    print "Sessions:," n ",,,,,"; print ",,,,,," }'

summary_cmd="$ours --summary"
datamash_cmd="datamash -t, count 1 sum 1 sum 2 sum 5 sum 3 sum 4 max 5 max 3 max 4 < $log"
gawk_summary_cmd="gawk -F, '$summary_awk' $log"
wc_cmd="wc -l $log"
hour_cmd="$ours --chart hour-of-day --measure characters --format csv"
gawk_hour_cmd="gawk -F, '$hour_awk' $log"
csv_cmd="$ours --format csv"
gawk_csv_cmd="gawk -F, '$csv_awk' $log"

# ---- the outputs agree ------------------------------------------------------------------
echo "Checking that the outputs agree ..." >&2
read -r n st sa sc sm md ma mc mm < <(eval "$gawk_summary_cmd")
json=$($summary_cmd --format json)
grep -q "\"count\": $n," <<<"$json" || { echo "count differs: gawk $n" >&2; exit 1; }
grep -q "\"totals\": {\"sessionSeconds\": $st, \"activeSeconds\": $sa, \"typedCharacters\": $sc, \"executedCommands\": $sm}" <<<"$json" ||
    { echo "totals differ from gawk's $st $sa $sc $sm" >&2; echo "$json" >&2; exit 1; }
python3 - <(eval "$hour_cmd") <(eval "$gawk_hour_cmd") <<'EOF' || exit 1
import sys
ours = [float(line.split(",")[-1]) for line in open(sys.argv[1]).read().split("\n")[1:] if line]
theirs = [float(line) for line in open(sys.argv[2]) if line.strip()]
if ours != theirs:
    sys.exit("hour-of-day values differ:\n%s\n%s" % (ours, theirs))
EOF
ours_sum=$(eval "$csv_cmd" | md5sum)
gawk_sum=$(eval "$gawk_csv_cmd" | md5sum)
[ "$ours_sum" = "$gawk_sum" ] || { echo "the CSV tables differ" >&2; exit 1; }

# ---- timing -----------------------------------------------------------------------------
echo "Timing (load $(cut -d' ' -f1 /proc/loadavg)) ..." >&2
time_all() { # export name runs name command ...
    local file=$1 n=$2
    shift 2
    local args=()
    while [ $# -gt 0 ]; do
        args+=(-n "$1" "$2 >/dev/null")
        shift 2
    done
    hyperfine --style none --warmup 1 --runs "$n" --export-csv "$work/$file.csv" "${args[@]}" \
        >/dev/null 2>>"$work/hyperfine.log"
}
time_all summary "$runs" qelstat-report "$summary_cmd" wc "$wc_cmd" datamash "$datamash_cmd"
time_all gawk-summary 3 gawk "$gawk_summary_cmd"
time_all hour "$runs" qelstat-report "$hour_cmd"
time_all gawk-hour 3 gawk "$gawk_hour_cmd"
time_all csv 3 qelstat-report "$csv_cmd"
# The labelled log: --summary against wc -l of its own bytes, and the label views beside its
# --summary: the chart by project, and the summary of the largest project alone (its name from
# the chart).
ours_labelled="$report --log $labelled --today $today"
labelled_cmd="$ours_labelled --summary"
project_cmd="$ours_labelled --chart project"
top_project=$($ours_labelled --chart project --format json |
    sed -n 's/.*"name": "\([^"]*\)".*/\1/p' | head -n 1)
narrowed_cmd="$ours_labelled --summary --project '$top_project'"
time_all labels "$runs" summary "$labelled_cmd" wc "wc -l $labelled" project "$project_cmd" \
    narrowed "$narrowed_cmd"
time_all gawk-csv 3 gawk "$gawk_csv_cmd"

mean() { awk -F, -v name="$2" 'NR > 1 && $1 == name { print $2 }' "$work/$1.csv"; }
peak() { # command: its peak resident memory in MB
    /usr/bin/time -v bash -c "$1 >/dev/null" 2>&1 |
        awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
check() { # value op limit
    awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN {
        ok = op == ">=" ? v >= l : v <= l; printf "%s", ok ? "met" : "NOT met" }'
}
row() { printf '  %-44s %9s s %9s MB\n' "$1" "$2" "${3:--}"; }

ours_s=$(mean summary qelstat-report)
datamash_s=$(mean summary datamash)
gawk_s=$(mean gawk-summary gawk)
wc_s=$(mean summary wc)
ours_mb=$(peak "$summary_cmd")
echo
echo "Log: $lines lines, $(du -h "$log" | cut -f1), $n sessions; mean wall times"
echo "--summary"
row "qelstat-report --summary" "$(printf %.3f "$ours_s")" "$ours_mb"
row "datamash (the same figures)" "$(printf %.3f "$datamash_s")" "$(peak "$datamash_cmd")"
row "gawk (the same figures)" "$(printf %.3f "$gawk_s")" "$(peak "$gawk_summary_cmd")"
row "wc -l (one scan)" "$(printf %.3f "$wc_s")" "$(peak "$wc_cmd")"
r=$(ratio "$datamash_s" "$ours_s"); echo "  datamash / ours  $r x   (goal >= 8: $(check "$r" ">=" 8))"
r=$(ratio "$gawk_s" "$ours_s"); echo "  gawk / ours      $r x   (goal >= 25: $(check "$r" ">=" 25))"
r=$(ratio "$ours_s" "$wc_s"); echo "  ours / wc -l     $r x   (goal <= 2: $(check "$r" "<=" 2))"
echo "  peak memory      $ours_mb MB (goal < 32: $(check "$ours_mb" "<=" 31.999))"

echo "--chart hour-of-day --measure characters"
ours_h=$(mean hour qelstat-report)
gawk_h=$(mean gawk-hour gawk)
row "qelstat-report" "$(printf %.3f "$ours_h")" "$(peak "$hour_cmd")"
row "gawk (the same 24 values)" "$(printf %.3f "$gawk_h")"
r=$(ratio "$gawk_h" "$ours_h"); echo "  gawk / ours      $r x   (goal >= 6: $(check "$r" ">=" 6))"

echo "--format csv (the whole table)"
ours_c=$(mean csv qelstat-report)
gawk_c=$(mean gawk-csv gawk)
row "qelstat-report" "$(printf %.3f "$ours_c")" "$(peak "$csv_cmd")"
row "gawk with strftime (the same bytes)" "$(printf %.3f "$gawk_c")"
r=$(ratio "$gawk_c" "$ours_c"); echo "  gawk / ours      $r x   (goal >= 10: $(check "$r" ">=" 10))"

echo "the labelled log (labels on nearly every line): --summary, --chart project and" \
     "--summary --project NAME (${top_project:-no project})"
label_s=$(mean labels summary)
label_wc_s=$(mean labels wc)
project_s=$(mean labels project)
narrowed_s=$(mean labels narrowed)
row "qelstat-report --summary" "$(printf %.3f "$label_s")" "$(peak "$labelled_cmd")"
row "wc -l (one scan)" "$(printf %.3f "$label_wc_s")"
r=$(ratio "$label_s" "$label_wc_s"); echo "  ours / wc -l     $r x   (goal <= 2: $(check "$r" "<=" 2))"
row "qelstat-report --chart project" "$(printf %.3f "$project_s")"
row "qelstat-report --summary --project NAME" "$(printf %.3f "$narrowed_s")"
r=$(ratio "$project_s" "$label_s"); echo "  chart / summary  $r x   (goal <= 1.5: $(check "$r" "<=" 1.5))"
r=$(ratio "$narrowed_s" "$label_s"); echo "  narrowed / summary $r x (goal <= 1.2: $(check "$r" "<=" 1.2))"

# ---- the window -------------------------------------------------------------------------
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    echo "window: skipped (no X display)"
    exit 0
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The window reads stats.log beside the program: a folder per log.
window_start() { # log: the least start-to-shown seconds of several starts, and its cpu seconds
    local folder=$work/window-$RANDOM
    mkdir "$folder"
    cp "$window" "$folder/qelstat"
    ln -s "$1" "$folder/stats.log"
    for _ in $(seq "$runs"); do
        python3 "$root/bench/window-shown.py" "$folder/qelstat"
    done | sort -n | head -1
}
least_summary() { # log: the least --summary seconds of several runs
    hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/least.json" \
        "$report --log $1 --today $today --summary >/dev/null" >/dev/null 2>>"$work/hyperfine.log"
    python3 -c "import json,sys; print(min(json.load(open(sys.argv[1]))['results'][0]['times']))" \
        "$work/least.json"
}
"$genlog" 1000000 --output "$work/1m.log"
echo "window start to shown (least of $runs starts) less --summary (least of $runs runs)"
printf '  %-28s %10s %10s %12s\n' "log" "shown s" "summary s" "difference"
declare -A difference
for name in sample 1000000 "$lines"; do
    case $name in
        sample) file=$root/data/sample-stats.log ;;
        1000000) file=$work/1m.log ;;
        *) file=$log ;;
    esac
    read -r shown cpu < <(window_start "$file")
    summary=$(least_summary "$file")
    difference[$name]=$(awk -v a="$shown" -v b="$summary" 'BEGIN { printf "%.3f", a - b }')
    printf '  %-28s %10.3f %10.3f %12s   (window cpu %.2f s)\n' "$name lines" "$shown" "$summary" \
        "${difference[$name]}" "$cpu"
done
extra=$(awk -v a="${difference[$lines]}" -v b="${difference[sample]}" 'BEGIN { printf "%.3f", a - b }')
echo "  $lines lines' difference less the sample's: $extra s (goal <= 0.2: $(check "$extra" "<=" 0.2))"
