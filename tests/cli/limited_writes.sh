#!/bin/sh
# Writes cut short by a full disk (a file-size limit stands in for one): each command must fail
# with status 1 and say why, and leave what the file held before, with no temporary beside it.
set -u
qxrvch=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
check() {  # what, status, expected status, stderr file, expected text
  if [ "$2" -ne "$3" ] || ! grep -q "$5" "$4"; then
    echo "$1: status $2 (expected $3), said: $(cat "$4")"; failed=1
  fi
}
left() { ls -A "$work" | grep '\.tmp$'; }

# A workbook save stopped by the limit (SIGXFSZ) is reported; no temporary stays.
(ulimit -f 1; "$qxrvch" new-template book.json) 2>err.txt
check "new-template" $? 1 err.txt "File too large"
[ -z "$(left)" ] || { echo "temporaries left: $(left)"; failed=1; }

# A snapshot that cannot be written leaves the picture it would replace.
"$qxrvch" snapshot "$examples/voucher.json" shot.png >/dev/null && cp shot.png before.png
(ulimit -f 1; "$qxrvch" snapshot "$examples/voucher.json" shot.png) >/dev/null 2>err.txt
check "snapshot" $? 1 err.txt "File too large"
cmp -s shot.png before.png || { echo "the previous snapshot was damaged"; failed=1; }

# A transcript that cannot be written fails the run, on standard output and in a file.
# (the legality check's message makes the transcript longer than the limit)
printf 'open %s/voucher.json\nactivate 电汇凭证\nmacro PrintBT\nanswer No\n' "$examples" > open.txt
"$qxrvch" run --settings settings.json open.txt >/dev/full 2>err.txt
check "run >/dev/full" $? 1 err.txt "the transcript is lost"
echo "last run" > transcript.txt
(ulimit -f 1; "$qxrvch" run --settings settings.json --transcript transcript.txt open.txt) 2>err.txt
check "run --transcript" $? 1 err.txt "the transcript is lost"
[ "$(cat transcript.txt)" = "last run" ] || { echo "the previous transcript was damaged"; failed=1; }

[ -z "$(left)" ] || { echo "temporaries left: $(left)"; failed=1; }
[ $failed -eq 0 ] && echo "every cut-short write failed cleanly"
