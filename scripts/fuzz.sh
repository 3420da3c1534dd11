#!/usr/bin/env bash
# Builds the data-file fuzz targets with clang into build-fuzz/ and runs each
# for SECONDS seconds (default 15) on its corpus in build-fuzz/corpus/.
# Fails when a target finds a crash, a sanitizer report, a broken property or
# an input that takes longer than 10 s; the input is then kept in
# build-fuzz/artifacts/ for a regression case in tests/files. Corpus and
# artifact paths are absolute because each target works in a directory of its own.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_TARGET="${1:-15}"
ROOT="$(pwd)"
BUILD="$ROOT/build-fuzz"
TARGETS=(settings grundpar calcperfpar calctsrpar optpar grafikpar grafikoptpar estimatepar)

CXX_CLANG="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$CXX_CLANG" ]; then
  echo "fuzz.sh: clang++ not found" >&2
  exit 1
fi

mkdir -p "$BUILD"
if ! { cmake -S fuzz -B "$BUILD" -DCMAKE_CXX_COMPILER="$CXX_CLANG" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$BUILD" -j 2; } >"$BUILD/build.log" 2>&1; then
  tail -n 40 "$BUILD/build.log" >&2
  echo "fuzz.sh: building the fuzz targets failed" >&2
  exit 1
fi

mkdir -p "$BUILD/corpus" "$BUILD/artifacts" "$BUILD/logs"
"$BUILD/fuzz_seeds" "$BUILD/corpus"

# The targets write and fsync a file per input; on a memory file system that
# costs next to nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
for t in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/fuzz_$t"
  artifacts="$BUILD/artifacts/fuzz_$t"
  log="$BUILD/logs/fuzz_$t.log"
  mkdir -p "$corpus" "$artifacts"
  if "$BUILD/fuzz_$t" "$corpus" \
      -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=1024 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; then
    runs="$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz_$t: ok, $runs runs in ${SECONDS_PER_TARGET}s"
  else
    echo "fuzz_$t: FAILED, see $log and $artifacts/" >&2
    tail -n 30 "$log" >&2
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in: ${failed[*]}" >&2
  exit 1
fi
