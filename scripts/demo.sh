#!/usr/bin/env bash
# Builds the command and runs the main job: the starter template, a check of the examples, and a
# scripted run that locks the sheets, fills a voucher, prints it to PDF and unlocks them again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh qxrvch
qxrvch=./build/qxrvch
rm -rf out && mkdir -p out
# A settings file of the demo's own, made fresh by the first command that needs it; its print
# folder lies under XDG_DATA_HOME, so the printouts land in out/data/qxrvch/printouts.
export XDG_DATA_HOME="$PWD/out/data"
settings=out/settings.json
$qxrvch --help
$qxrvch new-template out/template.json
$qxrvch check out/template.json
$qxrvch check examples/voucher.json
$qxrvch run --settings "$settings" examples/print-voucher.txt
$qxrvch snapshot --settings "$settings" out/voucher-printed.json 电汇凭证 out/voucher.png
$qxrvch run --settings "$settings" examples/assist-voucher.txt
$qxrvch snapshot --settings "$settings" out/voucher-assisted.json 电汇凭证 out/voucher-assisted.png
# What the workbook does on its own: the picture's click, a new sheet, a voucher copied from
# the one its D2 names, a renamed voucher, the margins button, and closing.
$qxrvch run --settings "$settings" examples/workbook-events.txt
# The administrator's side: a password for the designer (the demo's own), and access to the
# macro project allowed in the settings, as docs/settings.md tells an administrator to do.
printf 'demo2026\n' | $qxrvch passwd --settings "$settings"
sed -i 's/"trustMacroProjectAccess": false/"trustMacroProjectAccess": true/' "$settings"
$qxrvch run --settings "$settings" examples/design-voucher.txt
$qxrvch snapshot --settings "$settings" out/designed.json 电汇凭证 out/designed.png
# The same voucher and the designer in the browser, as `qxrvch serve` shows them.
if command -v chromium >/dev/null && [ -d tests/screen/browser/node_modules/playwright-core ]; then
  QXRVCH="$(realpath "$qxrvch")" node tests/screen/browser/demo_shots.mjs out "$settings" out/voucher-printed.json demo2026
fi
echo "printouts:"
ls -1 out/data/qxrvch/printouts
