#!/usr/bin/env bash
# Installs what building and testing Corvane needs on Debian, and nothing that is already there.
# Safe to run again: every step checks first.
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
  echo "setup: run as root (or install sudo) to install packages" >&2
fi
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "setup: adding the i386 architecture for wine32"
  $SUDO dpkg --add-architecture i386
  added_arch=1
fi

for p in g++-mingw-w64-i686 binutils-mingw-w64-i686 cmake make g++ googletest \
         wine wine32:i386 wine64 xvfb xauth fonts-wine imagemagick python3; do
  have_pkg "$p" || need+=("$p")
done
# clang's libFuzzer is optional: the fuzz command is skipped without it
have_pkg clang || need+=(clang)

if [ ${#need[@]} -gt 0 ] || [ -n "${added_arch:-}" ]; then
  echo "setup: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  [ ${#need[@]} -gt 0 ] && $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# A Wine prefix of the project's own, never the user's default one.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=env.sh
. "$root/scripts/env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "setup: creating the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi
