#!/usr/bin/env bash
# Runs the Windows tests of one build folder under Wine on a fresh Xvfb display:
#   bash scripts/test-windows.sh BUILD_FOLDER [ctest arguments...]
# CORVANE_WINEPREFIX picks the Wine prefix (default .wine-tests); runs that may overlap need one each.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"; shift
jobs="$(nproc)"
# The tests' programs all live in one Wine virtual desktop: with no window manager on Xvfb, every
# destroyed top-level window would otherwise cost Wine about two seconds.
export CORVANE_WINEPREFIX="${CORVANE_WINEPREFIX:-$root/.wine-tests}"
. "$root/scripts/env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "test: creating the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi
# One wineserver for the whole run keeps each process start fast.
wineserver -p 60 || true
# Start Wine's background services now, with their output going nowhere: started from inside a test they
# would inherit CTest's output pipe and keep it open after the test ends.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f </dev/null >/dev/null 2>&1 || true
status=0
# Inside the display: the virtual desktop first (with its output going nowhere), then the tests.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  build="$1"; jobs="$2"; shift 2
  (wine explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &)
  cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 900 "$@"' _ "$build" "$jobs" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
