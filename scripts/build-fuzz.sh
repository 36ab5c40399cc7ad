#!/usr/bin/env bash
# Configures and builds the fuzz build (build-fuzz): the fuzz targets of the
# log reader and the upload-file checker and the libraries they link, built
# with clang and the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTOMAL97_BUILD_FUZZ=ON -DTOMAL97_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"
