#!/usr/bin/env bash
# Sets up, builds and starts Telidor in the current directory (its data files
# are kept there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
start_dir="$(pwd)"
# A desktop program needs a display; say so before spending minutes on a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "telidor: no display found (DISPLAY is not set); start it from a desktop session." >&2
  echo "To build without starting it (the command line calculator included): bash scripts/setup.sh" >&2
  exit 1
fi
cd "$here"
bash scripts/setup.sh
cd "$start_dir"
exec "$here/build/telidor"
