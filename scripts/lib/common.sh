# Sourced by every script: where things are, set-up, and building.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build
stage=$build/stage

say() { printf '== %s\n' "$*" >&2; }

fail() {
    say "$*"
    exit 1
}

# Firebird is installed for i386 only: its amd64 and i386 engines cannot stand side by side.
packages=(
    cmake ninja-build g++-mingw-w64-i686-posix googletest
    wine wine32:i386 wine64 xvfb xauth locales fonts-liberation fonts-wine
    libfbclient2:i386 firebird3.0-server-core:i386 firebird3.0-utils:i386 firebird-dev:i386
    wine64-tools libwine-dev:i386 gcc-multilib
    clang libclang-rt-14-dev clang-format
)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: those that are missing.
install_packages() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${missing[*]}"
    as_root dpkg --add-architecture i386
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# See run-i386.
set_up_i386_emulation() {
    local shim=$build/emulated_i386.so source=$root/scripts/lib/emulated_i386.c
    if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
        rm -f "$shim"
    elif [ ! "$shim" -nt "$source" ]; then
        [ -f "$shim" ] || say "This kernel does not run 32-bit programs, so Wine will run under QEMU"
        install_packages qemu-user
        mkdir -p "$build"
        gcc -m32 -shared -fPIC -O2 -Wall -Wextra "$source" -o "$shim.new"
        mv "$shim.new" "$shim"
    fi
}

set_up() {
    install_packages "${packages[@]}"
    set_up_i386_emulation
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    [ -f "$build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset" >/dev/null)
    cmake --build "$build/$preset" ${1:+--target "$@"}
}
