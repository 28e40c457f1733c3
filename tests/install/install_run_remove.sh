# Installs the program as a package build does (DESTDIR, prefix /usr), starts
# the installed `paravue` command in the smoke harness, then removes every
# file of the install manifest and checks that the install left nothing else.
# Usage: bash install_run_remove.sh CMAKE BUILD_DIR SMOKE_SCRIPT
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

[ -x "$root/usr/bin/paravue" ] || fail "no paravue command in PREFIX/bin"
program=$(readlink -f "$root/usr/bin/paravue")
[ "$program" = "$root/usr/lib/paravue/bin/paravue" ] ||
  fail "the paravue command leads to $program, not to the program in PREFIX/lib/paravue"
# The about box reads its picture from the Resources folder beside the
# program's own folder.
[ -f "$(dirname "$program")/../Resources/Paravue Icon.png" ] ||
  fail "no application picture beside the installed program"
[ -f "$root/usr/share/applications/paravue.desktop" ] || fail "no desktop entry"
[ -f "$root/usr/share/icons/hicolor/128x128/apps/paravue.png" ] || fail "no desktop icon"

# The installed command, found on the PATH as the desktop entry finds it.
PATH=$root/usr/bin:$PATH bash "$smoke" paravue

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
