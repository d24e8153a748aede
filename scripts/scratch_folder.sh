# Sourced by the other scripts. Runs the release build on a copy of an input file.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/packages.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Says nothing unless it fails.
build_programs() {
    need_packages "${BUILD_PACKAGES[@]}"
    (cd "$top" && cmake --preset release &&
        cmake --build --preset release --parallel "$(nproc)" \
            --target dufaleth kemu velkuran sotimbak) >"$scratch/build.log" 2>&1 ||
        { cat "$scratch/build.log" >&2 && return 1; }
}

# Puts a file named like kemu-cubic.txt into the scratch folder, under the name that its program
# reads. Sets `executable` and `report`.
stage_input() {
    local program input
    program=$(basename "$1")
    program=${program%%-*}
    case $program in
    dufaleth | kemu | sotimbak) input=c:$program.txt report=c:$program.rez ;;
    velkuran) input=c:$program.TXT report=c:$program.REZ ;;
    *) echo "$1: the name must begin with that of a program and a hyphen" >&2 && return 1 ;;
    esac
    executable=$top/build/release/bin/$program
    report=$scratch/$report
    cat -- "$1" >"$scratch/$input"
}
