#!/usr/bin/env bash
# Configures build/release the one way ./run and ./test both use, so that either after the other
# finds the build up to date and compiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKU_BENCH=ON \
      -DMOKU_SANITIZE=OFF -DMOKU_FUZZ=OFF
