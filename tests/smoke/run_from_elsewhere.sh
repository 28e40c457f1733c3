# scripts/run started from a folder of the caller's with names relative to
# it, with spaces, of a file that does not exist and absolute: the program
# starts and is given every name as an absolute path to the caller's file.
# scripts/run is run from a copy of the repository in which installing and
# building do nothing and the program records its arguments before it
# starts.
# Usage: bash run_from_elsewhere.sh <path-to-paravue>
paravue=$(realpath "${1:?usage: run_from_elsewhere.sh PATH_TO_PARAVUE}")
source "$(dirname "$0")/harness.bash"

repo=$smoke_work/repo
record=$smoke_work/arguments
mkdir -p "$repo/scripts" "$repo/build/Paravue/bin"
cp "$(dirname "$0")/../../scripts/run" "$repo/scripts/run"
cat >"$repo/scripts/packages.sh" <<'STUB'
PARAVUE_RUN_PACKAGES=()
paravue_install_packages() { :; }
paravue_build() { :; }
STUB
cat >"$repo/build/Paravue/bin/paravue" <<STUB
#!/usr/bin/env bash
printf '%s\0' "\$@" >"$record"
exec "$paravue" "\$@"
STUB
chmod +x "$repo/scripts/run" "$repo/build/Paravue/bin/paravue"

caller=$smoke_work/caller
elsewhere=$smoke_work/elsewhere
mkdir -p "$caller/sub" "$elsewhere"
printf 'left\n' >"$caller/a.txt"
printf 'right\n' >"$caller/name with spaces.txt"
printf 'below\n' >"$caller/sub/b.txt"
printf 'absolute\n' >"$elsewhere/c.txt"

# name given to scripts/run | path the program must be given
cases=(
  "a.txt|$caller/a.txt"
  "name with spaces.txt|$caller/name with spaces.txt"
  "sub/b.txt|$caller/sub/b.txt"
  "missing.txt|$caller/missing.txt"
  "$elsewhere/c.txt|$elsewhere/c.txt"
)
names=()
for case in "${cases[@]}"; do names+=("${case%%|*}"); done

(cd "$caller" && exec "$repo/scripts/run" "${names[@]}") &
pid=$!
smoke_pids+=("$pid")
wait_for_comparison_window "$pid" >/dev/null

mapfile -d '' given <"$record"
[ ${#given[@]} -eq ${#cases[@]} ] ||
  fail "the program was given ${#given[@]} names for ${#cases[@]}: ${given[*]}"
for i in "${!cases[@]}"; do
  expected=${cases[$i]#*|}
  [ "${given[$i]}" = "$expected" ] ||
    fail "scripts/run ${names[$i]}: the program was given ${given[$i]}, not $expected"
done
echo "run from elsewhere: the program started with the caller's files"
