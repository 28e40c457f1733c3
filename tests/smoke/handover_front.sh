# Under a window manager: a second start with files brings the running
# window to the front and makes it the active window, even when another
# window covers it; a start on another display opens its own window there.
# Usage: bash handover_front.sh <path-to-paravue>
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
unset XDG_SESSION_ID DESKTOP_STARTUP_ID

# Starts an X server numbered by itself and prints its display.
start_display() {
  local file=$work/display-$1
  exec 3>"$file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
  [ -s "$file" ] || fail "Xvfb did not start"
  echo ":$(head -n1 "$file")"
}

# Waits until the process shows a window and prints its id.
window_of() {
  local ids
  for _ in $(seq 100); do
    ids=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true)
    [ -n "$ids" ] && break
    sleep 0.1
  done
  [ -n "$ids" ] || return 1
  echo "$ids" | head -n1
}

# The window manager takes a moment to act on a request.
wait_active() {
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

export DISPLAY=$(start_display first)
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$paravue" &
first=$!
pids+=("$first")
window=$(window_of "$first") || fail "the first program shows no window"

# Another window covers it and has the focus.
xmessage -geometry 1000x700+0+0 cover >/dev/null 2>&1 &
cover=$!
pids+=("$cover")
cover_window=$(xdotool search --sync --onlyvisible --class xmessage | head -n1)
xdotool windowactivate --sync "$cover_window"
wait_active "$cover_window" || fail "the covering window did not get the focus"

printf 'left\n' >"$work/a.txt"
printf 'right\n' >"$work/b.txt"
status=0
(cd "$work" && timeout 20 "$paravue" a.txt b.txt) || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
wait_active "$window" || fail "the running window was not brought forward"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
top=$(printf '0x%x' "$window")
[ "${stacking##* }" = "$top" ] || fail "the running window is not on top: $stacking"

# A start on another display keeps its files and its own window.
other_display=$(start_display second)
DISPLAY=$other_display "$paravue" "$work/a.txt" &
other=$!
pids+=("$other")
DISPLAY=$other_display window_of "$other" >/dev/null || fail "no window on the other display"
kill -0 "$other" 2>/dev/null || fail "the start on the other display has ended"
kill -0 "$first" 2>/dev/null || fail "the first program has ended"
echo "handover_front: passed"
