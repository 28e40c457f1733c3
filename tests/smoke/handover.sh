# A second start with files, while the program runs, hands the files to the
# running program and ends at once with status 0; no second window opens.
# Usage: bash handover.sh <path-to-paravue>
set -euo pipefail
paravue=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A display of our own, numbered by the server.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

title='^テキスト比較$'
windows() { xdotool search --onlyvisible --name "$title" 2>/dev/null | wc -l; }

"$paravue" &
first=$!
pids+=("$first")
for _ in $(seq 100); do [ "$(windows)" -ge 1 ] && break; sleep 0.1; done
[ "$(windows)" -eq 1 ] || fail "the first program shows no window"

printf 'left\n' >"$work/a.txt"
printf 'right\n' >"$work/b.txt"
status=0
(cd "$work" && timeout 20 "$paravue" a.txt b.txt) || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
sleep 0.5
kill -0 "$first" 2>/dev/null || fail "the first program has ended"
[ "$(windows)" -eq 1 ] || fail "a second window opened"
echo "handover: passed"
