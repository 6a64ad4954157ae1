#!/bin/sh
# serve prints the address line first and hands it to xdg-open; Ctrl+C (twice: the first asks
# the page about unsaved changes) ends it. Arguments: the qxrvch binary, the examples folder.
set -eu
qxrvch=$1
examples=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
cat > "$dir/bin/xdg-open" <<FAKE
#!/bin/sh
printf '%s\n' "\$1" > "$dir/opened"
FAKE
chmod +x "$dir/bin/xdg-open"
cp "$examples/voucher.json" "$dir/voucher.json"
PATH="$dir/bin:$PATH" "$qxrvch" serve --settings "$dir/settings.json" "$dir/voucher.json" > "$dir/out" 2> "$dir/err" &
pid=$!
i=0
while [ ! -s "$dir/opened" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -INT $pid
sleep 0.3
kill -INT $pid 2>/dev/null || true
wait $pid || true
first=$(head -n 1 "$dir/out")
echo "$first" | grep -Eq '^QXRVCH serving at http://127\.0\.0\.1:[0-9]+/\?token=[0-9a-f]{64}$' || { echo "address line: $first"; exit 1; }
[ "$(cat "$dir/opened")" = "${first#QXRVCH serving at }" ] || { echo "xdg-open got: $(cat "$dir/opened" 2>/dev/null)"; exit 1; }
echo "the address line went to xdg-open"
