#!/usr/bin/env bash
# A longer fuzzing campaign than the test script's shared budget: every fuzz target for SECONDS
# (600 by default), all at once but confined to FUZZ_CORES processors (4 by default), on a machine
# that others share. New inputs go to build/asan/fuzz/campaign/<target>; an input that finds a fault
# is left there as crash-*, leak-*, timeout-* or oom-*: mend the fault and keep the input as a
# seed in fuzz/corpus/<target>. Exits non-zero when any target found a fault.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cores=${FUZZ_CORES:-4}

# The fuzz targets of the one sanitizer build, which ./test also builds.
scripts/configure-sanitize.sh > /dev/null || exit 1
cmake --build build/asan -j "$cores" --target fuzz_targets || exit 1

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# The first `cores` processors this process may run on.
pin=()
if command -v taskset > /dev/null; then
  cpus=()
  IFS=, read -ra parts <<< "$(taskset -pc $$ | sed 's/.*: //')"
  for part in "${parts[@]}"; do
    for ((c = ${part%-*}; c <= ${part#*-}; c++)); do cpus+=("$c"); done
  done
  list=$(IFS=,; echo "${cpus[*]:0:$cores}")
  pin=(taskset -c "$list")
fi

pids=()
names=()
for target in build/asan/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  work="build/asan/fuzz/campaign/$name"
  mkdir -p "$work/corpus"
  # The seeds in fuzz/corpus are only read; faults are written into the work folder.
  "${pin[@]}" "$target" -max_total_time="$seconds" -artifact_prefix="$work/" -print_final_stats=1 \
      "$work/corpus" "fuzz/corpus/$name" > "$work.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then result=ok; else result=FAULT; status=1; fi
  log="build/asan/fuzz/campaign/${names[$i]}.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$')
  printf '%-28s %-5s %10s inputs %8s inputs/s\n' "${names[$i]}" "$result" "${runs:-?}" "${rate:-?}"
  [ "$result" = ok ] || tail -n 30 "$log"
done
exit $status
