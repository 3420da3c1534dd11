#!/bin/sh
# Start-up time of telidor-calc as a whole process: the median of many runs of
# short commands, measured with hyperfine. Compares the calculator with the
# picture program beside it, which links the drawing libraries (Qt GUI,
# OpenGL, fontconfig) as the calculator itself once did.
#
#   scripts/startzeit.sh [BUILD_DIR]     (default: build)
set -eu
bau=${1:-build}
calc="$bau/tools/telidor-calc/telidor-calc"
bild="$bau/tools/telidor-calc/telidor-calc-grafik"
[ -x "$calc" ] || { echo "no $calc: build the target telidor-calc first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed (scripts/setup.sh installs it)" >&2; exit 1; }

basis="--locale de_DE --anzahl 100 --talktime 150 --wrapup 30 --slo 20 --ata 60 --sofortaufleger 10 --retry 30"
export LANG=C.UTF-8
for programm in "$calc" "$bild"; do
  [ -x "$programm" ] || continue
  echo "== $(basename "$programm"): $(LD_TRACE_LOADED_OBJECTS=1 "$programm" | wc -l) shared libraries"
  hyperfine -N --warmup 20 --runs 300 --export-json /tmp/startzeit.$$.json \
    "$programm --version" "$programm $basis perf --tsr 7" >/dev/null 2>&1
  python3 - /tmp/startzeit.$$.json <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f'  median {r["median"] * 1000:6.2f} ms   {r["command"].split("/")[-1][:60]}')
PY
  rm -f /tmp/startzeit.$$.json
done
