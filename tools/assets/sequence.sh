#!/usr/bin/env bash
# Tiny note sequencer: renders a score file to a dry mono WAV with sox.
#
#   sequence.sh SCORE OUT.wav [RATE]
#
# Score lines ('#' at the start of a word begins a comment):
#   tempo BPM                     beats per minute (default 100)
#   voice NAME INSTRUMENT GAIN_DB declares a voice
#   NAME: TOKEN TOKEN ...         appends notes to a voice (may repeat)
# A token is PITCH[/BEATS] with PITCH a note (C4, F#5, Bb3), a chord of notes
# joined by '+' (C4+E4+G4) or 'r' for a rest; BEATS defaults to 1 and may be
# fractional. '|' tokens are bar lines and are ignored.
# Every note starts and ends at silence, so a note boundary never clicks.
# Instruments: pluck, bell, soft, bass, square, organ.
set -euo pipefail

score=${1:?usage: sequence.sh SCORE OUT.wav [RATE]}
out=${2:?usage: sequence.sh SCORE OUT.wav [RATE]}
rate=${3:-44100}

# Repeatable mode for every sox call: fixed dither and noise seeds.
export SOX_OPTS="-R"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The parser turns the score into one line per segment:
#   VOICE_INDEX INSTRUMENT GAIN_DB SAMPLES FREQ[,FREQ...]|rest
awk -v rate="$rate" '
function midi(name,   letter, rest, acc, oct, base) {
  letter = substr(name, 1, 1); rest = substr(name, 2)
  base = index("C D EF G A B", letter) - 1
  if (base < 0 || letter == " ") { print "sequence: bad note " name > "/dev/stderr"; exit 2 }
  acc = 0
  while (substr(rest, 1, 1) == "#" || substr(rest, 1, 1) == "b") {
    acc += (substr(rest, 1, 1) == "#") ? 1 : -1; rest = substr(rest, 2)
  }
  if (rest !~ /^-?[0-9]+$/) { print "sequence: bad octave in " name > "/dev/stderr"; exit 2 }
  oct = rest + 0
  return (oct + 1) * 12 + base + acc
}
function freq(name) { return sprintf("%.3f", 440 * 2 ^ ((midi(name) - 69) / 12)) }
BEGIN { tempo = 100; nvoices = 0 }
{ sub(/(^|[ \t])#.*/, "") }
/^[ \t]*$/ { next }
$1 == "tempo" { tempo = $2 + 0; next }
$1 == "voice" {
  index_of[$2] = nvoices; instrument[nvoices] = $3; gain[nvoices] = $4 + 0; nvoices++; next
}
$1 ~ /:$/ {
  name = substr($1, 1, length($1) - 1)
  if (!(name in index_of)) { print "sequence: unknown voice " name > "/dev/stderr"; exit 2 }
  v = index_of[name]
  for (i = 2; i <= NF; i++) {
    if ($i == "|") continue
    n = split($i, part, "/"); beats = (n > 1) ? part[2] + 0 : 1
    # Positions are kept in exact beats so that rounding never accumulates.
    start = int(pos[v] * rate * 60 / tempo + 0.5)
    pos[v] += beats
    end = int(pos[v] * rate * 60 / tempo + 0.5)
    if (part[1] == "r") { print v, instrument[v], gain[v], end - start, "rest"; continue }
    k = split(part[1], notes, "+"); list = ""
    for (j = 1; j <= k; j++) list = list (j > 1 ? "," : "") freq(notes[j])
    print v, instrument[v], gain[v], end - start, list
  }
  next
}
{ print "sequence: cannot read line: " $0 > "/dev/stderr"; exit 2 }
END { if (nvoices == 0) { print "sequence: no voices" > "/dev/stderr"; exit 2 } }
' "$score" > "$work/segments"

# Renders one segment to FILE: N samples of INSTRUMENT playing FREQS.
render_segment() {
  local file=$1 instrument=$2 gain=$3 samples=$4 freqs=$5
  if [[ $freqs == rest ]]; then
    sox -R -n -r "$rate" -c 1 "$file" trim 0 "${samples}s"
    return
  fi
  local -a list synth
  IFS=, read -r -a list <<< "$freqs"
  local wave f
  case $instrument in
    pluck|bell|soft|bass|square|organ) ;;
    *) echo "sequence: unknown instrument $instrument" >&2; exit 2 ;;
  esac
  case $instrument in
    pluck) wave=pluck ;; bell) wave=sine ;; soft) wave=triangle ;;
    bass) wave=triangle ;; square) wave=square ;; organ) wave=sine ;;
  esac
  synth=()
  for f in "${list[@]}"; do synth+=("$wave" "$f"); done
  local seconds
  seconds=$(awk -v n="$samples" -v r="$rate" 'BEGIN { printf "%.6f", n / r }')
  local -a shape
  case $instrument in
    # Plucked string: natural decay, short release so the next note is clean.
    pluck) shape=(fade q 0.003 "${samples}s" "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", (s < 0.2 ? s / 3 : 0.06) }')") ;;
    # Music-box bell: fast attack, decay over the whole note.
    bell) shape=(fade t 0.002 "${samples}s" "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", s * 0.97 }')") ;;
    # Soft pad: gentle swell and release, darker tone.
    soft) shape=(lowpass 1800 fade h "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", (s < 0.3 ? s / 4 : 0.08) }')" "${samples}s" "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", (s < 0.4 ? s / 3 : 0.15) }')") ;;
    bass) shape=(lowpass 900 fade q 0.008 "${samples}s" "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", (s < 0.3 ? s / 3 : 0.1) }')") ;;
    square) shape=(lowpass 2500 fade q 0.004 "${samples}s" "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", (s < 0.1 ? s / 3 : 0.03) }')") ;;
    organ) shape=(lowpass 3000 fade h 0.02 "${samples}s" "$(awk -v s="$seconds" 'BEGIN { printf "%.4f", (s < 0.3 ? s / 3 : 0.1) }')") ;;
  esac
  sox -R -r "$rate" -c "${#list[@]}" -n -c 1 "$file" \
    synth "${samples}s" "${synth[@]}" remix - gain -8 "${shape[@]}" gain "$gain"
}

declare -A parts=()
n=0
while read -r voice instrument gain samples freqs; do
  file=$(printf '%s/v%02d_%05d.wav' "$work" "$voice" "$n")
  render_segment "$file" "$instrument" "$gain" "$samples" "$freqs"
  parts[$voice]+="$file "
  n=$((n + 1))
done < "$work/segments"

# Each voice enters the mix at 1/n so that the sum cannot clip; the caller
# normalises the result.
scale=$(awk -v n="${#parts[@]}" 'BEGIN { printf "%.6f", 1 / n }')
mix=()
for voice in "${!parts[@]}"; do
  # shellcheck disable=SC2086  # the list holds generated file names without blanks
  sox -R ${parts[$voice]} "$work/voice$voice.wav"
  mix+=(-v "$scale" "$work/voice$voice.wav")
done
if [[ ${#mix[@]} -eq 3 ]]; then
  cp "${mix[2]}" "$out"
else
  sox -R -m "${mix[@]}" "$out"
fi
