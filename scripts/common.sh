# What the scripts share: the packages, the build and a display. To be sourced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

install_packages() {
    local packages package missing=() as_root=()
    mapfile -t packages < <(grep -v '^#' "$root/scripts/packages.txt")
    if ! command -v apt-get >/dev/null; then
        [ -n "${KV_HAVE_PACKAGES:-}" ] && return
        fail "there is no apt here: install the equivalents of scripts/packages.txt, then set KV_HAVE_PACKAGES=1"
    fi
    for package in "${packages[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "there is no sudo here: install these as root: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
}

# build PRESET [TARGET]
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}" >&2
}

# with_display COMMAND...
with_display() {
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        "$@"
    else
        # Without -noreset the server turns clients away for a moment whenever its last one leaves.
        xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' "$@"
    fi
}

# run_tests PRESET [CTEST_ARGUMENT...]
run_tests() {
    with_display ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --timeout 300 \
        --output-on-failure --no-tests=error "${@:2}"
}
