#!/usr/bin/env bash
# A long run of the save-sequence generator beyond the suite's few: COUNT sequences (200 by
# default) from seed FIRST (1000 by default), each a dozen saves in a shared folder that another
# user watches, a member of the group that the document is given at times and the saver is not,
# run as root (the tests act as two other users). A sequence in which the watcher read a version
# that the user never let the watcher read is reported with its seed and its saves.
#   sudo scripts/save_sequences.sh [COUNT [FIRST]]
set -uo pipefail
cd "$(dirname "$0")/.."
count=${1:-200}
first=${2:-1000}

scripts/configure-release.sh > /dev/null || exit 1
cmake --build build/release -j 4 --target platform_core_tests save_once || exit 1
MOKU_SAVE_SEQUENCES="$first:$count" build/release/tests/platform/core/platform_core_tests \
    --gtest_filter='FileTest.NoSequenceOfSavesShowsAPrivateVersion'
