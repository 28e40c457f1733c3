# What every smoke script shares, sourced from it: an X server of its own,
# a private runtime folder (so that no running Paravue receives the files),
# the program's windows found in any locale, and an end that stops every
# process the script started.
#   source "$(dirname "$0")/harness.bash"

set -euo pipefail

smoke_work=$(mktemp -d)
smoke_pids=()
smoke_cleanup() {
  local pid
  for pid in "${smoke_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$smoke_work"
}
trap smoke_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

export XDG_RUNTIME_DIR=$smoke_work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_SESSION_ID DESKTOP_STARTUP_ID

# Starts an X server that picks a free display number and stores the display
# in the variable named $1. (Not run in a command substitution, so that the
# server is among the processes stopped at the end.)
start_display() {
  local file=$smoke_work/$1
  exec 3>"$file"
  # -noreset: the server would otherwise reset whenever its last client
  # leaves, and a program started at that moment could not connect.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  smoke_pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  [ -s "$file" ] || fail "Xvfb did not start"
  printf -v "$1" ':%s' "$(head -n1 "$file")"
  # On a busy machine the server names its display a while before it
  # answers; the program would not find it.
  for _ in $(seq 100); do
    xdpyinfo -display "${!1}" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb on ${!1} does not answer"
}

start_display DISPLAY
export DISPLAY

# The visible comparison windows of the program running as process $1, one
# id per line. Windows are found by their process, not by a title search:
# in a locale that is not UTF-8 the program's legacy title property (WM_NAME,
# the one xdotool searches) is garbled by Xlib; only its UTF-8 title
# (_NET_WM_NAME, the one getwindowname reads) is right in every locale.
comparison_windows() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$window")" = テキスト比較 ]; then echo "$window"; fi
  done
}

# Waits up to 30 s for the comparison window of the program running as
# process $1 and prints its id.
wait_for_comparison_window() {
  local pid=$1 window
  for _ in $(seq 300); do
    window=$(comparison_windows "$pid" | head -n 1)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.1
  done
  fail "no window titled テキスト比較 appeared"
}

# Starts the command $@ (the program), stopped at the end, and waits for its
# comparison window: sets `pid` and `window`.
start_program() {
  "$@" &
  pid=$!
  smoke_pids+=("$pid")
  window=$(wait_for_comparison_window "$pid")
}
