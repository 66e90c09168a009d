#!/usr/bin/env bash
# Builds the app and starts it in a window. Extra arguments go to the app (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release -j "$(nproc)" --target sansu
exec build/release/sansu "$@"
