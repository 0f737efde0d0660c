#!/bin/bash
# A disk that fails to sync what was written to it, or is full: the game names the system's reason, and a quit whose
# progress may not be on the disk says so as its last word, with status 1. A quit whose log is on the disk is saved,
# though the log could not be copied into the file. Takes the build folder.
source "$(dirname "$0")/expect.sh"
export LUA_PATH="$(dirname "$0")/../play/lib/?.lua;;"
data=$work/data

# The game's own processes run with the syncs of their files failing while this file exists, and the writes into
# prefs.db while the second does. Only they load the shim: in a sanitized build it brings the sanitizer, which other
# programs (xvfb-run's among them) cannot bear.
export FAIL_SYNCS_WHILE=$work/failing FAIL_SAVE_WRITES_WHILE=$work/failing_writes SYNC_SHIM=$build/failing_syncs.so
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
eval "plain_$(declare -f drive)"  # expect.sh's drive, with the shim
drive() { LD_PRELOAD=$SYNC_SHIM plain_drive "$@"; }
FAIL='io.open(os.getenv("FAIL_SYNCS_WHILE"), "w"):close()'
HEAL='os.remove(os.getenv("FAIL_SYNCS_WHILE"))'
FAIL_WRITES='io.open(os.getenv("FAIL_SAVE_WRITES_WHILE"), "w"):close()'

PLAY='local play = require "play"; play.start(); play.mine_until(play.ore() + 5)'
WHOLE="$PLAY; print('house ' .. play.house_level() .. ', gold ' .. play.gold())"

# last_line COMMAND...: the command's status, and only its last line of output, in brackets.
last_line() {
    local output status
    output=$("$@" 2>&1)
    status=$?
    printf '[%s]\n' "${output##*$'\n'}"
    return $status
}
# Checks the save with the disk mended, and starts the next case from a fresh copy.
expect_whole() {
    rm -f "$FAIL_SYNCS_WHILE" "$FAIL_SAVE_WRITES_WHILE"
    expect 0 "house 3, gold 777" drive "$WHOLE"
    rm -rf "$data"
    cp -r "$work/played" "$data"
}
NOT_SAVED="The progress since the last save was not saved, because $data could not be written to: $data/prefs.db: \
disk I/O error: Input/output error]"
SAVED_IN_LOG="The progress was saved, but its log could not be copied into the saved game, which the next start does: \
$data/prefs.db: disk I/O error: Input/output error]"

expect 0 "" drive "require('play').skip_ahead { house = 3, gold = 777, built = { 'shop' } }; $PLAY"
cp -r "$data" "$work/played"

# The first write of a start is refused, and the reason is the system's, not a full disk.
touch "$FAIL_SYNCS_WHILE"
expect 1 "[drive: cannot open the saved game: $data/prefs.db: disk I/O error: Input/output error]" last_line drive ''
expect_whole

# Only a disk that is really full is asked about. It is a filesystem of its own, where the system allows one.
full_disk() {
    unshare -rm bash -c 'mount -t tmpfs -o size=256k tmpfs "$1" && cp -r "$2" "$1/data" || exit
        head -c 1M /dev/zero >"$1/filler" 2>/dev/null
        LD_PRELOAD=$SYNC_SHIM "$3" --data "$1/data" /dev/null' - "$work/disk" "$work/played" "$build/drive"
}
if mkdir "$work/disk" && unshare -rm true 2>/dev/null; then
    expect 1 "[drive: cannot open the saved game: $work/disk/data/prefs.db: disk I/O error: No space left on device \
(is the disk full?)]" last_line full_disk
else
    echo "A full disk is not tried: this system allows no mounts of our own"
fi

# A disk that is short of room, of bytes or of inodes, for any file of the game: the download cache gives way, and
# the save, its last good copy and the services' files are written. On a filesystem of its own, where the system
# allows one.
# on_small_disk OPTIONS FILL SCRIPT: the drive, with the failing syncs, plays the script on a copy of the played save,
# with 40 files in its cache, after the shell command FILL. Both find the disk's folder in $DISK.
on_small_disk() {
    echo "$3" >"$work/small.lua"
    unshare -rm bash -c 'mount -t tmpfs -o "$1" tmpfs "$2" && cp -r "$3" "$2/data" && mkdir -p "$2/data/vercache" || exit
        for file in $(seq 40); do head -c 8K /dev/zero >"$2/data/vercache/$file"; done
        export DISK=$2; eval "$6"
        LD_PRELOAD=$SYNC_SHIM "$4" --data "$2/data" "$5"' - "$1" "$work/disk" "$work/played" "$build/drive" "$work/small.lua" "$2"
}
ROOM_MADE="needed room, so the download cache $work/disk/data/vercache was emptied"
FILL_BYTES='cat /dev/zero >"$DISK/filler" 2>/dev/null'
NO_ROOM='print(table.concat(game.log(), "\n"):match("No space left") and "a write wanted room" or "all written")'
if unshare -rm true 2>/dev/null; then
    # The disk fills up in play. The log of the save has its room already, but its good copy has none.
    full_in_play=$(on_small_disk size=2m "" "$PLAY; os.execute([[$FILL_BYTES]]); game.away(60); $NO_ROOM" 2>&1)
    expect 0 "$work/disk/data/notifications.json $ROOM_MADE" echo "$full_in_play"
    expect 0 "all written" echo "$full_in_play"
    # Bytes to spare, but no inode left for the log of the save.
    expect 0 "The saved game $ROOM_MADE" on_small_disk size=64m,nr_inodes=100 'for n in $(seq 100); do echo >"$DISK/$n"; done 2>/dev/null' "$NO_ROOM"
    # A disk that counts no inodes, as some make them as they go, is not short of them: a sync that fails on it for
    # another reason leaves the cache alone.
    expect 0 "the cache was kept" on_small_disk size=64m,nr_inodes=0 "" "$PLAY; $FAIL; game.away(60); $HEAL; game.errors()
        print(table.concat(game.log(), '\n'):match('needed room') and 'the cache was emptied' or 'the cache was kept')"
    # Both files of the save are damaged on a full disk: the start makes room as it recovers, and names each damaged
    # file, kept once.
    expect 0 "The damaged files were kept as $work/disk/data/prefs.damaged-1.db and $work/disk/data/prefs.damaged-2.db" \
        on_small_disk size=2m 'echo first >"$DISK/data/prefs.db" && echo second >"$DISK/data/prefs.good.db" &&
        rm -f "$DISK/data/prefs.db-wal" "$DISK/data/prefs.db-shm"; '"$FILL_BYTES" "$PLAY"
    # A full disk of the player's mounted at `analytics`: emptying the cache would free nothing there.
    expect 0 "the cache was kept" on_small_disk size=64m 'mkdir -p "$DISK/data/analytics" &&
        mount -t tmpfs -o size=16k tmpfs "$DISK/data/analytics" && cat /dev/zero >"$DISK/data/analytics/filler" 2>/dev/null' "$PLAY
        print(table.concat(game.log(), '\n'):match('needed room') and 'the cache was emptied' or 'the cache was kept')"
else
    echo "A small disk is not tried: this system allows no mounts of our own"
fi

# Play is told once and goes on, its steps kept in memory. Once the disk confirms the writes again, within a few
# seconds, they are saved, and the terminal says so too.
healed=$(drive "$PLAY; $FAIL; game.away(60); play.mine_until(play.ore() + 5)
    local errors = game.errors()
    print(#errors .. ' error: ' .. errors[1])
    local function working() return table.concat(game.log(), '\n'):match('Saving works again') ~= nil end
    print('working while the syncs fail: ' .. tostring(working()))
    $HEAL; game.wait(10)
    print('working once they go through: ' .. tostring(working()))
    print('ore ' .. play.ore()); game.kill()" 2>&1)
for said in "1 error: Saving failed and will be tried again: $data/prefs.db: disk I/O error: Input/output error" \
    "working while the syncs fail: false" "working once they go through: true" "warning: Saving works again"; do
    expect 0 "$said" echo "$healed"
done
expect 0 "[${healed##*$'\n'}]" drive "print('[ore ' .. require('play').ore() .. ']')"
expect_whole

# Syncs that take long to fail: a pause and the resume after it wait for one of them at most, whichever file it is
# for. The files that wait their turn meanwhile are written later, at the quit if not before.
rm -f "$work/failed_syncs"
touch "$work/before_the_pause"
FAILING_SYNC_SECONDS=0.2 FAILED_SYNCS_LOG=$work/failed_syncs expect 0 "failed syncs: 1" drive "$PLAY; $FAIL
    game.away(60); $HEAL; local count = 0
    for _ in io.lines('$work/failed_syncs') do count = count + 1 end
    print('failed syncs: ' .. count)"
for file in notifications.json analytics/profile.json prefs.good.db; do
    [ "$data/$file" -nt "$work/before_the_pause" ] || expect 0 "$file written" echo "$file not written"
done
expect_whole

# A quit while the syncs fail.
expect 1 "$NOT_SAVED" last_line drive "$PLAY; $FAIL; play.mine_until(play.ore() + 5); game.errors()"
expect_whole
# A quit after a check that failed. The disk took the writes before it and may take the last steps too, so they are
# written all the same, though the quit cannot say that they were saved.
expect 1 "$NOT_SAVED" last_line drive "$PLAY; $FAIL; game.away(60); play.mine_until(play.ore() + 5)
    io.open('$work/ore', 'w'):write(play.ore()):close(); game.errors()"
rm -f "$FAIL_SYNCS_WHILE"
expect 0 "[ore $(cat "$work/ore")]" drive "print('[ore ' .. require('play').ore() .. ']')"
expect_whole
# A quit where only the copying of the log into prefs.db fails. The disk confirmed the log, which holds every step.
expect 0 "$SAVED_IN_LOG" last_line drive "$PLAY; $FAIL_WRITES; play.mine_until(play.ore() + 5)
    io.open('$work/ore', 'w'):write(play.ore()):close()"
rm -f "$FAIL_SAVE_WRITES_WHILE"
expect 0 "[ore $(cat "$work/ore")]" drive "print('[ore ' .. require('play').ore() .. ']')"
expect_whole
# The same, but a sync of the log failed at a check before: what the log held then may have been dropped, and a later
# sync that goes through does not show it on the disk. At the pause another file's sync fails first, so the log's is
# tried a second later.
expect 1 "$NOT_SAVED" last_line drive "$PLAY; $FAIL; game.away(60); game.wait(3); $FAIL_WRITES; $HEAL
    play.mine_until(play.ore() + 5); game.errors()"
expect_whole

# The real game on a private display, until its window shows. Then the file SWITCH is made, and once the game has
# written since, which a sanitized game takes seconds to do, it is asked to quit as a desktop that logs out would.
# quit_once_failing SWITCH
quit_once_failing() {
    xvfb-run -a -s '-screen 0 720x1280x24' bash -c '
        SDL_AUDIODRIVER=none LD_PRELOAD=$SYNC_SHIM "$1" --data "$2" --size 270x480 &
        timeout 60 xdotool search --sync --onlyvisible --name "^Skerry$" >/dev/null
        touch "$3"
        for ((tenths = 0; tenths < 600; ++tenths)); do
            [ "$2/prefs.db-wal" -nt "$3" ] && break
            sleep 0.1
        done
        kill -TERM $!
        wait $!' - "$build/skerry" "$data" "$1"
}
expect 1 "$NOT_SAVED" last_line quit_once_failing "$FAIL_SYNCS_WHILE"
expect_whole
expect 0 "$SAVED_IN_LOG" last_line quit_once_failing "$FAIL_SAVE_WRITES_WHILE"
expect_whole

exit $((failures > 0))
