#!/usr/bin/env bash
# Generates every sound clip of the app as Ogg Vorbis:
#   spoken numbers (voice_clips.tsv, espeak-ng) and
#   effects and music (effect_clips.tsv, sox and sequence.sh).
#
#   tools/assets/make_sounds.sh [OUT_DIR]      (default: assets/sounds)
#
# Output is deterministic: the same tools give the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/assets/sounds}

for tool in espeak-ng sox awk; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (run tools/assets/setup_tools.sh)" >&2; exit 1; }
done
sox -h 2>/dev/null | grep -qw vorbis || { echo "make_sounds: sox cannot write Ogg Vorbis (install libsox-fmt-all)" >&2; exit 1; }

# Repeatable mode for every sox call: fixed dither and noise seeds.
export SOX_OPTS="-R"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Voice: a young, bright variant of the Japanese voice, a little slow.
voice=ja+Annie
voice_pitch=80
voice_speed=130
joining_max_seconds=0.58
effect_rate=44100
ogg_quality=5

seconds_of() { soxi -D "$1"; }
stat_of() { sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF }'; }

# Fails unless FILE lasts between MIN and MAX seconds and is clearly audible.
check_clip() {
  local file=$1 name=$2 min=$3 max=$4 length rms
  length=$(seconds_of "$file")
  rms=$(stat_of "$file" "RMS lev dB")
  if ! awk -v l="$length" -v lo="$min" -v hi="$max" -v r="$rms" \
      'BEGIN { exit !(l >= lo && l <= hi && r != "-inf" && r > -40) }'; then
    echo "make_sounds: $name is wrong: ${length}s long (wanted ${min}-${max}s), RMS ${rms} dB" >&2
    exit 1
  fi
}

# Cuts silence at both ends and softens the cut edges so they cannot click.
trim_silence() {
  local in=$1 out=$2
  sox "$in" "$work/trim.wav" silence 1 0.005 0.2% reverse silence 1 0.005 0.2% reverse
  sox "$work/trim.wav" "$out" fade q 0.004 -0 0.012
}

# Scales FILE so its RMS level is TARGET dB, never letting the peak exceed PEAK dB.
normalise() {
  local in=$1 out=$2 target=$3 peak=$4 rms pk gain
  rms=$(stat_of "$in" "RMS lev dB")
  pk=$(stat_of "$in" "Pk lev dB")
  gain=$(awk -v t="$target" -v p="$peak" -v r="$rms" -v k="$pk" \
    'BEGIN { g = t - r; if (k + g > p) g = p - k; printf "%.2f", g }')
  sox "$in" "$out" gain "$gain"
}

encode() {
  local in=$1 path=$2
  mkdir -p "$(dirname "$out/$path.ogg")"
  sox -R "$in" -C "$ogg_quality" "$out/$path.ogg"
}

speak() {
  local text=$1 speed=$2 file=$3
  espeak-ng -v "$voice" -p "$voice_pitch" -s "$speed" -w "$work/raw.wav" "$text"
  trim_silence "$work/raw.wav" "$file"
}

make_voice_clip() {
  local path=$1 text=$2 form=$3 speed=$voice_speed
  case $form in
    plain)
      # A full stop gives the falling end of a word said on its own.
      speak "$text。" "$speed" "$work/voice.wav"
      check_clip "$work/voice.wav" "$path" 0.2 1.5 ;;
    joining)
      # A comma gives a continuing pitch; speak faster until the word fits.
      local attempt length
      for attempt in 1 2 3 4; do
        speak "$text、" "$speed" "$work/voice.wav"
        length=$(seconds_of "$work/voice.wav")
        awk -v l="$length" -v m="$joining_max_seconds" 'BEGIN { exit !(l > m) }' || break
        speed=$(awk -v s="$speed" -v l="$length" -v m="$joining_max_seconds" 'BEGIN { printf "%d", s * l / m * 1.04 + 1 }')
      done
      length=$(seconds_of "$work/voice.wav")
      if awk -v l="$length" -v m="$joining_max_seconds" 'BEGIN { exit !(l > m) }'; then
        sox "$work/voice.wav" "$work/fit.wav" tempo -s "$(awk -v l="$length" -v m="$joining_max_seconds" 'BEGIN { printf "%.3f", l / m }')"
        mv "$work/fit.wav" "$work/voice.wav"
      fi
      check_clip "$work/voice.wav" "$path" 0.15 "$joining_max_seconds" ;;
    *) echo "make_sounds: $path: unknown form '$form'" >&2; exit 1 ;;
  esac
  normalise "$work/voice.wav" "$work/level.wav" -16 -1
  encode "$work/level.wav" "$path"
}

# A one-shot score: light room, tail trimmed.
make_score_clip() {
  local path=$1 score=$2
  bash "$here/sequence.sh" "$score" "$work/dry.wav" "$effect_rate"
  sox "$work/dry.wav" "$work/wet.wav" gain -6 pad 0 1.5 reverb 25 50 40
  trim_silence "$work/wet.wav" "$work/clip.wav"
  normalise "$work/clip.wav" "$work/level.wav" -14 -1
}

# A looping score: the reverb tail that rings past the loop's end is mixed
# back into its start, so the seam sounds exactly like any other moment.
make_loop_clip() {
  local path=$1 score=$2 samples
  bash "$here/sequence.sh" "$score" "$work/dry.wav" "$effect_rate"
  samples=$(soxi -s "$work/dry.wav")
  sox "$work/dry.wav" "$work/wet.wav" gain -6 pad 0 4 reverb 30 50 60
  sox "$work/wet.wav" "$work/body.wav" trim 0 "${samples}s"
  sox "$work/wet.wav" "$work/tail.wav" trim "${samples}s"
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/looped.wav" trim 0 "${samples}s"
  normalise "$work/looped.wav" "$work/level.wav" -18 -2
}

make_sox_clip() {
  local path=$1 definition=$2
  local -a args
  read -r -a args <<< "$definition"
  sox -R -r "$effect_rate" -c 1 -n "$work/synth.wav" "${args[@]}"
  trim_silence "$work/synth.wav" "$work/clip.wav"
  normalise "$work/clip.wav" "$work/level.wav" -14 -1
}

make_effect_clip() {
  local path=$1 kind=$2 definition=$3
  case $kind in
    sox) make_sox_clip "$path" "$definition"; check_clip "$work/level.wav" "$path" 0.01 5 ;;
    score) make_score_clip "$path" "$here/scores/$definition"; check_clip "$work/level.wav" "$path" 0.05 5 ;;
    loop) make_loop_clip "$path" "$here/scores/$definition"; check_clip "$work/level.wav" "$path" 10 60 ;;
    *) echo "make_sounds: $path: unknown kind '$kind'" >&2; exit 1 ;;
  esac
  encode "$work/level.wav" "$path"
}

count=0
while IFS=$'\t' read -r path text form; do
  [[ -z $path || $path == \#* ]] && continue
  make_voice_clip "$path" "$text" "$form"
  count=$((count + 1))
done < "$here/voice_clips.tsv"

while IFS=$'\t' read -r path kind definition; do
  [[ -z $path || $path == \#* ]] && continue
  make_effect_clip "$path" "$kind" "$definition"
  count=$((count + 1))
done < "$here/effect_clips.tsv"

echo "make_sounds: wrote $count clips to $out" >&2
