#!/usr/bin/env bash
# Prints a Markdown table of the sound clips: resource path, length, levels.
#
#   tools/assets/list_sounds.sh [SOUNDS_DIR]      (default: assets/sounds)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$here/../../assets/sounds}

echo "| resource path | seconds | rate | peak dB | RMS dB |"
echo "|---|---|---|---|---|"
find "$dir" -name '*.ogg' | sort -V | while read -r file; do
  path=${file#"$dir"/}
  path=${path%.ogg}
  read -r peak rms < <(sox "$file" -n stats 2>&1 |
    awk '/^Pk lev dB/ { p = $NF } /^RMS lev dB/ { r = $NF } END { print p, r }')
  printf '| %s | %.2f | %s | %s | %s |\n' "$path" "$(soxi -D "$file")" "$(soxi -r "$file")" "$peak" "$rms"
done
