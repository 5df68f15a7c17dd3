# Shared set-up of ./play, ./test and .ci/run: Debian packages, configure, build. Sourced, not run.
# Each stage shows one line with its progress; what the tools print goes to the log, which is
# named (with its end) when a stage fails.

TROMSEL_PACKAGES="build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libx11-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  fluidsynth fluid-soundfont-gm lame
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream help2man gettext"
# The reliability runs of .ci/run besides: clang with libFuzzer's runtime, valgrind, the soak's Python;
# lintian for the Debian package's check; Chromium, its WebDriver and PIL for the browser build's check.
TROMSEL_CI_PACKAGES="clang libclang-rt-dev valgrind python3 lintian chromium chromium-driver python3-pil"
# The browser build (tools/web/build): the WebAssembly compiler; the libraries come as Debian's
# source packages (apt-get source, which dpkg-dev unpacks).
TROMSEL_WEB_PACKAGES="emscripten dpkg-dev"

# Where the stages write what the tools print: tromsel_build keeps it in its build folder.
TROMSEL_LOG=/dev/stderr

# Usage: tromsel_stage_line NAME TEXT   (in place on a terminal, so a stage keeps one line)
tromsel_stage_line() {
    if [ -t 1 ]; then printf '\r\033[K%-17s %s' "$1" "$2"; fi
}

# Usage: tromsel_stage_end NAME TEXT
tromsel_stage_end() {
    if [ -t 1 ]; then printf '\r\033[K'; fi
    printf '%-17s %s\n' "$1" "$2"
}

# Usage: tromsel_stage_failed NAME
tromsel_stage_failed() {
    tromsel_stage_end "$1" "failed"
    [ -f "$TROMSEL_LOG" ] || return 0
    if grep -q '^FAILED: ' "$TROMSEL_LOG"; then
        # ninja goes on with other steps after the first failure; their status lines are noise.
        echo "What failed; the whole log is $TROMSEL_LOG:" >&2
        sed -n '/^FAILED: /,$p' "$TROMSEL_LOG" | grep -v '^\[[0-9]*/[0-9]*\] ' | head -n 30 >&2
    else
        echo "The end of the log; the whole log is $TROMSEL_LOG:" >&2
        tail -n 20 "$TROMSEL_LOG" >&2
    fi
}

# Usage: tromsel_install_packages [PACKAGES]   (default: the game's own, TROMSEL_PACKAGES)
tromsel_install_packages() {
    # shellcheck disable=SC2206  # a list of package names, split at white space
    local wanted=(${1:-$TROMSEL_PACKAGES}) missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        tromsel_stage_end packages "all ${#wanted[@]} installed"
        return 0
    fi
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), then run this again." >&2
            return 1
        fi
        echo "Installing the Debian packages ${missing[*]} through sudo"
        sudo -v || return 1  # a password prompt of its own, not inside the progress line
        sudo="sudo"
    fi
    export DEBIAN_FRONTEND=noninteractive
    tromsel_stage_line packages "installing ${#missing[@]}: updating the package lists"
    $sudo apt-get update -qq >>"$TROMSEL_LOG" 2>&1 || { tromsel_stage_failed packages; return 1; }
    # apt's status lines ("pmstatus:PACKAGE:PERCENT:TEXT") on descriptor 3 give the figure.
    local kind field pct rest
    { $sudo apt-get install -y -qq --no-install-recommends -o APT::Status-Fd=3 "${missing[@]}" 3>&1 \
        >>"$TROMSEL_LOG" 2>&1; echo "end:$?"; } |
        while IFS=: read -r kind field pct rest; do
            case "$kind" in
                dlstatus) tromsel_stage_line packages "installing ${#missing[@]}: downloading ${pct%%.*} %" ;;
                pmstatus) tromsel_stage_line packages "installing ${#missing[@]}: ${pct%%.*} %" ;;
                end) exit "$field" ;;
            esac
        done || { tromsel_stage_failed packages; return 1; }
    tromsel_stage_end packages "${#missing[@]} installed, all ${#wanted[@]} there"
}

# Usage: tromsel_build_stage NAME BUILD_DIR [TARGET...]   (no target: the default, everything)
tromsel_build_stage() {
    local name="$1" dir="$2" line figure="up to date"
    shift 2
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    # ninja's status line, "[done/total] what", gives the figure; the rest is for the log.
    { NINJA_STATUS="[%f/%t] " cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}" 2>&1; echo "[end $?]"; } |
        while IFS= read -r line; do
            if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
                tromsel_stage_line "$name" "$((100 * BASH_REMATCH[1] / BASH_REMATCH[2])) %"
            elif [[ $line =~ ^\[end\ ([0-9]+)\]$ ]]; then
                exit "${BASH_REMATCH[1]}"
            fi
            echo "$line" >>"$TROMSEL_LOG"
        done || { tromsel_stage_failed "$name"; return 1; }
    grep -q '^ninja: no work to do' <(tail -n 1 "$TROMSEL_LOG") || figure="done"
    tromsel_stage_end "$name" "$figure"
}

# Usage: tromsel_build BUILD_DIR BUILD_TYPE [tests]
# The game and its data; with "tests" the rest of the default target besides (tests, benchmark).
tromsel_build() {
    local dir="$1" type="$2" what="$3"
    mkdir -p "$dir"
    TROMSEL_LOG="$(cd "$dir" && pwd)/setup.log"
    : >"$TROMSEL_LOG"
    tromsel_install_packages || return 1
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >>"$TROMSEL_LOG" 2>&1 ||
            { tromsel_stage_failed configure; return 1; }
    fi
    tromsel_build_stage pictures "$dir" art_assets || return 1
    tromsel_build_stage "sounds and music" "$dir" audio_assets || return 1
    tromsel_build_stage code "$dir" tromsel || return 1
    if [ "$what" = tests ]; then tromsel_build_stage tests "$dir" || return 1; fi
}
