#!/bin/bash
# The game and the driver as a shell sees them: options, messages and exit statuses. Takes the build folder.
source "$(dirname "$0")/expect.sh"

expect 0 "--data" "$build/skerry" --help
expect 0 "Skerry 1." "$build/skerry" --version
expect 1 "--size takes WxH" "$build/skerry" --size 540
expect 1 "no display" "$build/skerry" --data "$work/data"
cp "$build/skerry" "$work/moved"
expect 1 "content is missing" "$work/moved" --data "$work/data"

expect 0 "a|--seed|b c" drive 'print(table.concat({...}, "|"))' a --seed "b c"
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
