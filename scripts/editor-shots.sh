#!/usr/bin/env bash
# Screenshots of a FreeBASIC file open in the editor under the first-run settings, the theme "Default"
# and the dark theme "Black Night", through scripts/screenshot.sh.
# Usage: scripts/editor-shots.sh BIN_FOLDER [OUT_FOLDER, default shots]
# BIN_FOLDER is a cross build's bin folder (Corvane.exe, Corvane.dll, theme_settings.exe). The Wine
# prefix is CORVANE_WINEPREFIX's (default .wine); give one of your own when other runs use that one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$(cd "$1" && pwd)"
out="$(realpath -m "${2:-$root/shots}")"
. "$root/scripts/env.sh"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
windows_path() { echo "Z:$(realpath -m "$1" | tr / '\\')"; }
sample="$(windows_path "$root/tests/data/editor_sample.bas")"
own=""; [ -n "${CORVANE_WINEPREFIX:-}" ] && own=1
# Theme 0 is the first-run settings as they stand, given as a file so that no first-run dialog shows.
for theme in "0 first-run" "1 default" "2 black-night"; do
  set -- $theme
  wine "$bin/theme_settings.exe" "$1" "$(windows_path "$work/theme$1.ini")"
  SHOT_BIN="$bin" SHOT_OWN_PREFIX="$own" SHOT_INI="$work/theme$1.ini" \
    bash "$root/scripts/screenshot.sh" "$out/editor-theme-$2.png" 8 "$sample"
done
