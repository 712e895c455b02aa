#!/usr/bin/env bash
# Builds the benchmarks natively with optimisation (no sanitizers) and runs each.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DCORVANE_SANITIZE=OFF >/dev/null
cmake --build "$root/build/bench" -j"$(nproc)"
for b in "$root"/build/bench/bin/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done

# The Windows benchmarks drive the controls through their messages: built in the cross build, run
# under Wine on a virtual display, in the tests' Wine prefix.
win="$root/build/win32"
if [ ! -f "$win/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for src in "$root"/bench/win32/*_bench.cpp; do
  [ -f "$src" ] && targets+=("$(basename "$src" .cpp)")
done
if [ ${#targets[@]} -gt 0 ]; then
  cmake "$win" >/dev/null  # a new bench file needs the glob read again
  cmake --build "$win" -j"$(nproc)" --target "${targets[@]}"
  export CORVANE_WINEPREFIX="$root/.wine-tests"
  . "$root/scripts/env.sh"
  for name in "${targets[@]}"; do
    echo "== $name (Wine)"
    (cd "$win/bin" && xvfb-run -a -s "-screen 0 1280x1024x24" wine "./$name.exe")
  done
fi
