# Under a window manager: a second start with files brings the running
# window to the front and makes it the active window, even when another
# window covers it; a start on another display opens its own window there.
# Usage: bash handover_front.sh <path-to-paravue>
paravue=$(realpath "${1:?usage: handover_front.sh PATH_TO_PARAVUE}")
source "$(dirname "$0")/harness.bash"

# The window manager takes a moment to act on a request.
wait_active() {
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

openbox >/dev/null 2>&1 &
smoke_pids+=($!)
sleep 1

"$paravue" &
first=$!
smoke_pids+=("$first")
window=$(wait_for_comparison_window "$first")

# Another window covers it and has the focus.
xmessage -geometry 1000x700+0+0 cover >/dev/null 2>&1 &
smoke_pids+=($!)
cover_window=$(xdotool search --sync --onlyvisible --class xmessage | head -n1)
xdotool windowactivate --sync "$cover_window"
wait_active "$cover_window" || fail "the covering window did not get the focus"

printf 'left\n' >"$smoke_work/a.txt"
printf 'right\n' >"$smoke_work/b.txt"
status=0
(cd "$smoke_work" && timeout 20 "$paravue" a.txt b.txt) || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
wait_active "$window" || fail "the running window was not brought forward"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
top=$(printf '0x%x' "$window")
[ "${stacking##* }" = "$top" ] || fail "the running window is not on top: $stacking"

# A start on another display keeps its files and its own window.
start_display other_display
DISPLAY=$other_display "$paravue" "$smoke_work/a.txt" &
other=$!
smoke_pids+=("$other")
DISPLAY=$other_display wait_for_comparison_window "$other" >/dev/null
kill -0 "$other" 2>/dev/null || fail "the start on the other display has ended"
kill -0 "$first" 2>/dev/null || fail "the first program has ended"
echo "handover_front: passed"
