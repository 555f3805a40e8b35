#!/usr/bin/env bash
# A long run of the load pickers' sequence generator beyond the suite's few: COUNT sequences
# (5000 by default) from seed FIRST (1000 by default), each a dozen openings of the two pickers
# with rows chosen, values typed and every way of closing. A sequence after which a picker opens
# with another row or text than it was left with is reported with its seed and its steps.
#   scripts/picker_sequences.sh [COUNT [FIRST]]
set -uo pipefail
cd "$(dirname "$0")/.."
count=${1:-5000}
first=${2:-1000}

export QT_QPA_PLATFORM=offscreen
scripts/configure-release.sh > /dev/null || exit 1
cmake --build build/release -j 4 --target elements_tests || exit 1
MOKU_PICKER_SEQUENCES="$first:$count" build/release/tests/elements/elements_tests \
    --gtest_filter='LoadPickers.EverySequenceOfUseKeepsRowAndTextBetweenOpenings'
