#!/usr/bin/env bash
# Sets up, builds and starts Corvane under Wine on the current display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no display is set (DISPLAY is empty), so Corvane cannot be shown here." >&2
  echo "run: start it from a desktop session, or take a picture with scripts/screenshot.sh" >&2
  exit 1
fi
. "$root/scripts/env.sh"
cd "$root/build/Corvane"
exec wine Corvane.exe "$@"
