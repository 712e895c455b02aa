#!/usr/bin/env bash
# Starts Corvane under Wine on a private Xvfb display, waits, and saves a PNG of the screen.
# Usage: scripts/screenshot.sh [out.png] [seconds to wait, default 6] [arguments for Corvane.exe]
# The application folder is a fresh copy in a temporary folder, so the user's settings are untouched.
# Set SHOT_INI to a settings file to start with it instead of the first-run defaults.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/shots/corvane.png}")"
wait="${2:-6}"
shift $(( $# > 2 ? 2 : $# )) || true
[ -x "$root/build/win32/bin/Corvane.exe" ] || bash "$root/scripts/build.sh" >/dev/null
. "$root/scripts/env.sh"
mkdir -p "$(dirname "$out")"
app="$(mktemp -d)"
cp -r "$root/build/Corvane/." "$app/" 2>/dev/null || cp "$root/build/win32/bin/Corvane."{exe,dll} "$app/"
[ -n "${SHOT_INI:-}" ] && cp "$SHOT_INI" "$app/Corvane.ini"
display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# Ends only this run's programs (their command lines name the private folder), then the display.
cleanup() {
  pkill -f "$(basename "$app")" 2>/dev/null || true
  sleep 1
  kill $xvfb 2>/dev/null || true
  rm -rf "$app"
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1
# Wine's desktop window draws frames and title bars, which a bare X server lacks.
(cd "$app" && wine explorer /desktop=corvane,1280x1024 Corvane.exe "$@" >/dev/null 2>&1) &
sleep "$wait"
import -window root "$out"
echo "screenshot: $out"
