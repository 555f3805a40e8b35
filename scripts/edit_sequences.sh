#!/usr/bin/env bash
# A long run of the edit-sequence generator beyond the suite's few dozen: COUNT sequences (2000 by
# default) from seed FIRST (1000 by default), each compared every few edits with its file read
# again in a fresh start, spread over EDIT_CORES processes (4 by default) on a machine that others
# share. A sequence whose live document shows or prints what its file does not is reported with
# its seed, its edits, the shortest sequence that keeps the difference, and the difference; the
# reports go to build/release/edit_sequences/<first seed of the process>.log as well.
#   scripts/edit_sequences.sh [COUNT [FIRST]]
# One seed again: MOKU_EDIT_SEQUENCES=<seed>:1 build/release/tests/app/app_tests \
#   --gtest_filter='Seeds/EditSequence.*/0'
set -uo pipefail
cd "$(dirname "$0")/.."
count=${1:-2000}
first=${2:-1000}
cores=${EDIT_CORES:-4}

export QT_QPA_PLATFORM=offscreen
scripts/configure-release.sh > /dev/null || exit 1
cmake --build build/release -j "$cores" --target app_tests || exit 1

work=build/release/edit_sequences
mkdir -p "$work"
per=$(( (count + cores - 1) / cores ))
pids=()
logs=()
for ((c = 0; c < cores; c++)); do
  from=$(( first + c * per ))
  n=$(( count - c * per < per ? count - c * per : per ))
  (( n > 0 )) || break
  log="$work/$from.log"
  MOKU_EDIT_SEQUENCES="$from:$n" build/release/tests/app/app_tests \
      --gtest_filter='Seeds/EditSequence.ShowsWhatItsFileReadAgainShows/0' > "$log" 2>&1 &
  pids+=($!)
  logs+=("$log")
done

status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
for log in "${logs[@]}"; do
  # The reports, without the test framework's lines.
  grep -v '^\[\|^Note: \|: Failure$\|^Failed$\|^ [0-9]* FAILED TEST' "$log"
done
failures=$(cat "${logs[@]}" | grep -c '^seed [0-9]*: after')
echo "$count sequences from seed $first: $failures differ"
(( failures == 0 )) || status=1
exit $status
