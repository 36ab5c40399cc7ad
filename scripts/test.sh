#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and
# runs every test; then builds the fuzz targets of the log reader and the
# upload-file checker (clang, sanitizers, warnings as errors) in build-fuzz
# and runs them briefly over the committed seed corpora and crash inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOMAL97_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
(cd build && ctest -j"$(nproc)" --output-on-failure --timeout 600)

scripts/build-fuzz.sh
cd build-fuzz
ctest -j"$(nproc)" --output-on-failure --timeout 600
