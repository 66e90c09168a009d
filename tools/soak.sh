#!/usr/bin/env bash
# The random-input soak: random taps, drags and back keys on the headless app, checking
# after every frame that stored progress stays sound. Exits non-zero with the seed, the
# frame and the broken rule when one breaks. Two long runs from the start scene, then a
# short run starting in every exercise scene that exists.
#   bash tools/soak.sh BUILD_DIR [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/soak.sh BUILD_DIR [FRAMES]}
frames=${2:-30000}
app="$build/sansu"
[ -x "$app" ] || { echo "soak: $app not built" >&2; exit 1; }

run() {
  echo "soak: $*" >&2
  "$app" --headless "$@"
}
run --monkey "$frames" --seed 1
run --monkey "$frames" --seed 2
seed=100
for file in assets/scenes/Menu*ContentsScene.json; do
  scene=$(basename "$file" .json)
  seed=$((seed + 1))
  run --monkey $((frames / 10)) --seed "$seed" --scene "$scene"
done
