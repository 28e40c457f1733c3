# Runs bench_startup in an X server of its own: the real program started with
# two files of 200,000 lines, timed until its strip shows their comparison.
# Usage: bash bench/bench_startup.sh [BUILD_DIR] [LINES]
set -euo pipefail
build=$(realpath "${1:-build}")
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
"$build/bench/bench_startup" "$build/Paravue/bin/paravue" "${2:-200000}"
