#!/bin/bash
# A played save meets damage, a bad settings file, a full disk and a read-only folder. Each time the game must say what
# is wrong, and the save must be whole afterwards. Takes the build folder.
source "$(dirname "$0")/expect.sh"
export LUA_PATH="$(dirname "$0")/../play/lib/?.lua;;"
data=$work/data

PLAY='local play = require "play"; play.start(); play.mine_until(play.ore() + 5)'
WHOLE="$PLAY; print('house ' .. play.house_level() .. ', gold ' .. play.gold())"

# Starts the next case from a fresh copy.
fresh() {
    rm -rf "$data"
    cp -r "$work/played" "$data"
}
# Checks the save, and starts the next case from a fresh copy.
expect_whole() {
    expect 0 "house 3, gold 777" drive "$WHOLE"
    fresh
}

expect 0 "" drive "require('play').skip_ahead { house = 3, gold = 777, built = { 'shop' } }; $PLAY"
cp -r "$data" "$work/played"

truncate -s 5000 "$data/prefs.db"
expect 0 "was set aside as $data/prefs.damaged-1.db" drive ''
expect_whole

# A damaged save that cannot be set aside, as where its log is a mount of its own, is refused in plain words, and the
# folder is left as it was. Where the system allows mounts of our own.
if unshare -rm true 2>/dev/null; then
    truncate -s 5000 "$data/prefs.db" && : >"$data/prefs.db-wal" && : >"$work/empty"
    expect 1 "cannot open the saved game: $data/prefs.db-wal cannot be set aside as $data/prefs.damaged-1.db-wal: \
Device or resource busy" unshare -rm bash -c 'mount --bind "$1" "$2/prefs.db-wal" && "$3" --data "$2" /dev/null' - \
        "$work/empty" "$data" "$build/drive"
    expect 0 "" test ! -e "$data/prefs.damaged-1.db-wal"
    rm "$data/prefs.db-wal"
    expect 0 "was set aside as $data/prefs.damaged-1.db" drive ''
    expect_whole
fi

truncate -s 4096 "$data/prefs.db" "$data/prefs.good.db"
expect 0 "Both the saved game and its last good copy are damaged, so a new game begins. The damaged files were kept as \
$data/prefs.damaged-1.db and $data/prefs.damaged-2.db" drive ''
expect 0 "" cmp -n 4096 "$work/played/prefs.good.db" "$data/prefs.damaged-2.db"
fresh

# Nothing that blocks, never ends or is far too large is read.
mkfifo "$data/prefs.db-wal"
expect 1 "prefs.db-wal is not a regular file but a FIFO" timeout 20 "$build/drive" --data "$data" /dev/null
rm "$data/prefs.db-wal"
ln -sf /dev/zero "$data/prefs.good.db"
expect 1 "prefs.good.db is not a regular file but a character device" timeout 20 "$build/drive" --data "$data" /dev/null
fresh

LC_ALL=C sed -i 's/TotalGold777/TotalGold111/' "$data/prefs.db"
expect 0 "do not match their checksum" drive ''
expect_whole

for file in "$data"/vercache/*.txt "$data"/*.json; do echo 'Ver:{[|' >"$file"; done
expect 0 "vercache/vercache.ver.txt is refused, and the shipped lists are used" drive "$PLAY; print(game.errors()[1])"
expect_whole

echo '{"debug": yes}' >"$data/settings.json"
expect 1 "settings.json: is not valid JSON (line 1)" drive ''
rm "$data/settings.json"
expect_whole

# with_room KIB LUA: no file can grow beyond that size.
with_room() {
    echo "$2" >"$work/script.lua"
    (trap '' XFSZ && ulimit -f "$1" && "$build/drive" --data "$data" "$work/script.lua")
}
# A limit on the size of files is named as such: a full disk is asked about only when the system says so.
expect 1 "disk I/O error: File too large" with_room 0 ''
expect_whole
expect 0 "Saving failed and will be tried again" with_room 40 "$PLAY; game.errors(); game.kill()"
expect_whole
# Quitting tries once more, and then says that the progress is lost, as the last word.
expect 1 "was not saved, because $data could not be written to" with_room 40 "$PLAY; game.errors()"
last_line() { "$@" 2>&1 | tail -n 1; }
expect 0 "The progress since the last save was not saved" last_line with_room 40 "$PLAY; game.errors()"
expect_whole

# A second copy is refused while the first holds the folder, even when the old lock file is deleted.
mkfifo "$work/go"
echo "io.open('$work/go'):read('a')" >"$work/hold.lua"
"$build/drive" --data "$data" "$work/hold.lua" &
exec 3>"$work/go"  # Opens once the first copy is waiting, with the store open.
rm -f "$data/lock"
expect 1 "another copy of the game is already running on $data" drive ''
exec 3>&-
wait $!
expect_whole

# File modes do not bind root, unless it gives up the rights to pass over them.
# without_rights COMMAND...: runs the command as a user whom file modes bind.
without_rights() {
    local limits=() rights=-dac_override,-dac_read_search
    [ "$(id -u)" -ne 0 ] || limits=(setpriv --bounding-set=$rights --inh-caps=$rights)
    "${limits[@]}" "$@"
}
# unprivileged LUA: the driver on the data folder.
unprivileged() {
    echo "$1" >"$work/script.lua"
    without_rights "$build/drive" --data "$data" "$work/script.lua"
}
# expect_refused TEXT COMMAND...: after the command, both programs refuse to start, leave the folder as it was, and
# spoil no later start.
expect_refused() {
    "${@:2}"
    expect 1 "$1" unprivileged ''
    expect 1 "$1" without_rights "$build/skerry" --data "$data"
    chown "$(id -u)" "$data" && chmod u+rwx "$data" && chmod -R u+w "$data"
    expect 0 "" diff <(ls "$work/played") <(ls "$data")
    expect 0 "house 3, gold 777" unprivileged "$WHOLE"
    fresh
}
# expect_told TEXT MEND FILE MODE: with the file of that mode, both programs refuse to start with that text and leave
# the folder as it was; once the file is given the mode that the text asks for, the game plays on.
expect_told() {
    chmod "$4" "$3"
    expect 1 "$1" unprivileged ''
    expect 1 "$1" without_rights "$build/skerry" --data "$data"
    expect 0 "" diff <(ls "$work/played") <(ls "$data")
    chmod "$2" "$3"
    expect 0 "house 3, gold 777" unprivileged "$WHOLE"
    fresh
}
refusal="cannot use the data folder $data: Permission denied. The game must be able to read and write there"
expect_refused "$refusal" chmod -R a-w "$data"
expect_refused "$refusal" chmod a-w "$data"
# The save names what it lacks: reading, writing or both.
expect_told "$data/prefs.db is read-only: allow writing to it" u+w "$data/prefs.db" a-w
expect_told "$data/prefs.db cannot be read: allow reading it" u+r "$data/prefs.db" 300
neither="$data/prefs.db can be neither read nor written: allow reading and writing it"
expect_told "$neither" u+rw "$data/prefs.db" 000
expect_told "$neither" u+rw "$data/prefs.db" 100
# So does a last good copy that a damaged save needs, and the start that refuses leaves no log beside the save.
truncate -s 5000 "$data/prefs.db"
expect_told "$data/prefs.good.db cannot be read: allow reading it" u+r "$data/prefs.good.db" 000
echo '{}' >"$data/settings.json"
chmod 000 "$data/settings.json"
expect 1 "$data/settings.json: cannot be read: allow reading it, or remove it" unprivileged ''
chmod u+r "$data/settings.json"
expect 0 "house 3, gold 777" unprivileged "$WHOLE"
fresh
# A folder that cannot be read or entered is refused alike, before anything in it is read.
expect_refused "$refusal" chmod 000 "$data"
expect_refused "$refusal" chmod u=rw "$data"
if [ "$(id -u)" -eq 0 ]; then
    chmod 700 "$data"
    expect_refused "$refusal" chown 65534 "$data"
else
    echo "A data folder of another user is not tried: only root can give one away"
fi
# A folder on the way that cannot be entered hides the data folder, whether that is given or the default one, and one
# that cannot be written keeps it from being made.
closed=$work/closed
# in_closed WAY: the game on a data folder in the closed folder, given by --data, XDG_DATA_HOME or HOME.
in_closed() {
    case $1 in
    --data) without_rights "$build/skerry" --data "$closed/data" ;;
    XDG_DATA_HOME) without_rights env XDG_DATA_HOME="$closed" "$build/skerry" ;;
    HOME) without_rights env -u XDG_DATA_HOME HOME="$closed" "$build/skerry" ;;
    esac
}
mkdir -p "$closed/data" "$closed/skerry" "$closed/.local/share/skerry"
chmod 000 "$closed"
for way in --data:data XDG_DATA_HOME:skerry HOME:.local/share/skerry; do
    expect 1 "cannot use the data folder $closed/${way#*:}: Permission denied. The game must be able to read and \
write there" in_closed "${way%%:*}"
done
chmod 555 "$closed"
expect 1 "cannot use the data folder $closed/new: Permission denied. The game must be able to read and write there" \
    without_rights "$build/skerry" --data "$closed/new"
chmod 755 "$closed"
# The folder is judged as the game's files are opened: by the effective user, not the real one.
if [ "$(id -u)" -eq 0 ]; then
    chmod go+x "$work" && chmod 700 "$data"
    expect 1 "$refusal" setpriv --euid=65534 "$build/skerry" --data "$data"
    echo "$WHOLE" >"$work/script.lua"
    expect 0 "house 3, gold 777" setpriv --ruid=65534 "$build/drive" --data "$data" "$work/script.lua"
    chmod go-x "$work"
    fresh
fi

# Logs that were left read-only or unreadable, as by an older refused start, while the game was not running. One that
# holds progress names what it lacks; an index, or an empty log, is made anew.
while IFS='|' read -r mode lacks mend; do
    expect 0 "" unprivileged "$PLAY; game.kill()"
    chmod "$mode" "$data/prefs.db-wal" "$data/prefs.db-shm"
    expect 1 "$data/prefs.db-wal $lacks" unprivileged ''
    chmod "$mend" "$data/prefs.db-wal"
    expect 0 "house 3, gold 777" unprivileged "$WHOLE"
    : >"$data/prefs.db-wal"
    head -c 32768 /dev/zero >"$data/prefs.db-shm"
    chmod "$mode" "$data/prefs.db-wal" "$data/prefs.db-shm"
    expect 0 "house 3, gold 777" unprivileged "$WHOLE"
done <<'END'
a-w|is read-only and holds the latest progress: allow writing to it|u+w
300|cannot be read and holds the latest progress: allow reading it|u+r
000|can be neither read nor written and holds the latest progress: allow reading and writing it|u+rw
END
# A log that is a link, or another name of a file, may lead to a file of the player's: it is never removed.
expect 0 "" unprivileged "$PLAY; game.kill()"
# What the refusal asks for is what lets the game start.
rm "$data/prefs.db-shm" && echo 'notes' >"$work/theirs" && chmod 000 "$work/theirs"
for plant in "ln -s $work/theirs|a link" "ln $work/theirs|another name of a file"; do
    ${plant%|*} "$data/prefs.db-shm"
    expect 1 "$data/prefs.db-shm can be neither read nor written, and is not made anew, as it is ${plant#*|}: remove \
it, which leaves the file that it leads to" unprivileged ''
    expect 0 "" test -e "$data/prefs.db-shm"
    rm "$data/prefs.db-shm"
done
chmod u+r "$work/theirs" && expect 0 "" test "$(cat "$work/theirs")" = notes && rm "$work/theirs"
expect 0 "house 3, gold 777" unprivileged "$WHOLE"
# Where the save is a link, they lie beside the file that it leads to, and are judged there.
expect 0 "" unprivileged "$PLAY; game.kill()"
linked=$(realpath "$work")/linked
mkdir "$linked" && mv "$data"/prefs.db* "$linked" && ln -s "$linked/prefs.db" "$data/prefs.db"
chmod 000 "$linked/prefs.db-wal" "$linked/prefs.db-shm"
expect 1 "$linked/prefs.db-wal can be neither read nor written and holds the latest progress" unprivileged ''
chmod u+rw "$linked/prefs.db-wal"
expect 0 "house 3, gold 777" unprivileged "$WHOLE"
# An index that cannot be made anew, in a folder that cannot be written, is named in plain words.
expect 0 "" unprivileged "$PLAY; game.kill()"
chmod 000 "$linked/prefs.db-shm" && chmod a-w "$linked"
expect 1 "cannot open the saved game: $linked/prefs.db-shm can be neither read nor written, and cannot be removed to \
be made anew: Permission denied: allow writing to $linked" unprivileged ''
chmod u+w "$linked"
expect 0 "house 3, gold 777" unprivileged "$WHOLE"

exit $((failures > 0))
