#!/usr/bin/env bash
# Kills (kill -9) a program that hands compositions over one after another
# at random moments, starts it again and checks every file, ROUNDS times
# (default 300): the upload file holds each composition at most once and
# whole, the composition file is whole or retired, nothing written is lost.
# Every other round the next run is started straight over what the kill
# left, so that the settling at start is killed too.
#
#   scripts/crash-handover.sh [ROUNDS]     (BUILD_DIR: the build, default build)
#
# Prints the kills per step passed last, what the starts found, and the
# faults (there must be none); exits 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-300}
build=${BUILD_DIR:-build}
driver=$build/bench/tomal97_crash_driver
cmake --build "$build" --target tomal97_crash_driver >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tomal97-crash.XXXXXX")
trap '((faults == 0)) && rm -rf "$work" || echo "kept: $work"' EXIT
log=$work/checks.log
declare -A kills
checks=0
faults=0

check() {
  checks=$((checks + 1))
  if ! "$driver" "$1" "$work" >>"$log"; then faults=$((faults + 1)); fi
}

for ((round = 1; round <= rounds; round++)); do
  "$driver" run "$work" &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 150)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  phase=$("$driver" phase "$work")
  kills[$phase]=$((${kills[$phase]:-0} + 1))
  if ((round % 2 == 0 || round == rounds)); then check check; fi
done
check finish

echo "rounds: $rounds (kill -9 after 0-149 ms of each run), checks after a start: $checks"
echo "kills by the step passed last:"
for phase in "${!kills[@]}"; do printf '%6d  %s\n' "${kills[$phase]}" "$phase"; done | sort -k2
grep -o 'begun [0-9]* written [0-9]*' "$log" | tail -n 1 | sed 's/^/compositions at the end: /'
told=$work/told.log
[[ -f $told ]] || : >"$told"
echo "starts that found the last hand-over cut short and undid it: $(grep -c '途中で終わっていました' "$told" || true)"
echo "  of them with the upload file cut back: $(grep -c 'を追加前の状態に戻しました' "$told" || true)," \
  "with nothing appended yet: $(grep -c 'は、追加前のままです' "$told" || true)," \
  "with a file the append made removed: $(grep -c 'は追加前にはなかったため、削除しました' "$told" || true)"
grep 'FAULT' "$log" | sort | uniq -c || true
echo "faults: $faults"
((faults == 0))
