#!/bin/bash
# A played save meets damage, a bad settings file, a full disk and a read-only folder. Each time the game must say what
# is wrong, and the save must be whole afterwards. Takes the build folder.
source "$(dirname "$0")/expect.sh"
export LUA_PATH="$(dirname "$0")/../play/lib/?.lua;;"
data=$work/data

PLAY='local play = require "play"; play.start(); play.mine_until(play.ore() + 5)'
WHOLE="$PLAY; print('house ' .. play.house_level() .. ', gold ' .. play.gold())"

# Checks the save, and starts the next case from a fresh copy.
expect_whole() {
    expect 0 "house 3, gold 777" drive "$WHOLE"
    rm -rf "$data"
    cp -r "$work/played" "$data"
}

expect 0 "" drive "require('play').skip_ahead { house = 3, gold = 777, built = { 'shop' } }; $PLAY"
cp -r "$data" "$work/played"

truncate -s 5000 "$data/prefs.db"
expect 0 "was set aside as $data/prefs.damaged-1.db" drive ''
expect_whole

LC_ALL=C sed -i 's/TotalGold777/TotalGold111/' "$data/prefs.db"
expect 0 "do not match their checksum" drive ''
expect_whole

for file in "$data"/vercache/*.txt "$data"/*.json; do echo 'Ver:{[|' >"$file"; done
expect 0 "ReadLocalVer" drive "$PLAY; print(game.errors()[1])"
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
expect 1 "is the disk full?" with_room 0 ''
expect_whole
expect 0 "Saving failed and will be tried again" with_room 40 "$PLAY; game.errors(); game.kill()"
expect_whole

# File modes do not bind root, unless it gives up the right to pass over them.
unprivileged() {
    local limits=()
    [ "$(id -u)" -ne 0 ] || limits=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
    "${limits[@]}" "$build/drive" --data "$data" /dev/null
}
# expect_refused TEXT CHMOD-ARGUMENT...
expect_refused() {
    chmod a-w "${@:2}"
    expect 1 "$1" unprivileged
    chmod -R u+w "$data"
    expect 0 "" test ! -e "$data/prefs.damaged-1.db"
    expect_whole
}
expect_refused "cannot use the data folder $data: Permission denied" -R "$data"
expect_refused "cannot open the saved game" "$data"
expect_refused "prefs.db is read-only" "$data/prefs.db"

exit $((failures > 0))
