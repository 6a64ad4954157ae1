#!/usr/bin/env bash
# Builds the command and runs the main job: its help, and a check of the sample workbook.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
./build/qxrvch --help
./build/qxrvch check examples/sample.json
