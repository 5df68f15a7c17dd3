# Shared set-up of ./play and ./test: Debian packages, configure, build. Sourced, not run.
# Usage: tromsel_setup BUILD_DIR BUILD_TYPE

TROMSEL_PACKAGES="build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  fluidsynth fluid-soundfont-gm lame
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream"
# The reliability runs of .ci/run besides: clang with libFuzzer's runtime, valgrind, the soak's Python.
TROMSEL_CI_PACKAGES="clang libclang-rt-dev valgrind python3"

# Usage: tromsel_install_packages [PACKAGES]   (default: the game's own, TROMSEL_PACKAGES)
tromsel_install_packages() {
    local missing=""
    for p in ${1:-$TROMSEL_PACKAGES}; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing Debian packages:$missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These Debian packages are missing:$missing" >&2
            echo "Install them as root (apt-get install$missing), then run this again." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || return 1
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $missing || return 1
}

tromsel_build() {
    local dir="$1" type="$2"
    tromsel_install_packages || return 1
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" || return 1
    fi
    cmake --build "$dir" --parallel "$(nproc)" || return 1
}
