#!/bin/bash
# A hang-up, as from a terminal that is closed, and a kill that may be refused end the game and the driver as a quit
# does: the quit handlers add the play time, the store closes and the good copy is refreshed. Takes the build folder.
source "$(dirname "$0")/expect.sh"
export LUA_PATH="$(dirname "$0")/../play/lib/?.lua;;"

mkfifo "$work/display"
Xvfb -displayfd 3 -noreset 3>"$work/display" &
server=$!
trap 'kill $server; rm -rf "$work"' EXIT
export DISPLAY=:$(head -n 1 "$work/display") SDL_AUDIODRIVER=none

expect 0 "" drive "local play = require 'play'
                   play.skip_ahead { house = 3, gold = 777, built = { 'shop' } }
                   play.start()
                   play.mine_until(play.ore() + 5)"
echo "print(game.pref('total_game_time'))" >"$work/time.lua"
played=$("$build/drive" --data "$work/data" "$work/time.lua")
mv "$work/data" "$work/played"

# whole FOLDER: whether the save in the folder kept its progress and holds more play time than it did.
whole() {
    echo "local play = require 'play'
          local longer = tonumber(game.pref('total_game_time') or 0) > $played
          print(('house %d, gold %d, %s'):format(play.house_level(), play.gold(), longer and 'longer' or 'no longer'))
         " >"$work/check.lua"
    "$build/drive" --data "$1" "$work/check.lua"
}
# Both the save and its good copy, on their own.
expect_whole() {
    mkdir "$work/copy"
    cp "$work/data/prefs.good.db" "$work/copy/prefs.db"
    expect 0 "house 3, gold 777, longer" whole "$work/data"
    expect 0 "house 3, gold 777, longer" whole "$work/copy"
    rm -rf "$work/data" "$work/copy"
}

# end_with SIGNAL WAIT PROGRAM...: runs the program on a copy of the played save, waits with the command WAIT until it
# plays, and then sends it the signal. One that has not ended 30 s later is killed.
end_with() {
    cp -r "$work/played" "$work/data"
    "${@:3}" &
    local program=$!
    $2
    kill -"$1" $program
    timeout 30 bash -c "while kill -0 $program 2>/dev/null; do sleep 0.1; done" || kill -KILL $program
    wait $program
}
window_shown() { timeout 60 xdotool search --sync --onlyvisible --name '^Skerry$' >/dev/null && sleep 2; }
script_plays() {
    timeout 60 bash -c "until [ -e '$work/playing' ]; do sleep 0.1; done"
    rm -f "$work/playing"
}
echo "game.boot(); game.wait(5); io.open('$work/playing', 'w'):close(); game.wait(1e6)" >"$work/long.lua"

# The game ends as a quit does, with status 0. The driver quits the app as normally, but a run that a signal cut
# short is no success.
for signal in HUP TERM; do
    expect 0 "" end_with $signal window_shown "$build/skerry" --data "$work/data" --size 270x480
    expect_whole
    expect 1 "game.wait: stopped by SIG$signal" end_with $signal script_plays "$build/drive" --data "$work/data" "$work/long.lua"
    expect_whole
done

# A pipe that was closed, as by `| head -n 1`, only silences them: the lines that they write there are dropped, and
# they play on and quit as usual.
expect 0 "" end_with TERM window_shown to_closed_pipe "$build/skerry" --data "$work/data" --size 270x480
expect_whole
echo "game.boot(); for line = 1, 50 do print(line); game.wait(0.1) end" >"$work/prints.lua"
cp -r "$work/played" "$work/data"
expect 0 "" to_closed_pipe "$build/drive" --data "$work/data" "$work/prints.lua"
expect_whole

# A script that computes without stepping stops too, and one that goes on after it was stopped still fails.
echo "game.boot(); game.wait(5); io.open('$work/playing', 'w'):close(); pcall(function() while true do end end)" \
    >"$work/spin.lua"
expect 1 "drive: stopped by SIGTERM" end_with TERM script_plays "$build/drive" --data "$work/data" "$work/spin.lua"
expect_whole

# An interrupt that comes while the script runs a command stops it at its next step as well, although the usual way
# of running one ignores the interrupt until the command ends. The driver is started as from a terminal, where the
# interrupt is not ignored.
echo "game.boot(); game.wait(5); os.execute([[touch '$work/playing' && sleep 3]]); game.wait(1)" >"$work/command.lua"
expect 1 "game.wait: stopped by SIGINT" end_with INT script_plays \
    env --default-signal=INT "$build/drive" --data "$work/data" "$work/command.lua"
expect_whole

exit $((failures > 0))
