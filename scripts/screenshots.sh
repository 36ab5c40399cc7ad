#!/usr/bin/env bash
# Renders every window of the program to a PNG under Xvfb, with a fresh
# program folder holding one network and a small log:
#   scripts/screenshots.sh [OUT_FOLDER]   (default: build/screenshots)
# Look at each picture after a change to a window or to the renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tomal97_screenshot
mkdir -p "$out"
rm -f "$out"/*.png
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  xvfb-run -a -s "-screen 0 1280x960x24" build/src/qt/tomal97_screenshot --all "$out"
ls "$out"
