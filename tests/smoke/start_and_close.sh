#!/usr/bin/env bash
# Starts the real program in an X server, waits for the comparison window
# "テキスト比較", closes it with Ctrl+W and checks that the program ends with
# exit status 0.
#   bash start_and_close.sh PATH_TO_PARAVUE
set -uo pipefail

paravue=${1:?usage: start_and_close.sh PATH_TO_PARAVUE}

if [ -z "${PARAVUE_SMOKE_IN_X:-}" ]; then
  export PARAVUE_SMOKE_IN_X=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$paravue"
fi

fail() {
  echo "smoke: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

"$paravue" &
pid=$!

window=
for _ in $(seq 300); do
  window=$(xdotool search --name '^テキスト比較$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled テキスト比較 appeared"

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

wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
echo "smoke: window appeared, Ctrl+W closed it, exit status 0"
