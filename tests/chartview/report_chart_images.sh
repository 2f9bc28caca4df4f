#!/usr/bin/env bash
# qelstat-report --output draws valid SVG, PNG and PDF files, with no display, for every kind.
# Usage: report_chart_images.sh PATH-TO-qelstat-report
set -euo pipefail

tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC LANG=C.UTF-8
unset DISPLAY QT_QPA_PLATFORM

# A week of sessions in January 2024.
cat >"$work/stats.log" <<'LOG'
1704103200,1704110400,100,4,5400
1704186000,1704189600,50,2,1800
1704279600,1704290400,900,30,7200
LOG

fail() { echo "FAIL: $*" >&2; exit 1; }
draw() { # file, then further options
    local file=$1
    shift
    "$tool" --log "$work/stats.log" --today 2024-01-10 --range all --chart day-of-week \
        --output "$work/$file" "$@" || fail "qelstat-report $* exited with $?"
}

draw column.svg --size 640x400
python3 - "$work/column.svg" <<'PY' || fail "column.svg is not a valid drawing of the chart"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag.endswith('svg'), root.tag
assert root.get('viewBox') == '0 0 640 400', root.get('viewBox')
text = ' '.join(t.strip() for t in root.itertext())
assert 'Time by Day of Week' in text and 'Mon' in text, text[:200]
PY

draw stacked.png --kind area --measure time
[ "$(identify -format '%w x %h' "$work/stacked.png")" = "800 x 500" ] ||
    fail "stacked.png is not an 800 x 500 PNG"
# Blue inactive time below, red active time on top.
for color in '#0000FF' '#FF0000'; do
    count=$(convert "$work/stacked.png" -fill black +opaque "$color" -fill white -opaque "$color" \
        -format '%[fx:int(mean*w*h)]' info:)
    [ "$count" -gt 1000 ] || fail "stacked.png shows $count pixels of $color"
done

draw line.pdf --kind line --flat --no-labels --measure sessions
info=$(pdfinfo "$work/line.pdf") || fail "line.pdf is not a PDF"
grep -q '^Pages: *1$' <<<"$info" || fail "line.pdf is not one page: $info"
grep -q '^Page size: *800 x 500 pts' <<<"$info" || fail "line.pdf is not 800 x 500: $info"

# A type that cannot be drawn is refused, and no file is left behind.
if "$tool" --log "$work/stats.log" --chart day-of-week --output "$work/chart.gif" 2>"$work/err"; then
    fail "a .gif output was accepted"
fi
grep -q '.svg, .png or .pdf' "$work/err" || fail "unclear message: $(cat "$work/err")"
[ ! -e "$work/chart.gif" ] || fail "chart.gif was written"
echo "chart images: ok"
