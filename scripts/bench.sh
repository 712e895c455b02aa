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
