# Shared by ./play and ./test: the Debian packages that each needs, and how to install them and build.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
    libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libfreetype-dev libraqm-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev libthai-dev
    fonts-quicksand fonts-noto-core fonts-noto-cjk
    libglm-dev libbullet-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev libzip-dev
    nlohmann-json3-dev liblua5.4-dev libfmt-dev libcli11-dev
)

test_packages=(
    clang-format libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xdotool
)

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have the equivalents of: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update || echo "Some package lists could not be updated; trying with those at hand."
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than memory allows: a compiler can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${SKERRY_JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}
