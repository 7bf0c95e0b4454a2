#!/bin/bash
# Captures every model of content/scenes/capture.xml into content/icons/portraits/. Build quarn-play first.
# An argument names another content folder.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
content=$(realpath "${1:-$top/content}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/captures" "$content/icons/portraits"

(cd "$work" && "$top/build/quarn-play" --content "$content" --scene capture --size 256x256 --seed 1 --data-dir data) >"$work/answers" <<'SCRIPT' ||
tap Capture
until 30 Capture
SCRIPT
    { cat "$work/answers" >&2; exit 1; }

number=0
for name in $(tr -d '\n' <"$content/scenes/capture.xml" | sed -E 's/.* objects="([^"]*)".*/\1/; s/,/ /g'); do
    number=$((number + 1))
    mv "$work/captures/portrait_$number.png" "$content/icons/portraits/$name.png"
done
# A palette makes them a third of the size.
if command -v pngquant >/dev/null; then
    pngquant --force --ext .png --strip "$content"/icons/portraits/*.png
fi
echo "$number portraits are in $content/icons/portraits/"
