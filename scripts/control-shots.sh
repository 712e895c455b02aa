#!/usr/bin/env bash
# Pictures of the code editor control alone, as its in-process tests draw it: a folded, coloured file
# with bookmarks and an error mark, and a column selection.
# Usage: scripts/control-shots.sh BUILD_FOLDER [OUT_FOLDER, default shots]
# BUILD_FOLDER is a cross build's folder; CORVANE_WINEPREFIX picks the Wine prefix as for the tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"
out="$(realpath -m "${2:-$root/shots}")"
mkdir -p "$out"
windows_path() { echo "Z:$(realpath -m "$1" | tr / '\\')"; }
export CORVANE_SHOT="$(windows_path "$out/editor-folded.bmp")"
export CORVANE_SHOT_COLUMNS="$(windows_path "$out/editor-columns.bmp")"
bash "$root/scripts/test-windows.sh" "$build" -R controls_tests
# The tests write bitmaps; ImageMagick, where it is installed, makes pictures that viewers take.
if command -v convert >/dev/null; then
  for name in editor-folded editor-columns; do
    [ -f "$out/$name.bmp" ] && convert "$out/$name.bmp" "$out/$name.png" && rm "$out/$name.bmp"
  done
fi
ls "$out"/editor-folded.* "$out"/editor-columns.*
