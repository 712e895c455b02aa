#!/usr/bin/env bash
# Builds Corvane.exe, Corvane.dll and the Windows tests, and lays out the application folder in
# build/Corvane. Usage: scripts/build.sh [extra cmake --build args]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
cmake -S "$root" -B "$root/build/win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/win32" -j"$jobs" "$@"
cmake --install "$root/build/win32" --prefix "$root/build/Corvane" >/dev/null
echo "build: application folder is $root/build/Corvane"
