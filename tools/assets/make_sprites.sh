#!/usr/bin/env bash
# Builds the sprite generator and renders every sprite of its table to PNG, and the
# app icon at the desktop's icon sizes to assets/icons/.
#
#   tools/assets/make_sprites.sh [OUT_DIR]      (default: assets/sprites)
#
# The tool is built in $SANSU_TOOLS_BUILD_DIR (default: a folder under /tmp).
# Output is deterministic: the same fonts and libraries give the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/assets/sprites}
build=${SANSU_TOOLS_BUILD_DIR:-${TMPDIR:-/tmp}/sansu-tools-build}

emoji_font=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
numeral_font=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
for font in "$emoji_font" "$numeral_font"; do
  [[ -f $font ]] || { echo "make_sprites: $font is missing (run tools/assets/setup_tools.sh)" >&2; exit 1; }
done

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root/tools" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target sansu_sprites >/dev/null

"$build/sansu_sprites" --out "$out" --emoji-font "$emoji_font" --numeral-font "$numeral_font"
"$build/sansu_sprites" --icons "$root/assets/icons" --numeral-font "$numeral_font"
