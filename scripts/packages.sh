# Debian packages that Paravue needs, and the build. Sourced by scripts/run
# and scripts/test from the repository's folder.

# Building and running the program.
PARAVUE_RUN_PACKAGES=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev libxkbcommon-dev
  libicu-dev
  libqscintilla2-qt6-dev
  libxcb1-dev
  base-files
  fonts-noto-cjk
)
# Besides, building and running every test and benchmark.
PARAVUE_TEST_PACKAGES=(
  libgtest-dev
  libxtst-dev
  xvfb xauth xdotool x11-utils openbox
  desktop-file-utils
)

# Installs whatever of the named packages is missing. As root it runs
# apt-get; otherwise it prints the command for root to run and fails.
paravue_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. As root (for example after su -), run:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures the project in build/ and builds the named targets (all of them
# when none is named). Builds use CMAKE_BUILD_PARALLEL_LEVEL jobs when it is
# set, else every core.
paravue_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} cmake --build build "${targets[@]}"
}
