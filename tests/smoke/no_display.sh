# Started without an X11 display (DISPLAY unset, or naming a display where no
# X server answers), the program says so in one plain line and ends with
# status 1, before Qt would abort with its advice to reinstall.
# Usage: bash no_display.sh <path-to-paravue>
paravue=${1:?usage: no_display.sh PATH_TO_PARAVUE}
source "$(dirname "$0")/harness.bash"

free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

for display in "" ":$free"; do
  set +e
  if [ -z "$display" ]; then
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$paravue" a.txt \
      >"$smoke_work/out" 2>"$smoke_work/err"
  else
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$paravue" a.txt \
      >"$smoke_work/out" 2>"$smoke_work/err"
  fi
  status=$?
  set -e
  what=${display:-unset}
  [ "$status" -eq 1 ] || fail "DISPLAY $what: exit status $status, not 1: $(cat "$smoke_work/err")"
  [ ! -s "$smoke_work/out" ] || fail "DISPLAY $what: wrote to stdout: $(cat "$smoke_work/out")"
  [ "$(wc -l <"$smoke_work/err")" -eq 1 ] && grep -q "needs an X11 display" "$smoke_work/err" ||
    fail "DISPLAY $what: not one plain line: $(cat "$smoke_work/err")"
done
echo "no display: one line, exit status 1"
