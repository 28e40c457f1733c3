# Two starts at the same moment, one file each (as a file manager starts the
# program once per file): one of them shows its window, the other hands its
# file over to it and ends with status 0.
# Usage: bash handover_at_once.sh <path-to-paravue>
paravue=$(realpath "${1:?usage: handover_at_once.sh PATH_TO_PARAVUE}")
source "$(dirname "$0")/harness.bash"

cd "$smoke_work"
printf 'left\n' >a.txt
printf 'right\n' >b.txt
"$paravue" a.txt &
one=$!
"$paravue" b.txt &
two=$!
smoke_pids+=("$one" "$two")

ended=
for _ in $(seq 300); do
  if ! kill -0 "$one" 2>/dev/null; then ended=$one running=$two; break; fi
  if ! kill -0 "$two" 2>/dev/null; then ended=$two running=$one; break; fi
  sleep 0.1
done
[ -n "$ended" ] || fail "neither start handed its file over"
status=0
wait "$ended" || status=$?
[ "$status" -eq 0 ] || fail "the start that handed its file over ended with status $status"
kill -0 "$running" 2>/dev/null || fail "both starts have ended"
wait_for_comparison_window "$running" >/dev/null
[ "$(comparison_windows "$running" | wc -l)" -eq 1 ] || fail "the running program shows more than one window"
echo "handover_at_once: passed"
