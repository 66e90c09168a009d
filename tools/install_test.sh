#!/usr/bin/env bash
# Installs a build into a temporary prefix and starts the installed copy from outside
# the source tree: it must find everything it needs there. A binary copied on its own
# must say where its assets are expected, and SANSU_ASSETS must lead it to them.
#   bash tools/install_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: tools/install_test.sh BUILD_DIR}
tmp=$(mktemp -d)
prefix="$tmp/prefix"
# cmake --install rewrites the build's list of installed files: keep the user's own.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$tmp/manifest"
cleanup() {
  if [ -f "$tmp/manifest" ]; then cp "$tmp/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/sansu share/sansu/scenes/StartScene.json share/sansu/icons/sansu-64.png; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done
compgen -G "$prefix/share/applications/*.desktop" >/dev/null || fail "no launcher installed"
compgen -G "$prefix/share/metainfo/*.metainfo.xml" >/dev/null || fail "no metainfo installed"
for size in 16 24 32 48 64 128 256 512; do
  compgen -G "$prefix/share/icons/hicolor/${size}x${size}/apps/*.png" >/dev/null || fail "no ${size}x${size} icon"
done
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree does not validate"

run() { # BINARY SCRIPT_TEXT: a scripted run in a folder of its own
  local dir
  dir=$(mktemp -d "$tmp/run.XXXX")
  printf '%b' "$2" > "$dir/script.txt"
  (cd "$dir" && "$1" --headless --script script.txt --out "$dir/out")
}
unset SANSU_ASSETS

run "$prefix/bin/sansu" 'wait 1\nexpect-scene StartScene\nshot start.png\n' || fail "the installed copy does not run"
# It reads its own copy of the assets: without its start scene it opens the test scene.
rm "$prefix/share/sansu/scenes/StartScene.json"
run "$prefix/bin/sansu" 'expect-scene FrontEndTestScene\n' || fail "the installed copy reads other assets"

mkdir "$tmp/lone"
cp "$prefix/bin/sansu" "$tmp/lone/sansu"
if run "$tmp/lone/sansu" 'wait 0.1\n' 2>"$tmp/lone.err"; then fail "a lone copy ran without assets"; fi
grep -q "SANSU_ASSETS" "$tmp/lone.err" || fail "a lone copy does not say how to find its assets: $(cat "$tmp/lone.err")"
SANSU_ASSETS="$prefix/share/sansu" run "$tmp/lone/sansu" 'expect-scene FrontEndTestScene\n' ||
  fail "SANSU_ASSETS does not lead a lone copy to its assets"
echo "install test: passed"
