# Shared by ./play and ./check, which source it from the project's root.

# Installs the packages that are missing. With the argument "check", also those that only the tests need.
install_packages() {
    local wanted missing=() package as_root=()
    wanted=$(awk -v purpose="${1:-}" '!/^#/ && NF && ($2 == "" || $2 == purpose) { print $1 }' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. The build needs the equivalents of:" $wanted >&2
        return
    fi
    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Install these packages as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Builds a CMake preset. Progress goes to standard error, which leaves standard output to the program run next.
# A build folder that was set up where the project used to be is set up anew, for it would build and run the old place.
build_preset() {
    local cache="build/$1/CMakeCache.txt"
    if [ -f "$cache" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$cache"; then
        echo "The project has moved since build/$1 was set up; setting it up anew." >&2
        cmake --preset "$1" --fresh >&2
    elif [ ! -f "build/$1/build.ninja" ]; then
        cmake --preset "$1" >&2
    fi
    cmake --build --preset "$1" >&2
}

# Plays every stage with the strong player of the build in folder $1, one stage to a core. Its lines go to
# campaign.jsonl there, its progress to campaign.log. Fails on a crash or a stage that reaches no verdict.
play_campaign() {
    local lines="$1/campaign.jsonl" progress="$1/campaign.log" difficulty
    echo "Playing the campaign; progress in $progress" >&2
    if ! "$1/bin/vastmach-sim" campaign --player strong --jobs "$(nproc)" >"$lines" 2>"$progress"; then
        grep -E 'CRASHED|FAILED' "$progress" >&2 || tail -n 5 "$progress" >&2
        return 1
    fi
    for difficulty in 0 1 2; do
        echo "Difficulty $difficulty: won $(grep "\"difficulty\":$difficulty," "$lines" | grep -c '"result":"win"')" \
            "of $(grep -c "\"difficulty\":$difficulty," "$lines") stages" >&2
    done
    grep -v '"result":"win"' "$lines" >&2 || true
}
