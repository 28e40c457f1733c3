# Debian packages that building, running and testing Paravue need.
# Sourced by scripts/run and scripts/test.
PARAVUE_PACKAGES=(
  cmake make g++ pkg-config
  libgtest-dev
  qt6-base-dev qt6-base-private-dev libgl-dev libxkbcommon-dev
  libicu-dev
  libqscintilla2-qt6-dev
  libxcb1-dev
  libxtst-dev
  base-files
  xvfb xauth xdotool x11-utils openbox
  fonts-noto-cjk
)

# Installs whatever of PARAVUE_PACKAGES is missing. As root it runs apt-get;
# otherwise it prints the command to run and fails.
paravue_install_packages() {
  local missing=()
  local pkg
  for pkg in "${PARAVUE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures and builds the project in build/.
paravue_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  cmake --build build -j"$(nproc)"
}
