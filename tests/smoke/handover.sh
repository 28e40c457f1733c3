# A second start with files, while the program runs, hands the files to the
# running program and ends at once with status 0; no second window opens.
# Usage: bash handover.sh <path-to-paravue>
paravue=$(realpath "${1:?usage: handover.sh PATH_TO_PARAVUE}")
source "$(dirname "$0")/harness.bash"

windows() { comparison_windows "$first" | wc -l; }

"$paravue" &
first=$!
smoke_pids+=("$first")
wait_for_comparison_window "$first" >/dev/null
[ "$(windows)" -eq 1 ] || fail "the first program shows more than one window"

printf 'left\n' >"$smoke_work/a.txt"
printf 'right\n' >"$smoke_work/b.txt"
status=0
(cd "$smoke_work" && timeout 20 "$paravue" a.txt b.txt) || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
sleep 0.5
kill -0 "$first" 2>/dev/null || fail "the first program has ended"
[ "$(windows)" -eq 1 ] || fail "a second window opened"
echo "handover: passed"
