#!/usr/bin/env bash
# Runs tests of the files suite that need an unprivileged user: the superuser
# may write into a read-only directory, so as root those tests skip themselves.
# Run as root, this runs them again as the user nobody, in a directory of its
# own that nobody may write; run as anyone else, it runs them as that user.
# A test that still skips, or that did not run at all, fails here.
#   ohne_rechte.sh FILES_TESTS GTEST_FILTER
set -euo pipefail
programm="$1"
filter="$2"

ausfuehren=()
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null; then
    echo "ohne_rechte.sh: setpriv (util-linux) is needed to run $filter unprivileged" >&2
    exit 1
  fi
  if ! id nobody >/dev/null 2>&1; then
    echo "ohne_rechte.sh: there is no user nobody to run $filter as" >&2
    exit 1
  fi
  ausfuehren=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
if [ "$(id -u)" -eq 0 ]; then chown nobody:nogroup "$ordner"; fi
cd "$ordner"

log="$ordner/ausgabe.log"
status=0
TMPDIR="$ordner" "${ausfuehren[@]}" "$programm" --gtest_filter="$filter" >"$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  if [ ${#ausfuehren[@]} -gt 0 ] && ! "${ausfuehren[@]}" test -x "$programm"; then
    echo "ohne_rechte.sh: nobody may not run $programm; build in a directory that others may read" >&2
  fi
  exit "$status"
fi
if grep -q '^\[  SKIPPED \]' "$log"; then
  echo "ohne_rechte.sh: $filter skipped even without privileges" >&2
  exit 1
fi
if ! grep -q '^\[  PASSED  \] [1-9]' "$log"; then
  echo "ohne_rechte.sh: no test matched $filter" >&2
  exit 1
fi
