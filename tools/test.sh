#!/usr/bin/env bash
# Builds everything and runs all tests twice: optimised, then under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
for preset in release asan; do
  echo "== $preset" >&2
  cmake --preset "$preset" -G Ninja >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  if [ -x tools/soak.sh ]; then bash tools/soak.sh "build/$preset"; fi
done
