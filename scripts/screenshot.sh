#!/usr/bin/env bash
# Starts Corvane under Wine on a private Xvfb display, waits, and saves a PNG of the screen.
# Usage: scripts/screenshot.sh [out.png] [seconds to wait, default 6] [arguments for Corvane.exe]
# The application folder is a fresh copy in a temporary folder, so the user's settings are untouched.
# Set SHOT_INI to a settings file to start with it instead of the first-run defaults.
# Set SHOT_BIN to a build's bin folder to take Corvane.exe, Corvane.dll and the helper below from it.
# Set SHOT_HEX to a file to show it opened as hex: it is copied into the application folder and opened
# through File > Open as Hex and the Open dialog (tools/shot_open_hex), as the command line opens files
# by their kind; the wait then starts after the dialog closed.
# Set SHOT_OWN_PREFIX=1 when the Wine prefix (CORVANE_WINEPREFIX) is this run's alone: its programs are
# then ended with wineserver -k instead of a search for the folder name.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/shots/corvane.png}")"
wait="${2:-6}"
shift $(( $# > 2 ? 2 : $# )) || true
[ -n "${SHOT_BIN:-}" ] || [ -x "$root/build/win32/bin/Corvane.exe" ] || bash "$root/scripts/build.sh" >/dev/null
. "$root/scripts/env.sh"
mkdir -p "$(dirname "$out")"
app="$(mktemp -d)"
if [ -n "${SHOT_BIN:-}" ]; then
  cp "$SHOT_BIN/Corvane."{exe,dll} "$app/"
else
  cp -r "$root/build/Corvane/." "$app/" 2>/dev/null || cp "$root/build/win32/bin/Corvane."{exe,dll} "$app/"
fi
[ -n "${SHOT_HEX:-}" ] && cp "$SHOT_HEX" "$app/"
[ -n "${SHOT_INI:-}" ] && cp "$SHOT_INI" "$app/Corvane.ini"
display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# Ends only this run's programs (their command lines name the private folder), then the display.
cleanup() {
  if [ "${SHOT_OWN_PREFIX:-}" = 1 ]; then
    wineserver -k 2>/dev/null || true
  else
    pkill -f "$(basename "$app")" 2>/dev/null || true
  fi
  sleep 1
  kill $xvfb 2>/dev/null || true
  rm -rf "$app"
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1
# Wine's desktop window draws frames and title bars, which a bare X server lacks.
(cd "$app" && wine explorer /desktop=corvane,1280x1024 Corvane.exe "$@" >/dev/null 2>&1) &
if [ -n "${SHOT_HEX:-}" ]; then
  helper="${SHOT_BIN:-$root/build/win32/bin}/shot_open_hex.exe"
  (cd "$app" && wine "$helper" "$(basename "$SHOT_HEX")" corvane) || echo "screenshot: the file did not open as hex" >&2
fi
sleep "$wait"
import -window root "$out"
echo "screenshot: $out"
