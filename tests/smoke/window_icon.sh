# Starts the real program in an X server and checks that its comparison
# window carries the program's own icon (_NET_WM_ICON) at every size it was
# drawn in, not the generic picture a window gets without one.
# Usage: bash window_icon.sh <path-to-paravue>
paravue=${1:?usage: window_icon.sh PATH_TO_PARAVUE}
source "$(dirname "$0")/harness.bash"

start_program "$paravue"

# xprop reads 250000 bytes of a property unless told more; 256 x 256 alone
# takes 262152.
sizes=$(xprop -len 4000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u || true)
for size in 16 22 24 32 48 64 128 256; do
  grep -qx "Icon ($size x $size)" <<<"$sizes" ||
    fail "the window's icon has no $size x $size picture; it has: ${sizes:-none}"
done
echo "window icon: 16 to 256 pixels"
