# Installs the program as a package build does (DESTDIR, prefix /usr), checks
# what it installed, starts the installed `paravue` command in the smoke
# harness, then removes every file of the install manifest and checks that the
# install left nothing else.
# Usage: bash install_run_remove.sh CMAKE BUILD_DIR SMOKE_FOLDER
set -euo pipefail
cmake=$1
build=$2
smoke=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The install writes its manifest into the build folder; keep the one of a
# real install made from this build.
stage=$(mktemp -d)
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && mv "$manifest" "$stage/kept_manifest.txt"
restore() {
  rm -f "$manifest"
  [ -e "$stage/kept_manifest.txt" ] && mv "$stage/kept_manifest.txt" "$manifest"
  rm -rf "$stage"
}
trap restore EXIT

root=$stage/root
mkdir "$root"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
[ -s "$manifest" ] || fail "the install wrote no manifest"

# Programs in PREFIX/bin, everything else under PREFIX/share; no name with a
# space, so that the manifest can be handed to xargs as it stands.
while IFS= read -r path || [ -n "$path" ]; do
  case $path in
    *" "*) fail "an installed name holds a space: $path" ;;
    /usr/bin/* | /usr/share/*) ;;
    *) fail "installed outside PREFIX/bin and PREFIX/share: $path" ;;
  esac
done <"$manifest"
[ -x "$root/usr/bin/paravue" ] && [ ! -L "$root/usr/bin/paravue" ] ||
  fail "no paravue program in PREFIX/bin"

entry=$root/usr/share/applications/paravue.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for line in 'Exec=paravue %F' 'Icon=paravue' 'StartupNotify=true' 'MimeType=text/plain;'; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done

# The icon at the sizes desktops ask for, each of its stated size (the width
# and height of a PNG are the big-endian words at bytes 16 and 20). The
# 128 x 128 one is also the about box's picture.
for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/paravue.png
  [ -f "$icon" ] || fail "no $size x $size icon"
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$width x $height" = "$size x $size" ] || fail "the $size x $size icon is $width x $height"
done

# The installed command, found on the PATH as the desktop entry finds it.
PATH=$root/usr/bin:$PATH bash "$smoke/start_and_close.sh" paravue
PATH=$root/usr/bin:$PATH bash "$smoke/window_icon.sh" paravue

# The manifest lists the installed paths without the staging folder, its
# last line without a line end.
while IFS= read -r path || [ -n "$path" ]; do
  [ -e "$root$path" ] || [ -L "$root$path" ] ||
    fail "the manifest lists $path, which the install did not make"
  rm -f "$root$path"
done <"$manifest"
# Folders left empty are the package manager's to remove; anything else is
# a file the manifest does not know of.
find "$root" -mindepth 1 -depth -type d -empty -delete
left=$(find "$root" -mindepth 1)
[ -z "$left" ] || fail "left behind after removing the manifest's files:
$left"
echo "install: installed, started, removed without a trace"
