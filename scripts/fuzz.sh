#!/usr/bin/env bash
# Builds the data-file fuzz targets with clang into build-fuzz/ and runs each
# on its corpus in build-fuzz/corpus/ (the start files from fuzz_seeds plus
# whatever earlier runs kept).
#
#   scripts/fuzz.sh [SECONDS]          long run: SECONDS (default 15) per target;
#                                      any finding fails
#   scripts/fuzz.sh --kurz [SECONDS]   the test command's run: the corpus is
#                                      replayed (a failing input fails), then
#                                      SECONDS (default 5) of fuzzing per target,
#                                      whose new findings are reported but do
#                                      not fail, so that a random discovery does
#                                      not fail an unrelated change
#
# A finding is a crash, a sanitizer report, a broken property or an input that
# takes longer than 10 s; the input is kept in build-fuzz/artifacts/ for a
# regression case in tests/files. Corpus and artifact paths are absolute
# because each target works in a directory of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

KURZ=0
if [ "${1:-}" = "--kurz" ]; then
  KURZ=1
  shift
fi
SECONDS_PER_TARGET="${1:-$([ "$KURZ" = 1 ] && echo 5 || echo 15)}"
ROOT="$(pwd)"
BUILD="$ROOT/build-fuzz"

# One target per fuzz/fuzz_<name>.cpp, so that a new one cannot be left out.
TARGETS=()
for quelle in fuzz/fuzz_*.cpp; do
  name="$(basename "$quelle" .cpp)"
  TARGETS+=("${name#fuzz_}")
done

CXX_CLANG="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$CXX_CLANG" ]; then
  echo "fuzz.sh: clang++ not found" >&2
  exit 1
fi

mkdir -p "$BUILD"
if ! { cmake -S fuzz -B "$BUILD" -DCMAKE_CXX_COMPILER="$CXX_CLANG" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DTELIDOR_WERROR="${TELIDOR_WERROR:-OFF}" &&
       cmake --build "$BUILD" -j 2; } >"$BUILD/build.log" 2>&1; then
  tail -n 40 "$BUILD/build.log" >&2
  echo "fuzz.sh: building the fuzz targets failed" >&2
  exit 1
fi
for t in "${TARGETS[@]}"; do
  if [ ! -x "$BUILD/fuzz_$t" ]; then
    echo "fuzz.sh: fuzz/fuzz_$t.cpp has no target in fuzz/CMakeLists.txt" >&2
    exit 1
  fi
done

mkdir -p "$BUILD/corpus" "$BUILD/artifacts" "$BUILD/logs"
"$BUILD/fuzz_seeds" "$BUILD/corpus"

# The targets write and fsync a file per input; on a memory file system that
# costs next to nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
found=()
for t in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/fuzz_$t"
  artifacts="$BUILD/artifacts/fuzz_$t"
  log="$BUILD/logs/fuzz_$t.log"
  mkdir -p "$corpus" "$artifacts"
  if [ "$KURZ" = 1 ]; then
    # Every input of the corpus once: these passed before, so a failure here
    # is a fault of the change under test.
    n="$(find "$corpus" -type f | wc -l)"
    if ! "$BUILD/fuzz_$t" "$corpus" -runs=0 -timeout=10 -rss_limit_mb=1024 \
        -artifact_prefix="$artifacts/" >"$BUILD/logs/fuzz_$t.replay.log" 2>&1; then
      echo "fuzz_$t: FAILED replaying its corpus, see $BUILD/logs/fuzz_$t.replay.log and $artifacts/" >&2
      tail -n 30 "$BUILD/logs/fuzz_$t.replay.log" >&2
      failed+=("$t")
      continue
    fi
    echo "fuzz_$t: corpus of $n inputs replayed"
  fi
  if "$BUILD/fuzz_$t" "$corpus" \
      -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=1024 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; then
    runs="$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz_$t: ok, $runs runs in ${SECONDS_PER_TARGET}s"
  elif [ "$KURZ" = 1 ]; then
    echo "fuzz_$t: NEW FINDING while fuzzing, see $log and $artifacts/" >&2
    tail -n 30 "$log" >&2
    found+=("$t")
  else
    echo "fuzz_$t: FAILED, see $log and $artifacts/" >&2
    tail -n 30 "$log" >&2
    failed+=("$t")
  fi
done

if [ ${#found[@]} -gt 0 ]; then
  echo "fuzz.sh: NEW FINDINGS in ${found[*]} (not counted against this run; make each a regression case)" >&2
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in: ${failed[*]}" >&2
  exit 1
fi
