# Installs the program as a package build does (DESTDIR, prefix /usr), checks
# what it installed, starts the installed `paravue` command in the smoke
# harness, then removes every file of the install manifest and checks that the
# install left nothing else. Then installs it as a user does (no DESTDIR, a
# prefix of its own) and checks the desktop's file-type cache before and after
# the README's removal recipe.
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
# A launcher's search for "diff" or "compare" finds it, in English and in a
# Japanese desktop.
for key in Keywords 'Keywords\[ja\]'; do
  for word in diff compare; do
    grep -Eq "^$key=(.*;)?$word;" "$entry" || fail "the desktop entry's $key lack $word"
  done
done

# The icon at the sizes desktops ask for, each of its stated size (the width
# and height of a PNG are the big-endian words at bytes 16 and 20). The
# 128 x 128 one is also the about box's picture.
for size in 16 22 24 32 48 64 128 256; do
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

# Installed into its final place (no DESTDIR), the program is at once in the
# desktop's cache of which program takes which file types, so that "Open
# with" offers it; the README's removal recipe takes it out again.
prefix=$stage/prefix
env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >/dev/null
cache=$prefix/share/applications/mimeinfo.cache
grep -qx 'text/plain=paravue.desktop;' "$cache" ||
  fail "the install left the desktop's file-type cache without Paravue: $(cat "$cache" 2>&1)"
xargs rm -f <"$manifest"
update-desktop-database "$prefix/share/applications"
! grep -q paravue "$cache" || fail "after the removal recipe the cache still lists Paravue: $(cat "$cache")"
echo "install: installed, started, removed without a trace"
