#!/usr/bin/env bash
# Renders drawings side by side at 96 and 32 px, to judge them at the sizes the game uses.
# Needs rsvg-convert, fontconfig and ImageMagick, which ./dev does not install: it says which are missing.
#
#   tools/contact_sheet.sh sheet.png assets/sprites/Character
#   BACKGROUND='#8d4b4e' tools/contact_sheet.sh sheet.png assets/sprites/Glyphs/*Light.svg
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 OUTPUT.png FOLDER_OR_SVG..." >&2
    exit 2
fi

# Each command, and the Debian package that has it.
missing=()
for needed in rsvg-convert:librsvg2-bin convert:imagemagick montage:imagemagick fc-match:fontconfig; do
    command -v "${needed%%:*}" >/dev/null || missing+=("${needed#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    echo "$0: needs the packages ${missing[*]}; install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

output=$1
shift
background=${BACKGROUND:-#fff6e5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cells=()
while IFS= read -r -d '' drawing; do
    cell=$scratch/${#cells[@]}.png
    for size in 96 32; do
        rsvg-convert --keep-aspect-ratio -w $size -h $size "$drawing" -o "$scratch/at$size.png"
    done
    convert -background none -gravity south "$scratch/at96.png" "$scratch/at32.png" +append "$cell"
    cells+=(-label "$(basename "$drawing" .svg)" "$cell")
done < <(find "$@" -name '*.svg' -print0 | sort -z)

if [ ${#cells[@]} -eq 0 ]; then
    echo "$0: no SVG files in $*" >&2
    exit 1
fi

font=$(fc-match --format '%{file}' Inter)
montage -background "$background" -fill '#3e2723' -font "$font" -pointsize 11 "${cells[@]}" \
    -tile 10x -geometry 128x96+8+6 -depth 8 "$output"
