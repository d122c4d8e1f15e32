# Shared by the project's commands. Source it from the project's root.

step() { printf '\n\033[1m== %s\033[0m\n' "$*"; }

# fail WHAT ADVICE
fail() {
    printf '\n\033[1;31m%s\033[0m\n%s\n' "$1" "$2" >&2
    exit 1
}

# install_packages SECTION...: installs whatever those sections of packages.txt name and this machine lacks.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This is not a Debian system." "Install the equivalents of packages.txt and use the CMake presets."

    local missing=() package
    for package in $(awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                                           on && /^[a-z]/ { print $1 }' packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update -q && "${apt[@]}" install -q -y --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed." "Check the network, or run as root: apt-get install ${missing[*]}"
}

# fetch_art: unpacks the pictures and sounds of the art package into build/art/fantasycore, once. Only its files are
# taken; its program is not installed.
fetch_art() {
    local target=build/art
    [[ -d $target/fantasycore ]] && return 0
    step "Fetching the art package"
    rm -rf "$target" && mkdir -p "$target/unpack"
    local update=(apt-get update -q)
    ((EUID == 0)) || update=(sudo "${update[@]}")
    (cd "$target" && apt-get download flare-game >/dev/null 2>&1) ||
        ("${update[@]}" >/dev/null && cd "$target" && apt-get download flare-game >/dev/null) ||
        fail "The art package could not be fetched." "Check the network, then run: apt-get update"
    dpkg-deb -x "$target"/flare-game_*.deb "$target/unpack" &&
        mv "$target/unpack/usr/share/games/flare/mods/fantasycore" "$target/fantasycore" &&
        mv "$target/unpack/usr/share/doc/flare-game/copyright" "$target/copyright" &&
        rm -rf "$target/unpack" "$target"/flare-game_*.deb ||
        fail "The art package could not be unpacked." "Remove build/art and try again."
}

# configure PRESET
configure() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING ||
        fail "CMake could not configure the '$1' build." "Mend what it reports above, remove build/$1 and try again."
}

# build PRESET
build() {
    step "Building ($1)"
    configure "$1"
    cmake --build --preset "$1" || fail "The '$1' build failed." "The first error above is the one to mend."
}

sources() { find src packer sandbox tests bench -name '*.cpp' -o -name '*.h'; }
