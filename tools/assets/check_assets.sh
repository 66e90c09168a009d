#!/usr/bin/env bash
# Checks the committed sounds and sprites against the generator tables:
# every clip exists, is Ogg Vorbis at 44.1 or 22.05 kHz, is audible and has a
# plausible length (joining words under 0.6 s, music 20-40 s and looping
# without a jump at the seam); every sprite of the sprite table is an RGBA PNG.
#
#   tools/assets/check_assets.sh [SPRITE_TOOL]
#
# SPRITE_TOOL is a built sansu_sprites (it lists the sprite table); without
# it, the sprite check is skipped. Needs sox.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
sounds=$root/assets/sounds
sprites=$root/assets/sprites
tool=${1:-}

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "check_assets: $*" >&2; failed=$((failed + 1)); }

in_range() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }

check_clip() {
  local path=$1 min=$2 max=$3 file=$sounds/$1.ogg
  if [[ ! -f $file ]]; then fail "$path: missing $file"; return; fi
  if ! file -b "$file" | grep -q 'Vorbis audio'; then fail "$path: not Ogg Vorbis"; return; fi
  local rate length rms
  rate=$(soxi -r "$file")
  length=$(soxi -D "$file")
  rms=$(sox "$file" -n stats 2>&1 | awk '/^RMS lev dB/ { print $NF }')
  if [[ $rate != 44100 && $rate != 22050 ]]; then fail "$path: rate $rate"; return; fi
  if ! in_range "$length" "$min" "$max"; then fail "$path: ${length}s, wanted $min-$max s"; return; fi
  if [[ $rms == -inf ]] || ! in_range "$rms" -40 0; then fail "$path: too quiet (RMS $rms dB)"; return; fi
  pass
}

# Across the seam (last sample, then first) the wave must bend no more than it
# does anywhere near it: the second difference there is compared with the
# largest one within 256 samples on either side.
seam_is_smooth() {
  sox "$1" -t dat - | awk 'NR > 2 { v[n++] = $2 }
    function bend(a, b, c) { d = a - 2 * b + c; return d < 0 ? -d : d }
    END {
      local_bend = 0
      for (i = 2; i < 256; i++) { b = bend(v[i], v[i-1], v[i-2]); if (b > local_bend) local_bend = b }
      for (i = n - 254; i < n; i++) { b = bend(v[i], v[i-1], v[i-2]); if (b > local_bend) local_bend = b }
      seam = bend(v[0], v[n-1], v[n-2]); b = bend(v[1], v[0], v[n-1]); if (b > seam) seam = b
      exit !(seam <= 2 * local_bend + 0.0005) }'
}

check_seam() {
  local path=$1 file=$sounds/$1.ogg
  [[ -f $file ]] || return 0
  if seam_is_smooth "$file"; then pass; else fail "$path: audible jump at the loop seam"; fi
}

while IFS=$'\t' read -r path _ form; do
  [[ -z $path || $path == \#* ]] && continue
  if [[ $form == joining ]]; then check_clip "$path" 0.15 0.6; else check_clip "$path" 0.15 1.5; fi
done < "$here/voice_clips.tsv"

while IFS=$'\t' read -r path kind _; do
  [[ -z $path || $path == \#* ]] && continue
  case $kind in
    loop) check_clip "$path" 20 40; check_seam "$path" ;;
    *) check_clip "$path" 0.01 3 ;;
  esac
done < "$here/effect_clips.tsv"

if [[ -n $tool ]]; then
  while read -r path; do
    file=$sprites/$path.png
    if [[ ! -f $file ]]; then fail "$path: missing $file"; continue; fi
    if ! file -b "$file" | grep -q 'PNG image data, .* 8-bit/color RGBA'; then fail "$path: not an 8-bit RGBA PNG"; continue; fi
    pass
  done < <("$tool" --list)
else
  echo "check_assets: no sprite tool given, sprite check skipped" >&2
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
