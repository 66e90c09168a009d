#!/usr/bin/env bash
# Runs one scripted headless run in fresh temporary folders (screenshots and, with
# --fresh-data, the progress store) and removes them afterwards.
#   bash tools/run_script_test.sh SANSU SCRIPT [--fresh-data] [more sansu options]
set -euo pipefail
app=${1:?}; script=${2:?}; shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
args=()
if [ "${1:-}" = "--fresh-data" ]; then
  shift
  mkdir "$out/data"
  args+=(--data-dir "$out/data")
fi
"$app" --headless --script "$script" --out "$out" "${args[@]}" "$@"
