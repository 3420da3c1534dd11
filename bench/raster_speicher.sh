#!/bin/sh
# Peak memory of telidor-calc raster as the grid grows: ten thousand and a
# million rows, as CSV and as JSON, each the maximum resident set size that
# /usr/bin/time -v reports, with the wall-clock and CPU time of the run. The
# rows are computed and written in blocks, so the peak must not grow with them.
#
#   bench/raster_speicher.sh [PROGRAM]   (default: build/tools/telidor-calc/telidor-calc)
set -eu
programm=${1:-build/tools/telidor-calc/telidor-calc}
[ -x "$programm" ] || { echo "no program $programm: build the target telidor-calc first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed (scripts/setup.sh installs it)" >&2; exit 1; }

ausgabe=$(mktemp)
bericht=$(mktemp)
trap 'rm -f "$ausgabe" "$bericht"' EXIT
basis="--wrapup 30 --slo 20 --ata 60 --sofortaufleger 10 --retry 30 --tsr 1:100"
lauf() {  # NAME ROWS OPTIONS...
  name=$1 zeilen=$2
  shift 2
  /usr/bin/time -v "$programm" raster "$@" $basis --out "$ausgabe" 2>"$bericht" >/dev/null
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$bericht")
  wand=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$bericht")
  cpu=$(sed -n 's/.*User time (seconds): //p' "$bericht")
  printf '%-6s %8s rows: max RSS %6s KiB, %s wall, %s s user, %s bytes written\n' \
    "$name" "$zeilen" "$rss" "$wand" "$cpu" "$(wc -c <"$ausgabe")"
}
klein="--anzahl 50:59 --talktime 100:109"   # 10 × 10 × 100 counts
gross="--anzahl 50:149 --talktime 100:199"  # 100 × 100 × 100 counts
# shellcheck disable=SC2086
{
  lauf CSV 10000 $klein
  lauf CSV 1000000 $gross
  lauf JSON 10000 --json $klein
  lauf JSON 1000000 --json $gross
}
