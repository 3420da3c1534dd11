#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and GUI tests under CTest (GUI tests
# headless), then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh -DTELIDOR_BUILD_TESTS=ON -DTELIDOR_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi
