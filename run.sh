#!/usr/bin/env bash
# Installs what is missing, builds lanternfay in build/ (Release) and starts it.
# Extra arguments go to the game, e.g. ./run.sh --size 720x1280
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/lanternfay "$@"
