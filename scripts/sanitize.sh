#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there but the browser tests: a memory fault, undefined
# behaviour or a leak fails the test it happens in. The browser tests wait for the page as long
# as the ordinary build needs; under the sanitizers the server is several times slower and some
# of their clicks go astray, so they run in the ordinary build only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/sanitizer_options.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQXRVCH_SANITIZE="address;undefined" -DQXRVCH_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --label-exclude browser
