# Shared by the tests in this folder, which take the build folder as their argument.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work
failures=0

# expect STATUS TEXT COMMAND...: the command ends with that status and prints that text.
expect() {
    local status=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1)
    if [ $? -ne "$status" ] || [[ $output != *"$text"* ]]; then
        printf 'FAILED: %s\n  wanted status %s and "%s", got:\n%s\n' "$*" "$status" "$text" "$output"
        failures=$((failures + 1))
    fi
}

# drive LUA [ARG...]
drive() {
    echo "$1" >"$work/script.lua"
    "$build/drive" --data "$work/data" "$work/script.lua" "${@:2}"
}
