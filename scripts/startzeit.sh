#!/bin/sh
# Start-up time of telidor-calc as a whole process: the median of many runs of
# short commands (and the mean CPU time, which depends less on other load),
# measured with hyperfine, and the number of shared libraries each program loads.
#
#   scripts/startzeit.sh [PROGRAM...]   (default: build/tools/telidor-calc/telidor-calc)
#
# Give an older build's telidor-calc as a second program to compare.
set -eu
[ $# -gt 0 ] || set -- build/tools/telidor-calc/telidor-calc
command -v hyperfine >/dev/null || { echo "hyperfine is needed (scripts/setup.sh installs it)" >&2; exit 1; }

basis="--anzahl 100 --talktime 150 --wrapup 30 --slo 20 --ata 60 --sofortaufleger 10 --retry 30"
export LANG=C.UTF-8
ergebnis=$(mktemp)
trap 'rm -f "$ergebnis"' EXIT
# The floor: starting any process at all on this machine.
hyperfine -N --warmup 20 --runs 300 --export-json "$ergebnis" /bin/true >/dev/null 2>&1
echo "== /bin/true (any process)"
python3 - "$ergebnis" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print(f'  median {r["median"] * 1000:6.2f} ms  (CPU {(r["user"] + r["system"]) * 1000:5.2f} ms)')
PY
for programm in "$@"; do
  [ -x "$programm" ] || { echo "no program $programm: build the target telidor-calc first" >&2; exit 1; }
  echo "== $programm: $(LD_TRACE_LOADED_OBJECTS=1 "$programm" | wc -l) shared libraries"
  hyperfine -N --warmup 20 --runs 300 --export-json "$ergebnis" \
    "$programm --version" \
    "$programm $basis perf --tsr 7" \
    "$programm --locale de_DE $basis perf --tsr 7" >/dev/null 2>&1
  python3 - "$ergebnis" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    befehl = r["command"].split(" ", 1)[1] if " " in r["command"] else ""
    cpu = (r["user"] + r["system"]) * 1000
    print(f'  median {r["median"] * 1000:6.2f} ms  (CPU {cpu:5.2f} ms)   {befehl[:60]}')
PY
done
