#!/usr/bin/env bash
# Runs a GUI test on the xcb platform in a virtual X server of its own
# (no window manager), where Qt uses the X11 key bindings and real windows.
# Without xvfb-run the test is skipped (exit 77) on a developer's machine and
# fails under CI, where it must not be silently lost.
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
  if [ "${CI:-}" = "true" ]; then
    echo "xvfb-run is missing: the GUI test under xcb cannot run (install the package xvfb)" >&2
    exit 1
  fi
  echo "xvfb-run is missing: GUI test under xcb skipped" >&2
  exit 77
fi
# A free display from a random start, so that sessions testing side by side
# on one machine seldom race for the same number.
exec xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
