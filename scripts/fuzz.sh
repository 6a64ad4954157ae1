#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-fuzz/ and runs each for SECONDS (60 unless given), all at once, starting
# from its seeds in tests/fuzz/corpus/. New inputs the fuzzers find go to build-fuzz/corpus/;
# an input that breaks a target is kept in build-fuzz/findings/ and fails the run.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
bash scripts/setup.sh
source scripts/sanitizer_options.sh
targets=(document settings script macro session)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQXRVCH_FUZZ=ON -DQXRVCH_SANITIZE="address;undefined" -DBUILD_TESTING=OFF -DQXRVCH_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# Whole allocation stacks cost the fuzzers nine inputs in ten; only the session target prints,
# and so meets the one library leak that needs them to be told apart (tests/lsan_suppressions.txt):
# it leaves leaks to the sanitized tests, which run its seeds with whole stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS/fast_unwind_on_malloc=0/fast_unwind_on_malloc=1}
declare -A dict=([document]=json [settings]=json [script]=script [session]=script [macro]=macro)
declare -A leaks=([session]=0)

root=$PWD
out=$root/build-fuzz
declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/findings/$t" "$out/logs"
  rm -f "$out/findings/$t"/*
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=${leaks[$t]:-1}" "$out/tests/fuzz/fuzz_$t" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -dict="$root/tests/fuzz/dict/${dict[$t]}.dict" \
    -detect_leaks="${leaks[$t]:-1}" -artifact_prefix="$out/findings/$t/" \
    "$out/corpus/$t" "$root/tests/fuzz/corpus/$t" >"$out/logs/$t.log" 2>&1 &
  pids[$t]=$!
done
failed=()
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || true)
    echo "fuzz $t: ${runs:-?} inputs in ${seconds}s, nothing found"
  else
    failed+=("$t")
    echo "fuzz $t: FAILED (log build-fuzz/logs/$t.log, input in build-fuzz/findings/$t/)"
    tail -n 60 "$out/logs/$t.log"
  fi
done
echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
((${#failed[@]} == 0))
