#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   1. build/, with warnings as errors: the unit and GUI tests under CTest
#      (GUI tests headless), and the benchmarks built;
#   2. build-asan/, with AddressSanitizer and UndefinedBehaviorSanitizer: the
#      unit and GUI tests once more;
#   3. the fuzz targets: each corpus replayed, then FUZZ_SECONDS (default 5) of
#      fuzzing per target (scripts/fuzz.sh without --kurz for long runs).
# A test that skips itself fails the command. As root, the test that needs a
# read-only directory would skip itself: it is left out and runs as the user
# nobody in files_ohne_rechte instead.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

ausgelassen=()
if [ "$(id -u)" -eq 0 ]; then
  ausgelassen=(-E '^Schreibfehler\.ReadOnlyDirectory$')
  echo "test.sh: running as root; Schreibfehler.ReadOnlyDirectory runs as nobody (files_ohne_rechte)"
fi

# Runs the tests of one build directory. CTest counts a skipped test as
# passed; here it fails.
tests_ausfuehren() {
  local log status=0
  log="$(mktemp)"
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$(nproc)" "${ausgelassen[@]}" 2>&1 |
    tee "$log" || status=$?
  if grep -qE '^[[:space:]]*[0-9]+ - .* \((Skipped|Disabled)\)$' "$log"; then
    echo "test.sh: tests in $1 were skipped (listed above); a skipped test fails the test command" >&2
    status=1
  fi
  rm -f "$log"
  return "$status"
}

# Seconds each part took, for keeping an eye on the command's length.
zeit() { echo "test.sh: $1 took $((SECONDS - start)) s"; start=$SECONDS; }
start=$SECONDS

bash scripts/setup.sh -DTELIDOR_BUILD_TESTS=ON -DTELIDOR_BUILD_BENCH=ON -DTELIDOR_WERROR=ON
zeit "building"
tests_ausfuehren build
zeit "the tests"

# Memory faults and undefined behaviour: the same tests built with the
# sanitizers (optimised lightly so that the numeric tests stay quick), any
# report ending the test at once. Warnings are errors here too: GCC's
# warnings change under instrumentation, and this build sees them.
sanitizer="-fsanitize=address,undefined -fno-sanitize-recover=all"
BUILD_DIR=build-asan BUILD_TYPE=None bash scripts/setup.sh \
  -DTELIDOR_BUILD_TESTS=ON -DTELIDOR_BUILD_BENCH=OFF -DTELIDOR_WERROR=ON \
  "-DCMAKE_CXX_FLAGS=-O1 -g1 -fno-omit-frame-pointer $sanitizer" \
  "-DCMAKE_EXE_LINKER_FLAGS=$sanitizer" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizer"
zeit "building with the sanitizers"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1 \
  tests_ausfuehren build-asan
zeit "the tests with the sanitizers"

TELIDOR_WERROR=ON bash scripts/fuzz.sh --kurz "${FUZZ_SECONDS:-5}"
zeit "fuzzing"
