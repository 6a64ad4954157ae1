#!/bin/sh
# `qxrvch run` of the example that locks the sheets, fills the demo voucher, prints it and
# unlocks them must leave one PDF in which the payer's name stands where its field lies:
# field (90, 48) less the print area's corner B2 (16.5, 13.5), plus the sheet's margins
# (30, 20) and the field's inner margin of 2 points.
set -eu
qxrvch=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -e "s|^open examples/|open $examples/|" -e "s|^save out/|save $work/|" \
  "$examples/print-voucher.txt" > "$work/print-voucher.txt"
cd "$work"
XDG_DATA_HOME="$work/data" "$qxrvch" run --settings "$work/settings.json" \
  --transcript "$work/transcript.txt" print-voucher.txt
pdfs=$(ls "$work"/data/qxrvch/printouts/*.pdf)
[ "$(echo "$pdfs" | wc -l)" -eq 1 ] || { echo "expected one PDF, found: $pdfs"; exit 1; }
grep -q "^print: .*\.pdf" "$work/transcript.txt" || { echo "the transcript names no PDF"; exit 1; }
pdftotext -bbox "$pdfs" - | awk '
  /北京某某贸易有限公司/ {
    match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
    match($0, /yMin="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7) + 0
    found = 1
    if (x < 103.5 - 2 || x > 105.5 + 2 || y < 56.5 - 3 || y > 56.5 + 3) {
      printf "payer name at (%s, %s), expected about (105.5, 56.5)\n", x, y; exit 1
    }
  }
  END { if (!found) { print "no payer name on the page"; exit 1 } }'
echo "the payer's name lies where its field lies"
