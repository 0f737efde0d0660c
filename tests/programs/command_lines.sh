#!/bin/bash
# The game and the driver as a shell sees them: options, messages and exit statuses. Takes the build folder.
source "$(dirname "$0")/expect.sh"

expect 0 "--data" "$build/skerry" --help
expect 0 "Skerry 1." "$build/skerry" --version
expect 1 "--size takes WxH" "$build/skerry" --size 540
expect 1 "no display" "$build/skerry" --data "$work/data"
cp "$build/skerry" "$work/moved"
expect 1 "content is missing" "$work/moved" --data "$work/data"

# Only an absolute XDG_DATA_HOME counts: a relative one would keep the save wherever the game was started from.
mkdir "$work/elsewhere"
expect 1 "no display" env -C "$work/elsewhere" HOME="$work/home" XDG_DATA_HOME=rel/data "$build/skerry"
expect 0 "" test -f "$work/home/.local/share/skerry/prefs.db" -a ! -e "$work/elsewhere/rel"

# own_mounts COMMAND...: runs the command with mounts of its own, or says why not and returns 77.
own_mounts() {
    local how=-rm
    [ "$(id -u)" = 0 ] && how=-m
    unshare $how true 2>/dev/null || { echo "this system allows no mounts of our own" && return 77; }
    unshare $how "$@"
}
# Without an absolute HOME either, the home is the one that the password database names. Here it is hidden behind a
# folder of its own, so that nothing is made in the real one.
without_home() {
    own_mounts bash -c 'home=$(getent passwd "$(id -u)" | cut -d: -f6)
        mount -t tmpfs tmpfs "$home" 2>/dev/null || { echo "no home to hide" && exit 77; }
        cd "$1" && env -u XDG_DATA_HOME HOME="$2" "$3"
        echo "home: [$(ls "$home/.local/share/skerry" | tr "\n" " ")], here: [$(ls -A)]"' - "$work/elsewhere" "$@"
}
if own_mounts bash -c 'mount -t tmpfs tmpfs "$(getent passwd "$(id -u)" | cut -d: -f6)"' >/dev/null 2>&1; then
    for home in '' rel; do
        expect 0 "no display" without_home "$home" "$build/skerry"
        expect 0 "home: [prefs.db prefs.good.db ], here: []" without_home "$home" "$build/skerry"
    done
else
    echo "An empty or relative HOME is not tried: this system allows no mount over the home"
fi

# The data folder may be one of the player's: only the drafts of the game's own files are removed from it. A folder
# that it makes is for this user alone; one that is there keeps its mode.
mkdir -m 755 "$work/mine"
for name in notes.2024.draft chapter.1.draft prefs.db.4242.draft; do echo "$name" >"$work/mine/$name"; done
expect 0 "" "$build/drive" --data "$work/mine" /dev/null
expect 0 "chapter.1.draft notes.2024.draft prefs.db prefs.good.db 755" \
    bash -c 'echo $(ls "$1") $(stat -c %a "$1")' - "$work/mine"
expect 0 "" "$build/drive" --data "$work/mine/new/data" /dev/null
expect 0 "755 700 700" bash -c 'echo $(stat -c %a "$@")' - "$work/mine" "$work/mine/new" "$work/mine/new/data"

# On a full disk, the download cache gives way to the save only where it is a folder of its own on the same disk: a
# link or a mount there leads to another folder's files, whose room is not the save's.
cache_on_a_full_disk() {
    rm -rf "$work/disk" "$work/other" && mkdir "$work/disk" "$work/other"
    head -c 300000 /dev/zero >"$work/other/theirs.bin"
    own_mounts bash -c 'mount -t tmpfs -o size=256k tmpfs "$1" && mkdir "$1/data" || exit
        case $3 in
        link) ln -s "$2" "$1/data/vercache" ;;
        mount) mkdir "$1/data/vercache" && mount --bind "$2" "$1/data/vercache" ;;
        own) mkdir -p "$1/data/vercache/group" && head -c 100000 /dev/zero >"$1/data/vercache/group/a.bin" &&
            ln -s "$2" "$1/data/vercache/group/linked" ;;
        bound | bound_within)
            # A folder of the player on the same disk, bound there: the device is the same, the mount is not.
            mkdir -p "$1/player" "$1/data/vercache/group" && head -c 100000 /dev/zero >"$1/player/theirs.bin" &&
                echo 1 >"$1/player/chapter.1.draft" || exit
            [ "$3" = bound ] && mount --bind "$1/player" "$1/data/vercache"
            [ "$3" = bound_within ] && mount --bind "$1/player" "$1/data/vercache/group" ;;
        esac
        head -c 1M /dev/zero >"$1/filler" 2>/dev/null
        "$4" --data "$1/data" /dev/null
        status=$?
        [ -d "$1/player" ] && echo "player: [$(ls "$1/player" | tr "\n" " ")]"
        exit $status' - "$work/disk" "$work/other" "$1" "$build/drive"
    local status=$?
    ls "$work/other"
    return $status
}
if own_mounts true >/dev/null 2>&1; then
    expect 1 "the download cache $work/disk/data/vercache is not emptied: it is a link, which is not followed
drive: cannot write $work/disk/data/prefs.db: No space left on device" cache_on_a_full_disk link
    expect 0 "theirs.bin" ls "$work/other"
    expect 1 "is not emptied: it is on another disk than the saved game
drive: cannot write $work/disk/data/prefs.db: No space left on device" cache_on_a_full_disk mount
    expect 0 "theirs.bin" ls "$work/other"
    expect 0 "The saved game needed room, so the download cache $work/disk/data/vercache was emptied, which freed 10" \
        cache_on_a_full_disk own
    expect 0 "theirs.bin" ls "$work/other"
    expect 1 "is not emptied: it is another folder mounted there
drive: cannot write $work/disk/data/prefs.db: No space left on device
player: [chapter.1.draft theirs.bin ]" cache_on_a_full_disk bound
    # Within the cache too, a folder bound there is neither emptied nor rid of what looks like drafts.
    expect 1 "player: [chapter.1.draft theirs.bin ]" cache_on_a_full_disk bound_within
else
    echo "A cache on a full disk is not tried: this system allows no mounts of our own"
fi

# A save that is a link to a file on a full disk of its own takes its room there: emptying the cache, on the data
# folder's disk, would free none of it. The refused start leaves no log beside the file either.
save_on_a_full_disk() {
    rm -rf "$work/linked" && mkdir -p "$work/linked/data/vercache/group" "$work/linked/full" &&
        "$build/drive" --data "$work/linked/saved" /dev/null &&
        head -c 100000 /dev/zero >"$work/linked/data/vercache/group/a.bin" || return
    own_mounts bash -c 'mount -t tmpfs -o size=256k tmpfs "$1/full" && cp "$1/saved/prefs.db" "$1/full" &&
        ln -s "$1/full/prefs.db" "$1/data/prefs.db" || exit
        head -c 1M /dev/zero >"$1/full/filler" 2>/dev/null
        "$2" --data "$1/data" /dev/null
        status=$?
        echo "cache: [$(ls "$1/data/vercache/group")], beside the save: [$(ls "$1/full" | tr "\n" " ")]"
        exit $status' - "$work/linked" "$build/drive"
}
if own_mounts true >/dev/null 2>&1; then
    expect 1 "drive: cannot open the saved game: $work/linked/data/prefs.db: disk I/O error: No space left on device \
(is the disk full?)
cache: [a.bin], beside the save: [filler prefs.db ]" save_on_a_full_disk
fi

# A save that is a link to a file on a read-only file system is refused in words that say so, and its logs there are
# left as they are.
save_on_a_read_only_disk() {
    rm -rf "$work/linked" && mkdir -p "$work/linked/data" "$work/linked/read-only" &&
        echo 'game.kill()' >"$work/kill.lua" && "$build/drive" --data "$work/linked/saved" "$work/kill.lua" || return
    own_mounts bash -c 'mount -t tmpfs tmpfs "$1/read-only" && cp "$1"/saved/prefs.db* "$1/read-only" &&
        ln -s "$1/read-only/prefs.db" "$1/data/prefs.db" && mount -o remount,ro "$1/read-only" || exit
        "$2" --data "$1/data" /dev/null
        status=$?
        echo "beside the save: [$(ls "$1/read-only" | tr "\n" " ")]"
        exit $status' - "$work/linked" "$build/drive"
}
if own_mounts true >/dev/null 2>&1; then
    expect 1 "drive: cannot open the saved game: $(realpath "$work")/linked/read-only/prefs.db is on a read-only file \
system: mount that file system for writing, or move the file to one that can be written
beside the save: [prefs.db prefs.db-shm prefs.db-wal ]" save_on_a_read_only_disk
fi

# path_of LENGTH START: a path of that many bytes that begins with START, in folders of about 100 bytes.
path_of() {
    local path=$2
    while [ $((${#path} + 103)) -le "$1" ]; do path=$path/$(printf '%0100d' 0); done
    echo "$path/$(printf '%0*d' $(($1 - ${#path} - 1)) 0)"
}
# The saved game takes a folder of at most 495 bytes. A longer one is refused before anything is made of it.
real_work=$(realpath "$work")
expect 0 "" "$build/drive" --data "$(path_of 495 "$real_work")" /dev/null
expect 1 "cannot use the data folder $(path_of 496 "$real_work"): its path is too long (496 bytes; at most 495)" \
    "$build/drive" --data "$(path_of 496 "$real_work")" /dev/null
expect 0 "" test ! -e "$(path_of 496 "$real_work")"
expect 1 "its path is too long (600 bytes; at most 495)" "$build/skerry" --data "$(path_of 600 "$real_work")"
expect 1 "its path is too long" env -C "$work" "$build/drive" --data "$(path_of 4090 relative)" /dev/null
expect 1 "its path is too long" env -C "$work" "$build/skerry" --data "$(path_of 4090 relative)"
# So is one that the environment gives.
for variable in XDG_DATA_HOME HOME; do
    expect 1 "its path is too long (" env -u XDG_DATA_HOME "$variable=$(path_of 700 "$real_work/$variable")" \
        "$build/skerry"
    expect 0 "" test ! -e "$real_work/$variable"
done

# A data folder that cannot be made says why, and what to do.
touch "$work/a file"
expect 1 "cannot use the data folder $work/a file/skerry: $work/a file is a file, not a folder: choose a folder \
with --data" env XDG_DATA_HOME="$work/a file" "$build/skerry"
if own_mounts true >/dev/null 2>&1; then
    expect 1 "cannot use the data folder $work/read-only/new: Read-only file system. The game must be able to read \
and write there" own_mounts bash -c 'mkdir "$1" && mount -t tmpfs -o ro tmpfs "$1" && "$2" --data "$1/new"' - \
        "$work/read-only" "$build/skerry"
fi

# The last words of the game and of the driver quote a name as a log line would: an escape sequence, a mark that
# turns the text right to left and a backslash can neither drive the terminal nor pass for an escape.
name=$(printf '\033[2J\342\200\256\\x1b')
odd=$real_work/$name
shown="cannot use the data folder $real_work/\\x1b[2J\\u{202e}\\\\x1b/"
expect 1 "skerry: $shown" "$build/skerry" --data "$(path_of 600 "$odd")"
expect 1 "drive: $shown" "$build/drive" --data "$(path_of 600 "$odd")" /dev/null
expect 1 'script.lua:1: a\x1b[2J\u{202e}\\x1b' drive 'error("a\27[2J\226\128\174\\x1b")'
# So do their messages about the command line, which quote what was given.
expect 104 'Could not convert: --seed = \x1b[2J\u{202e}\\x1b' "$build/drive" --seed "$name" /dev/null
expect 109 'not expected: \x1b[2J\u{202e}\\x1b' "$build/skerry" "$name"
expect 109 'not expected: --\x1b[2J\u{202e}\\x1b' "$build/drive" "--$name" /dev/null

# A closed pipe takes their help or their last words, and leaves them their status.
expect 0 "" to_closed_pipe "$build/skerry" --help
expect 1 "" to_closed_pipe "$work/moved" --data "$work/data"
expect 1 "" to_closed_pipe "$build/drive" --data "$(path_of 600 "$odd")" /dev/null
expect 104 "" to_closed_pipe "$build/drive" --seed x /dev/null

expect 0 "a|--seed|b c" drive 'print(table.concat({...}, "|"))' a --seed "b c"
expect 0 "5: []|[1,2]|{}|--|" drive 'print(select("#", ...) .. ": " .. table.concat({...}, "|"))' '[]' '[1,2]' '{}' -- ''
expect 1 "script.lua:1: broken" drive 'error("broken")'
expect 1 "script.lua:1:" drive 'this is not Lua'
expect 1 "already running" drive "os.exit(os.execute('$build/skerry --data $work/data') and 0 or 1)"

# A write that fails is the one error that a script can provoke with no game booted. Unless the script takes the big
# value back, the last save fails too.
refuse_writes() { (trap '' XFSZ && ulimit -f 64 && drive "game.set_pref('big', ('x'):rep(1 << 20)) $1"); }
expect 1 "did not collect" refuse_writes "game.set_pref('big', nil)"
expect 0 "Saving failed" refuse_writes "print(game.errors()[1]); game.set_pref('big', nil)"
expect 1 "was not saved" refuse_writes 'game.errors()'

# Opens the real game on a private display, drags in it, and asks it to end as a desktop that logs out would.
play_briefly() (
    mkfifo "$work/display"
    Xvfb -displayfd 3 -noreset 3>"$work/display" &
    trap "kill $!" EXIT
    export DISPLAY=:$(head -n 1 "$work/display") SDL_AUDIODRIVER=none
    "$build/skerry" --data "$work/played" --size 270x480 &
    game=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^Skerry$' getwindowgeometry %1 sleep 2 \
        mousemove --window %1 135 300 mousedown 1 sleep 0.5 mousemove --window %1 135 200 sleep 0.5 mouseup 1
    kill -TERM $game
    wait $game
)
expect 0 "Geometry: 270x480" play_briefly

exit $((failures > 0))
