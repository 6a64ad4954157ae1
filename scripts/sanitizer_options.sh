# Sourced from the top of the tree by scripts/sanitize.sh and scripts/fuzz.sh: how the
# sanitizers report. Every report stops the program; leaks are checked with whole allocation
# stacks, so that the few leaks of the font libraries can be told from ours
# (tests/lsan_suppressions.txt says which and why).
export ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_leaks=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan_suppressions.txt:print_suppressions=0
