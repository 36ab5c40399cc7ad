#!/usr/bin/env bash
# A long local run of the log reader's fuzz target: every host with a
# grammar (or the hosts named) in parallel, each for the given seconds.
#   scripts/fuzz.sh SECONDS [HOST...]
# FUZZ_TARGET=fuzz_logcut runs the search and log cutter's target instead,
# with its files under build-fuzz/fuzz-long/fuzz_logcut/.
# Each host keeps its growing corpus in build-fuzz/fuzz-long/<host>/ across
# runs; a crash, hang or leak leaves its input in build-fuzz/fuzz-long/
# artifacts/ (commit it to tests/fuzz/regressions/ once it is mended) and
# the host's output in build-fuzz/fuzz-long/host<host>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS [HOST...]" >&2
  exit 2
fi
seconds=$1
shift
hosts=("$@")
[ ${#hosts[@]} -eq 0 ] && hosts=(0 1 2 3 4 5 6 7)

scripts/build-fuzz.sh >/dev/null
target=${FUZZ_TARGET:-fuzz_logread}
fuzzer=build-fuzz/tests/fuzz/$target
out=build-fuzz/fuzz-long
[ "$target" != fuzz_logread ] && out=$out/$target
mkdir -p "$out/artifacts"

pids=()
for host in "${hosts[@]}"; do
  seeds=()
  for dir in "tests/fuzz/corpus/$host" tests/fuzz/regressions; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  "$fuzzer" --host="$host" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -create_missing_dirs=1 -artifact_prefix="$out/artifacts/host$host-" "$out/$host" "${seeds[@]}" \
    >"$out/host$host.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!hosts[@]}"; do
  host=${hosts[$i]}
  if wait "${pids[$i]}"; then
    summary=$(grep -E '^(Done|host .* no grammar)' "$out/host$host.log" | tail -1 || true)
    echo "host $host: ${summary:-done}"
  else
    failed=1
    echo "host $host: FAILED, see $out/host$host.log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$out/host$host.log" | sed 's/^/  /' || true
  fi
done
exit $failed
