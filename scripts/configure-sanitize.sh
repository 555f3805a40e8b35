#!/usr/bin/env bash
# Configures build/asan, the one sanitizer build: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzzer's coverage in every library, so that the same objects
# serve the sanitized test suite and the fuzz targets (./test and scripts/fuzz.sh both use it).
# -O1 with line tables: the suite runs at a fair speed and the fuzzer gets many inputs a second,
# while every report still names its lines.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
      -DMOKU_SANITIZE=ON -DMOKU_FUZZ=ON -DMOKU_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ "$@"
