#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tomal97
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
TOMAL97 is a desktop program: it needs a graphical session (no DISPLAY or
WAYLAND_DISPLAY is set). Start it from a desktop session, or under a virtual
X server:
  xvfb-run -a scripts/run.sh
MSG
  exit 1
fi
exec build/src/qt/tomal97 "$@"
