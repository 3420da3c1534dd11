#!/usr/bin/env bash
# scripts/setup.sh picks its packages from its cmake arguments: the command
# line alone brings no package of the desktop program, the tests bring their
# tools, and a failing configure shows cmake's own words. Run by CTest.
set -uo pipefail
cd "$(dirname "$0")/.."

fehler=0
pruefe() {  # NAME, the arguments, packages that must be listed, packages that must not
  local name="$1" args="$2" mit="$3" ohne="$4" pakete p
  # shellcheck disable=SC2086
  pakete=" $(bash scripts/setup.sh --dry-run $args | sed -n 's/^Packages: //p') "
  for p in $mit; do
    [[ "$pakete" == *" $p "* ]] || { echo "$name: $p fehlt in:$pakete"; fehler=1; }
  done
  for p in $ohne; do
    [[ "$pakete" != *" $p "* ]] || { echo "$name: $p gehört nicht dazu:$pakete"; fehler=1; }
  done
}

gui="qt6-svg-dev qt6-charts-dev libchm-dev fp-utils fonts-dejavu-core"
gui_tests="xvfb openbox poppler-utils"
tests="libgtest-dev libbenchmark-dev libboost-dev"
basis="cmake qt6-base-dev libcsv-dev coinor-libcbc-dev"
#      name                args                                          listed                        not listed
pruefe "ohne GUI"          "-DTELIDOR_BUILD_GUI=OFF"                     "$basis"                      "$gui $gui_tests $tests"
pruefe "ohne GUI, Tests"   "-DTELIDOR_BUILD_GUI=OFF -DTELIDOR_BUILD_TESTS=ON" "$basis $tests"         "$gui $gui_tests"
pruefe "Vorgabe"           ""                                            "$basis $gui"                 "$gui_tests $tests"
pruefe "Tests"             "-DTELIDOR_BUILD_TESTS=ON"                    "$basis $gui $gui_tests $tests" ""
pruefe "Benchmarks"        "-DTELIDOR_BUILD_BENCH=ON -DTELIDOR_BUILD_GUI=ON" "$basis $gui $tests"     ""

# A configure that fails shows why: cmake's message and the script's own.
ordner="$(mktemp -d)"
ausgabe="$(BUILD_DIR="$ordner" bash scripts/setup.sh -DTELIDOR_BUILD_GUI=OFF -C "$ordner/fehlt.cmake" 2>&1)"
status=$?
rm -rf "$ordner"
if [ "$status" -eq 0 ] || [[ "$ausgabe" != *"fehlt.cmake"* ]] || [[ "$ausgabe" != *"setup.sh: configuring failed"* ]]; then
  echo "ein fehlgeschlagenes cmake zeigt seine Ausgabe nicht (Status $status):"
  echo "$ausgabe"
  fehler=1
fi

if [ "$fehler" -eq 0 ]; then echo "setup.sh: Paketauswahl und Fehlerausgabe wie erwartet"; fi
exit "$fehler"
