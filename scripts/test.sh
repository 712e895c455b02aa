#!/usr/bin/env bash
# Sets up, builds and runs every test headless: the platform-free core natively under AddressSanitizer
# and UBSan, then all Windows tests under Wine on one Xvfb display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/setup.sh"

echo "== core, native, with sanitizers"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$root/build/native" -j"$jobs"
(cd "$root/build/native" && ctest --output-on-failure -j"$jobs")

echo "== Windows build and tests under Wine"
bash "$root/scripts/build.sh"
# The tests have a Wine prefix of their own whose programs all live in one Wine virtual desktop: with no
# window manager on Xvfb, every destroyed top-level window would otherwise cost Wine about two seconds.
export CORVANE_WINEPREFIX="$root/.wine-tests"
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
  (wine explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &)
  cd "$1/build/win32" && ctest --output-on-failure -j"$2" --timeout 900' _ "$root" "$jobs" || status=$?
wineserver -k 2>/dev/null || true
exit $status
