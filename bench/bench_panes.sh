#!/usr/bin/env bash
# Times the program with large texts as a user meets them, for one or more
# builds side by side, next to cat of the same files (see bench_panes.cpp):
# time from launch to the comparison shown and peak memory for two pairs of
# files, a 100 MB UTF-8 and a 100 MB Shift_JIS file and a 10 MB single line;
# the comparison after a one-character edit, a scroll step and a resize step
# with 200,000-line panes; typing at the end of a 200,000-line pane next to a
# 200-line one; the CPU at rest and the answer to a click with the single
# line. The strip cases time the indicator strip's repaint against a peer
# that differs in one thing: the CPU of a wheel step with 500,000-line pairs
# of 500 and of 50,000 blocks, and a resize step with a short and with a
# 10 MB single line. Runs in an X server of its own, without a window manager.
#
#   bench/bench_panes.sh [BUILD_DIR ...]      (default: build)
#   BENCH_ROUNDS=N bench/bench_panes.sh ...   (only the starts, a small pair and
#                                              large files, N times each: medians
#                                              and ratios)
#
# BENCH_CASES=strip runs the strip cases alone, BENCH_CASES=load all others,
# BENCH_CASES=TEXT the cases (with BENCH_ROUNDS, the starts) whose first row
# holds TEXT.
#
# Each BUILD_DIR is a build tree of the program (BUILD_DIR/Paravue/bin/paravue).
# The benchmark itself comes from the first of them that has bench/bench_panes,
# or from BENCH_PANES=path. BENCH_DISPLAY=N runs the X server on display :N
# instead of a free one. The files (about 800 MB) are made in a temporary
# folder under TMPDIR.
set -euo pipefail
command -v /usr/bin/time >/dev/null || { echo "bench_panes needs /usr/bin/time (Debian package time)" >&2; exit 1; }

here=$(cd "$(dirname "$0")/.." && pwd)
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("$here/build")
programs=()
tool=${BENCH_PANES:-}
for build in "${builds[@]}"; do
    build=$(realpath "$build")
    [ -x "$build/Paravue/bin/paravue" ] || { echo "no program in $build/Paravue/bin" >&2; exit 1; }
    programs+=("$build/Paravue/bin/paravue")
    [ -n "$tool" ] || [ ! -x "$build/bench/bench_panes" ] || tool=$build/bench/bench_panes
done
[ -n "$tool" ] || { echo "no bench/bench_panes in ${builds[*]}: build it or set BENCH_PANES" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${BENCH_DISPLAY:-}" ]; then
    Xvfb ":$BENCH_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    echo "$BENCH_DISPLAY" >"$work/display"
else
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
fi
# Xvfb writes its display number once it listens, which takes a while on a
# busy machine.
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$tool" "$work" "${programs[@]}"
