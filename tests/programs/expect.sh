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

# to_closed_pipe COMMAND...: runs the command with its output and its errors going into a pipe that nobody reads any
# more, as `| head -n 1` leaves it once it has its line.
mkfifo "$work/closed_pipe"
exec 4<>"$work/closed_pipe" 5>"$work/closed_pipe" 4<&-
to_closed_pipe() { exec "$@" >&5 2>&5; }

# drive LUA [ARG...]
drive() {
    echo "$1" >"$work/script.lua"
    "$build/drive" --data "$work/data" "$work/script.lua" "${@:2}"
}
