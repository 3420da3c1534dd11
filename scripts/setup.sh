#!/usr/bin/env bash
# Installs what building Telidor needs on Debian 12 (only what is missing),
# then configures and builds into ./build (or $BUILD_DIR). Called by run.sh and
# test.sh; the arguments go to cmake. The test and fuzz tools are installed
# only when tests or benchmarks are asked for (-DTELIDOR_BUILD_TESTS=ON or
# -DTELIDOR_BUILD_BENCH=ON), the desktop program's packages (and the GUI
# tests') only without -DTELIDOR_BUILD_GUI=OFF.
#
#   bash scripts/setup.sh [--dry-run] [CMAKE ARGUMENTS…]
#
# --dry-run prints the packages it would need, those missing and the cmake
# command, and changes nothing.
set -euo pipefail

# Building the command line calculator: compiler, Qt Core and its German
# texts, the CSV reader and the integer-program solver.
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools
  qt6-translations-l10n  # Qt's own texts in German when the program runs
  libcsv-dev
  coinor-libcbc-dev  # the integer programs of shift planning
  libqt6sql6-sqlite  # Qt SQL's SQLite driver: the staff register Telidor.sqlite
)
# The desktop program: its windows, the day plan's chart, the help file and
# viewer, and the fonts it shows. Left out with -DTELIDOR_BUILD_GUI=OFF.
GUI_PACKAGES=(
  qt6-svg-dev libgl-dev
  qt6-charts-dev libqt6opengl6-dev  # the day plan's chart (Qt Charts needs the OpenGL module's CMake files)
  libchm-dev fp-utils  # the help viewer and chmcmd, which compiles the help file
  fonts-liberation2 fonts-dejavu-core
)
# The unit and fuzz tests and the benchmarks.
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  hyperfine  # scripts/startzeit.sh: start-up time of whole processes
  time  # bench/raster_speicher.sh: peak memory of a whole process
  libboost-dev  # Boost.Multiprecision: the queueing models' tests recompute them with 60 digits
)
# The GUI tests: the X server for trying shortcuts and window placement on the
# xcb platform, and the printouts read back.
GUI_TEST_PACKAGES=(
  xvfb xauth
  openbox  # a window manager under Xvfb for telidor-bildschirmfotos: frames and activation as on a desktop
  poppler-utils  # pdftotext: the printout tests read the pages of a PDF
)

# --dry-run (first argument): name the packages and the cmake command, change nothing.
DRY_RUN=0
if [ "${1:-}" = "--dry-run" ]; then
  DRY_RUN=1
  shift
fi

gui=1
tests=0
for arg in "$@"; do
  case "$arg" in
    -DTELIDOR_BUILD_GUI=OFF|-DTELIDOR_BUILD_GUI=0|-DTELIDOR_BUILD_GUI=FALSE|-DTELIDOR_BUILD_GUI=NO) gui=0 ;;
    -DTELIDOR_BUILD_GUI=*) gui=1 ;;
    -DTELIDOR_BUILD_TESTS=ON|-DTELIDOR_BUILD_BENCH=ON) tests=1 ;;
  esac
done
if [ "$gui" = 1 ]; then PACKAGES+=("${GUI_PACKAGES[@]}"); fi
if [ "$tests" = 1 ]; then PACKAGES+=("${TEST_PACKAGES[@]}"); fi
if [ "$tests" = 1 ] && [ "$gui" = 1 ]; then PACKAGES+=("${GUI_TEST_PACKAGES[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

BUILD_DIR="${BUILD_DIR:-build}"
CMAKE_ARGS=(-S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@")

if [ "$DRY_RUN" = 1 ]; then
  echo "Packages: ${PACKAGES[*]}"
  echo "Missing: ${missing[*]}"
  echo "cmake ${CMAKE_ARGS[*]}"
  exit 0
fi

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

# cmake's output is kept quiet while it succeeds and shown when it fails: a
# missing package or a wrong option is named there.
mkdir -p "$BUILD_DIR"
if ! cmake "${CMAKE_ARGS[@]}" >"$BUILD_DIR/cmake.log" 2>&1; then
  cat "$BUILD_DIR/cmake.log" >&2
  echo "setup.sh: configuring failed (cmake's output above, also in $BUILD_DIR/cmake.log)" >&2
  exit 1
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
