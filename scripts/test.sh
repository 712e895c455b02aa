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
bash "$root/scripts/test-windows.sh" "$root/build/win32"
