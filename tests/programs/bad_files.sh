#!/bin/bash
# FIFOs, endless devices and absurdly large files stand where the game reads the data folder and its content. Each
# time it must say which file is wrong and why, at once: a hang or a flood of memory fails. Takes the build folder.
source "$(dirname "$0")/expect.sh"
export LUA_PATH="$(dirname "$0")/../play/lib/?.lua;;"
data=$work/data
seconds=30  # Far more than a start needs, and far less than filling the memory takes.

PLAY='local play = require "play"; play.start(); play.mine_until(play.ore() + 5)'

# in_time PROGRAM LUA: a run of that copy of the driver that may not hang.
in_time() {
    echo "$2" >"$work/script.lua"
    timeout $seconds "$1" --data "$data" "$work/script.lua"
}

# spoil FILE fifo|zero|huge: puts something in place of the file that no reader may take whole.
spoil() {
    mkdir -p "$(dirname "$1")"
    rm -f "$1"
    case $2 in
    fifo) mkfifo "$1" ;;
    zero) ln -s /dev/zero "$1" ;;
    huge) truncate -s 1G "$1" ;;  # Sparse: it takes no room on the disk.
    esac
}

declare -A why=([fifo]="is not a regular file but a FIFO" [zero]="is not a regular file but a character device"
    [huge]="is not read: it has 1073741824 bytes")

# Read at the start: the game stops and names the file, as for one that is malformed.
for kind in fifo zero huge; do
    spoil "$data/settings.json" $kind
    expect 1 "$data/settings.json ${why[$kind]}" in_time "$build/drive" ''
    rm -rf "$data"
done

# Read in play: the game warns or reports as it does for damage, and plays on.
expect 0 "" in_time "$build/drive" "$PLAY"
cp -r "$data" "$work/played"
for kind in fifo zero; do
    for file in notifications.json analytics/identity.json _assets/pushconfig.txt; do
        spoil "$data/$file" $kind
        expect 0 "$data/$file ${why[$kind]}" in_time "$build/drive" "$PLAY"
        rm -rf "$data"
        cp -r "$work/played" "$data"
    done
    spoil "$data/vercache/vercache.ver.txt" $kind
    expect 0 "vercache/vercache.ver.txt is refused, and the shipped lists are used" in_time "$build/drive" "$PLAY; print(game.errors()[1])"
    rm -rf "$data"
    cp -r "$work/played" "$data"
done

# Shipped content that a player has replaced: a copy of the program beside a copy of the content.
mkdir "$work/program"
ln "$build/drive" "$work/program/drive" 2>/dev/null || cp "$build/drive" "$work/program/drive"
cp -r "$(dirname "$0")/../../content" "$work/program/content"
content=$work/program/content
for file in settings.json Tables/Languages.txt pictures/title/logo.svg; do
    cp "$content/$file" "$work/shipped"
    for kind in fifo zero huge; do
        spoil "$content/$file" $kind
        expect 1 "$content/$file ${why[$kind]}" in_time "$work/program/drive" 'game.boot(); game.step(60)'
        rm -rf "$data"
    done
    cp "$work/shipped" "$content/$file"
done

exit $((failures > 0))
