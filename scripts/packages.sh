# Sourced by the other scripts, from the top of the project.

# Installs those of the named Debian packages that are missing; where it can't, says what to install.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that it has the equivalents of: $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update >&2 || true # one unreachable source need not stop the installation
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2; then
        echo "Please install these packages and try again: ${missing[*]}" >&2
        return 1
    fi
}

BUILD_PACKAGES=(g++ make cmake)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev gemmi-dev)
