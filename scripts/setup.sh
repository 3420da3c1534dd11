#!/usr/bin/env bash
# Installs what building Telidor needs on Debian 12 (only what is missing),
# then configures and builds into ./build (or $BUILD_DIR). Called by run.sh and
# test.sh; the arguments go to cmake. The test and fuzz tools are installed
# only when tests or benchmarks are asked for (-DTELIDOR_BUILD_TESTS=ON or
# -DTELIDOR_BUILD_BENCH=ON).
set -euo pipefail

# Building and running the program, its help file and the fonts it shows.
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-charts-dev libqt6opengl6-dev  # the day plan's chart (Qt Charts needs the OpenGL module's CMake files)
  qt6-translations-l10n  # Qt's own texts in German when the program runs
  libchm-dev fp-utils libcsv-dev
  coinor-libcbc-dev  # the integer programs of shift planning
  libqt6sql6-sqlite  # Qt SQL's SQLite driver: the staff register Telidor.sqlite
  fonts-liberation2 fonts-dejavu-core
)
# The unit, GUI and fuzz tests, the benchmarks, and the X server for trying
# shortcuts and window placement on the xcb platform.
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
  openbox  # a window manager under Xvfb for telidor-bildschirmfotos: frames and activation as on a desktop
  poppler-utils  # pdftotext: the printout tests read the pages of a PDF
  hyperfine  # scripts/startzeit.sh: start-up time of whole processes
  time  # bench/raster_speicher.sh: peak memory of a whole process
  libboost-dev  # Boost.Multiprecision: the queueing models' tests recompute them with 60 digits
)

for arg in "$@"; do
  case "$arg" in
    -DTELIDOR_BUILD_TESTS=ON|-DTELIDOR_BUILD_BENCH=ON) PACKAGES+=("${TEST_PACKAGES[@]}"); break ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  # sudo drops the environment; env carries the non-interactive front end over.
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "setup.sh: missing packages (${missing[*]}) and no sudo to install them" >&2
      exit 1
    fi
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
