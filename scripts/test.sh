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
. "$root/scripts/env.sh"
# One wineserver for the whole run keeps each process start fast.
wineserver -p 60 || true
# Start Wine's background services now, with their output going nowhere: started from inside a test they
# would inherit CTest's output pipe and keep it open after the test ends.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
status=0
(cd "$root/build/win32" && xvfb-run -a -s "-screen 0 1280x1024x24" \
   ctest --output-on-failure -j"$jobs" --timeout 900) || status=$?
wineserver -k 2>/dev/null || true
exit $status
