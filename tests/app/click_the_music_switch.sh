#!/bin/bash
# On the present display, starts the game and switches its music off with real clicks.
# Arguments: the folder of the programs, and an empty folder to work in.
set -euo pipefail
programs=$1
work=$2

# The scripted player knows where a control is after a script, so the layout is free to change.
place_of() {
    printf 'wait 2\n%s\nwait 1\nlook\n' "$2" | "$programs/quarn-play" --data-dir "$work/rehearsal" |
        grep -oE "$1\",[^}]*\"x\":[0-9]+,\"y\":[0-9]+" | sed -E 's/.*"x":([0-9]+),"y":([0-9]+)/\1 \2/'
}
options=$(place_of OptionsButton '')
switch=$(place_of MusicIsOn 'tap OptionsButton')

# Nothing outside tells when a page has come to rest. An attempt that was too quick for the machine may have opened
# anything, so the next one starts afresh, and is slower.
trap 'kill -KILL ${game:-} 2>/dev/null || true' EXIT
for pause in 2 5 15 45; do
    "$programs/quarn" --data-dir "$work/data" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quarn$')
    for place in "$options" "$switch"; do
        xdotool sleep $pause mousemove --window "$window" $place click 1
    done
    sleep $pause
    # The same signal as closing the window: the game must end by itself, and well.
    kill -TERM $game
    wait $game
    game=
    if grep -rqs MusicOnOff "$work/data"; then
        exit
    fi
done
echo "the click never reached the music switch" >&2
exit 1
