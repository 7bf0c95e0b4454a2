# Shared by ./run, ./test and ./benchmark: installs what is missing, and builds. Run from the top of the tree.

packages=(
    # Building
    g++ cmake ninja-build pkg-config ccache mold
    # Window, drawing, text, pictures and sound
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0
    libgl1-mesa-dri libglm-dev libfontconfig-dev fonts-nanum
    # Content, saves and the web
    libpugixml-dev libsqlite3-dev libsodium-dev libutf8proc-dev libcurl4-openssl-dev ca-certificates
    nlohmann-json3-dev libfmt-dev libcli11-dev
    # Tests and checks
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev xvfb xauth xdotool clang-format
)

install_packages() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$1 errors=OFF
    shift
    [[ ${CI:-} == true ]] && errors=ON
    cmake -S . -B "$folder" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=$errors "$@" >/dev/null
}

# build FOLDER [TARGET...]
build() {
    # A compiler takes up to a gigabyte, so a small machine gets fewer of them than it has cores.
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    ninja -C "$1" -j "$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))" "${@:2}"
}
