#!/usr/bin/env bash
# The random-input soak: random taps, drags and back keys on the headless app, checking
# after every frame that stored progress stays sound. Exits non-zero with the seed, the
# frame and the broken rule when one breaks.
#   bash tools/soak.sh BUILD_DIR [FRAMES]
set -euo pipefail
build=${1:?usage: tools/soak.sh BUILD_DIR [FRAMES]}
frames=${2:-30000}
app="$build/sansu"
[ -x "$app" ] || { echo "soak: $app not built" >&2; exit 1; }

run() {
  echo "soak: $*" >&2
  "$app" --headless --monkey "$frames" "$@"
}
run --seed 1
run --seed 2
run --seed 3 --scene Menu5_1ContentsScene
run --seed 4 --scene Menu7_1ContentsScene
