#!/usr/bin/env bash
# Compares the log cutter of these sources with that of another checkout, in
# wall time, on the benchmarks' generated log of each host.
#
#   scripts/compare-cut.sh OLD_SOURCES [ROUNDS]
#
# Builds the cut benchmark of both (RelWithDebInfo, through ccache where it
# is installed), checks
# that both generate the same logs and says per host whether their cut files
# are byte-identical, then runs BM_Cut/<host> of the two builds alternately,
# ROUNDS times (default 7; the first of each pair swaps every round), pinned
# to one core, with the cut folder on tmpfs. Prints per host the median of
# each build's wall time per cut, the ratio new/old, the peak resident
# memory of one cut of each and the benchmark process's maximum resident
# size.
#
# Environment:
#   COMPARE_BUILD  build folders old/ and new/ (default: build-compare here)
#   COMPARE_TMP    a tmpfs folder for the logs and the cuts (default: /dev/shm)
#   COMPARE_CPU    the core the runs are pinned to (default: the last one)
#   COMPARE_HOSTS  the hosts, by their benchmark names (default: every host cut)
#   COMPARE_MIN_TIME  --benchmark_min_time of each run (default: 0.5)
#   COMPARE_JOBS   build jobs (default: 6)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -lt 1 || ! -f $1/CMakeLists.txt ]]; then
    sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi
old_src=$(cd "$1" && pwd)
rounds=${2:-7}
build=${COMPARE_BUILD:-$here/build-compare}
cpu=${COMPARE_CPU:-$(($(nproc) - 1))}
hosts=${COMPARE_HOSTS:-"BigModel Pidius Ktbbs Rtbbs Vs Nifty Mash"}
min_time=${COMPARE_MIN_TIME:-0.5}
tmp_root=${COMPARE_TMP:-/dev/shm}
if [[ $(stat -f -c %T "$tmp_root") != tmpfs ]]; then
    echo "note: $tmp_root is not tmpfs; the cuts are timed on $(stat -f -c %T "$tmp_root")" >&2
fi
work=$(mktemp -d "$tmp_root/tomal97-compare-cut.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The cut benchmark, and the tool that cuts once and keeps the files (added
# to either version's build from here).
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
for v in old new; do
    src=$here
    [[ $v == old ]] && src=$old_src
    cmake -S "$src" -B "$build/$v" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTOMAL97_BUILD_QT=OFF -DTOMAL97_BUILD_TESTS=OFF -DTOMAL97_BUILD_BENCH=ON \
        -DCMAKE_PROJECT_INCLUDE="$here/bench/compare/CutOnce.cmake" \
        "${launcher[@]}" >/dev/null
    cmake --build "$build/$v" --target tomal97_bench tomal97_cut_once -j"${COMPARE_JOBS:-6}" >/dev/null
done

# The same log in, and what came out.
declare -A peak
echo "== files (old: $old_src, new: $here)"
for v in old new; do
    for host in $hosts; do
        taskset -c "$cpu" "$build/$v/bench/tomal97_cut_once" "$work/$v" "$host" >"$work/$v-$host.mem"
        peak[$v-$host]=$(sed -n 's/.* peak_kib=\([0-9]*\).*/\1/p' "$work/$v-$host.mem")
        peak[$v-$host-before]=$(sed -n 's/.* rss_before_kib=\([0-9]*\).*/\1/p' "$work/$v-$host.mem")
    done
done
for host in $hosts; do
    log=$host/$host-cut.LOG
    if ! cmp -s "$work/old/$log" "$work/new/$log"; then
        echo "$host: the two versions generate different logs; their cuts are not comparable" >&2
        exit 1
    fi
    if diff -r "$work/old/$host/prog/LOGCUT" "$work/new/$host/prog/LOGCUT" >/dev/null; then
        same="cut files byte-identical"
    else
        same="cut files DIFFER"
    fi
    printf '%-9s log %s bytes, %s files, %s\n' "$host" "$(stat -c %s "$work/old/$log")" \
        "$(find "$work/new/$host/prog/LOGCUT" -type f | wc -l)" "$same"
done
rm -rf "$work/old" "$work/new"

# Alternated runs: each appends "host ms maxrss-KiB" to its version's list.
run() {
    local v=$1 host=$2 csv
    csv=$(TMPDIR=$work /usr/bin/time -f %M -o "$work/rss" taskset -c "$cpu" "$build/$v/bench/tomal97_bench" \
        --benchmark_filter="^BM_Cut/$host\$" --benchmark_min_time="$min_time" --benchmark_format=csv 2>/dev/null)
    awk -F, -v host="$host" -v rss="$(cat "$work/rss")" '$1 ~ /BM_Cut/ { print host, $3, rss }' <<<"$csv" \
        >>"$work/times-$v"
}
echo "== $rounds rounds on core $cpu, cuts in $work"
for ((r = 1; r <= rounds; ++r)); do
    for host in $hosts; do
        if ((r % 2)); then run old "$host"; run new "$host"; else run new "$host"; run old "$host"; fi
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v h="$1" -v c="$2" '$1 == h { print $c }' "$3" | median; }
echo "wall ms: median per cut; cut peak: resident KiB at the peak of one cut (before it);"
echo "maxrss: the benchmark process's, KiB (median)"
printf '%-9s %9s %9s %8s   %-28s %s\n' host "old ms" "new ms" new/old "cut peak old -> new" "maxrss old -> new"
for host in $hosts; do
    o=$(column "$host" 2 "$work/times-old")
    n=$(column "$host" 2 "$work/times-new")
    printf '%-9s %9.3f %9.3f %8.3f   %-28s %s\n' "$host" "$o" "$n" "$(awk -v o="$o" -v n="$n" 'BEGIN { print n / o }')" \
        "${peak[old-$host]} (${peak[old-$host-before]}) -> ${peak[new-$host]} (${peak[new-$host-before]})" \
        "$(column "$host" 3 "$work/times-old") -> $(column "$host" 3 "$work/times-new")"
done
