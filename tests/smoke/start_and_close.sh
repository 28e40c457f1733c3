# Starts the real program in an X server, waits for the comparison window
# "テキスト比較", closes it with Ctrl+W and checks that the program ends with
# exit status 0.
# Usage: bash start_and_close.sh <path-to-paravue>
paravue=${1:?usage: start_and_close.sh PATH_TO_PARAVUE}
source "$(dirname "$0")/harness.bash"

start_program "$paravue"

# Give the window the keyboard focus (there is no window manager) and press
# the File menu's close shortcut.
xdotool windowfocus --sync "$window" || fail "could not focus the window"
sleep 0.5
xdotool key --clearmodifiers ctrl+w

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs 10 s after Ctrl+W"

status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
echo "smoke: window appeared, Ctrl+W closed it, exit status 0"
