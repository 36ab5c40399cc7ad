#!/usr/bin/env bash
# Kills (kill -9) a program that makes one operation after another at
# random moments, starts it again and checks every file, ROUNDS times
# (default 300). MODE is the operation (bench/crash/CrashDriver.cpp):
#
#   handover  compositions handed over to the upload file of a registered
#             network: the upload file holds each composition at most once
#             and whole, the composition file is whole or retired, nothing
#             written is lost (once it is large, a check sends the upload
#             file, as the terminal would, and deletes it: what was sent
#             never comes back);
#   cut       generated logs of 80 boards and about 5 MB cut one after
#             another into the network's cut folder, a message of each
#             marked after its cut: each cut file holds whole cuts only, each
#             once, every cut done, a cut the kill interrupted in every file
#             or in none; the mark file whole marks only, each once, every
#             mark done.
#
# Every other round the next run is started straight over what the kill
# left, so that the settling at start is killed too.
#
# The hand-over's upload file, or the cuts' mark file, is four rounds in
# every eight a symbolic link to a file in another folder, as a user links
# the terminal's upload file (changed between the two kinds only while no
# journal is left); LINKS=only makes it a link in every round, LINKS=none
# in none. Once sent, the link's target is emptied or, every other time,
# deleted as a terminal deletes its upload file; the check inside a run of
# link rounds sends it, so that the next round begins with the link leading
# nowhere (such rounds are counted apart).
#
#   scripts/crash.sh MODE [ROUNDS]     (BUILD_DIR: the build, default build;
#                                       LINKS: mixed, only or none)
#
# Prints the kills per step passed last (and per kind of upload file), what
# the starts found, and the faults (there must be none); exits 1 when there
# are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?usage: scripts/crash.sh handover|cut [ROUNDS]}
rounds=${2:-300}
# window: a kill comes 0 to window-1 ms after the run starts. aim: every
# other round the kill comes instead 0 to aimed-1 ms after the run's phase
# first begins with aim (in half of those rounds, of both kinds of file,
# 0 to aimed2-1 ms after it begins with aim2 instead).
aim=
aim2=
case $mode in
  handover) window=150 items=compositions what=hand-over linked="upload file" ;;
  # Writing, reading and cutting a generated log takes 80 to 400 ms, the
  # cut's syncs of the 80 files most of it: a kill lands in any of the first
  # cuts of a run or in the start before them; or, every other round, within
  # 15 ms of the cut's first write, while it writes.
  # The mark after each cut takes a few ms: half the aimed rounds aim at it.
  cut) window=1000 aim="cut: append" aimed=15 aim2="mark: " aimed2=4 items=cuts what=cut linked="mark file" ;;
  *) echo "unknown mode: $mode" >&2; exit 2 ;;
esac
links=${LINKS:-mixed}
case $links in
  mixed | only | none) ;;
  *) echo "LINKS is mixed, only or none: $links" >&2; exit 2 ;;
esac
build=${BUILD_DIR:-build}
driver=$build/bench/tomal97_crash_driver
cmake --build "$build" --target tomal97_crash_driver >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tomal97-crash.XXXXXX")
trap '((faults == 0)) && rm -rf "$work" || echo "kept: $work"' EXIT
log=$work/checks.log
declare -A kills
declare -A kinds
declare -A kind_faults
kind=
first_fault=
checks=0
faults=0

check() {
  checks=$((checks + 1))
  if ! "$driver" "$1" "$mode" "$work" >>"$log"; then
    faults=$((faults + 1))
    kind_faults[$kind]=$((${kind_faults[$kind]:-0} + 1))
    [[ -n $first_fault ]] || first_fault="round $round, the $linked a $kind"
  fi
}

# The upload file or the mark file for the round: a link (four rounds in
# every eight, or as LINKS says) or a file; the driver keeps the kind in
# force while a journal is left.
link_kind() {
  local want=file
  if [[ $links == only ]] || { [[ $links == mixed ]] && ((($1 - 1) / 4 % 2 == 1)); }; then want=link; fi
  kind=$("$driver" link "$want" "$mode" "$work")
  kinds[$kind]=$((${kinds[$kind]:-0} + 1))
}

# Waits (5 s at most) until the phase of the run begins with $1.
await_aim() {
  local now
  for ((i = 0; i < 5000; i++)); do
    IFS= read -r -d '' now <"$work/phase" || true
    [[ $now == "$1"* ]] && return
    sleep 0.001
  done
}

for ((round = 1; round <= rounds; round++)); do
  link_kind "$round"
  printf 'launched\0' >"$work/phase"
  "$driver" run "$mode" "$work" &
  pid=$!
  if [[ -n $aim ]] && ((round % 2 == 1)); then
    if [[ -n $aim2 ]] && ((round % 8 >= 5)); then
      await_aim "$aim2"
      delay=$((RANDOM % aimed2))
    else
      await_aim "$aim"
      delay=$((RANDOM % aimed))
    fi
  else
    delay=$((RANDOM % window))
  fi
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  phase=$("$driver" phase "$work")
  if [[ $kind == link* ]]; then phase="linked $linked: $phase"; else phase="plain $linked: $phase"; fi
  kills[$phase]=$((${kills[$phase]:-0} + 1))
  if ((round % 2 == 0 || round == rounds)); then check check; fi
done
check finish

echo "rounds: $rounds (kill -9 after 0-$((window - 1)) ms of each run${aim:+, or every other round 0-$((aimed - 1)) ms after \"$aim\"${aim2:+ or 0-$((aimed2 - 1)) ms after \"$aim2\"} began}), checks after a start: $checks"
echo "kills by the step passed last:"
for phase in "${!kills[@]}"; do printf '%6d  %s\n' "${kills[$phase]}" "$phase"; done | sort -k2
grep -o 'begun [0-9]* written [0-9]*' "$log" | tail -n 1 | sed "s/^/$items at the end: /"
for k in "${!kinds[@]}"; do
  echo "rounds with the $linked a $k: ${kinds[$k]}, checks after them that found faults: ${kind_faults[$k]:-0}"
done
# A fault stays in the files: the checks after the first one find it too.
[[ -z $first_fault ]] || echo "the first check that found a fault: after $first_fault"
told=$work/told.log
[[ -f $told ]] || : >"$told"
if [[ $mode == handover ]]; then
  echo "starts that found the last hand-over appended and retired its composition: $(grep -c 'は、アップロード用ファイルに追加済みです' "$told" || true)"
  echo "starts that could not tell the append from an upload file sent since, and kept the composition: $(grep -c 'に追加されたかどうか確かめられません' "$told" || true)"
fi
echo "starts that found the last $what interrupted and undid it: $(grep -c '途中で終わっていました' "$told" || true)"
echo "  of them with a file truncated: $(grep -c 'を追加前の状態に戻しました' "$told" || true)," \
  "with a file not appended to yet: $(grep -c 'は、追加前のままです' "$told" || true)," \
  "with a file the $what made removed: $(grep -c 'は追加前にはなかったため、削除しました' "$told" || true)"
# Whatever the program told of a failure, in any run, is a fault too, and
# so is a file of the program (through a link too) said not to be one; not
# being able to tell an append from an upload file sent since is not one
# (the driver checks when it may be said).
failed='片付けられません|その後に変更|読み取れない|中断しました|できません|ではないため、何もしていません'
failures=$(grep -E "$failed" "$told" | grep -cv '送信されて、消されたか空にされた場合と区別できません' || true)
if ((failures > 0)); then
  echo "failures told (in $told):"
  grep -E "$failed" "$told" | grep -v '送信されて、消されたか空にされた場合と区別できません' | sort | uniq -c
  faults=$((faults + failures))
fi
grep 'FAULT' "$log" | sort | uniq -c || true
echo "faults: $faults"
((faults == 0))
