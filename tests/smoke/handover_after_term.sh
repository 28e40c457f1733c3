# A program ended by SIGTERM leaves its socket behind: the next start takes
# its place, and a start with a file after that hands the file over to it.
# Usage: bash handover_after_term.sh <path-to-paravue>
paravue=$(realpath "${1:?usage: handover_after_term.sh PATH_TO_PARAVUE}")
source "$(dirname "$0")/harness.bash"

"$paravue" &
ended=$!
wait_for_comparison_window "$ended" >/dev/null
kill -TERM "$ended"
wait "$ended" || true
[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ] || fail "no socket was left behind"

"$paravue" &
next=$!
smoke_pids+=("$next")
wait_for_comparison_window "$next" >/dev/null

printf 'left\n' >"$smoke_work/a.txt"
status=0
(cd "$smoke_work" && timeout 20 "$paravue" a.txt) || status=$?
[ "$status" -eq 0 ] || fail "the start with a file did not hand it over (status $status)"
[ "$(comparison_windows "$next" | wc -l)" -eq 1 ] || fail "the running program shows more than one window"
echo "handover_after_term: passed"
