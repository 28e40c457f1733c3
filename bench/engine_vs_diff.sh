#!/usr/bin/env bash
# Times the whole comparison of two files (read, split into lines, compute the
# blocks) by the engine next to GNU diff and diff --minimal, in one run, and
# checks that the engine changes as many lines as diff --minimal (both find a
# longest common subsequence).
#
#   bench/engine_vs_diff.sh [BUILD_DIR]     (default: build-engine)
#
# Inputs: the generated pairs of bench_engine_inputs (see there), plus a real text: every
# header of the C++ standard library of GCC 11 and of GCC 12, concatenated
# (packages libstdc++-11-dev and libstdc++-12-dev, fetched with apt-get
# download; skipped when that fails). Each time is the median of REPEATS runs
# (default 9, interleaved; runs slower than 5 s are not repeated); memory is the peak
# resident size.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-engine}
repeats=${REPEATS:-9}
engine=$build/bench/bench_engine
inputs=$build/bench/bench_engine_inputs
for tool in "$engine" "$inputs" /usr/bin/time diff awk; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (build the bench targets first)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$inputs" "$work"

real_text() {
    local dir=$work/real
    mkdir -p "$dir"
    (cd "$dir" && apt-get download libstdc++-11-dev libstdc++-12-dev >/dev/null 2>&1) || return 1
    for deb in "$dir"/*.deb; do dpkg-deb -x "$deb" "$dir/x"; done
    for v in 11 12; do
        (cd "$dir/x/usr/include/c++/$v" && find . -type f | LC_ALL=C sort | xargs cat) >"$work/cxx-headers.$v"
    done
    mv "$work/cxx-headers.11" "$work/cxx-headers.a"
    mv "$work/cxx-headers.12" "$work/cxx-headers.b"
}
pairs=(distinct20k distinct200k blanks200k moved200k letters20k)
if real_text; then
    pairs+=(cxx-headers)
else
    echo "note: could not fetch libstdc++-11-dev/libstdc++-12-dev; real text skipped" >&2
fi

# Wall time in seconds of one run of a command (output discarded).
seconds() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null || true
    awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN {print e - s}'
}

median() { printf '%s\n' "$@" | sort -g | awk '{t[NR] = $1} END {printf "%.3f", t[int((NR + 1) / 2)]}'; }

# Median times of the engine, diff and diff --minimal on one pair, their runs
# interleaved so that a passing load weighs on all three alike. Runs slower
# than 5 s are not repeated.
time_all() {
    local a=$1 b=$2 n=$repeats i
    local te=() td=() tm=()
    for ((i = 0; i < n; i++)); do
        te+=("$(seconds "$engine" "$a" "$b")")
        td+=("$(seconds diff "$a" "$b")")
        tm+=("$(seconds diff --minimal "$a" "$b")")
        if ((i == 0)) && awk -v x="${te[0]}" -v y="${td[0]}" -v z="${tm[0]}" \
            'BEGIN {exit !(x > 5 || y > 5 || z > 5)}'; then n=1; fi
    done
    echo "$(median "${te[@]}") $(median "${td[@]}") $(median "${tm[@]}")"
}

ratio() { awk -v x="$1" -v y="$2" 'BEGIN {print x / y}'; }

# Peak resident memory in MB of a command.
peak_mb() {
    /usr/bin/time -f '%M' -o "$work/mem" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/mem" | awk '{printf "%.0f", $1 / 1024}'
}

printf '%-13s %8s %8s | %8s %8s %8s | %7s %7s | %6s %6s %6s | %8s %8s\n' \
    pair lines-a lines-b engine diff minimal x-diff x-min MB-eng MB-dif MB-min changed minimal
status=0
for p in "${pairs[@]}"; do
    a=$work/$p.a b=$work/$p.b
    read -r t_engine t_diff t_min < <(time_all "$a" "$b")
    changed=$("$engine" "$a" "$b" | awk '{print $4}')
    minimal=$(diff --minimal "$a" "$b" | grep -c '^[<>]' || true)
    printf '%-13s %8d %8d | %8s %8s %8s | %7.2f %7.2f | %6s %6s %6s | %8s %8s %s\n' \
        "$p" "$(wc -l <"$a")" "$(wc -l <"$b")" "$t_engine" "$t_diff" "$t_min" \
        "$(ratio "$t_engine" "$t_diff")" "$(ratio "$t_engine" "$t_min")" \
        "$(peak_mb "$engine" "$a" "$b")" "$(peak_mb diff "$a" "$b")" \
        "$(peak_mb diff --minimal "$a" "$b")" "$changed" "$minimal" \
        "$([ "$changed" = "$minimal" ] && echo ok || echo MISMATCH)"
    [ "$changed" = "$minimal" ] || status=1
done
exit $status
