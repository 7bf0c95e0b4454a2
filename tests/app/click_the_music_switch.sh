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

"$programs/quarn" --data-dir "$work/data" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quarn$')

# Nothing outside tells when the title is ready, so a round that came too early is closed and tried again.
for _ in $(seq 30); do
    sleep 1
    xdotool mousemove --window "$window" $options click 1 sleep 1 mousemove --window "$window" $switch click 1 sleep 1
    if grep -rqs MusicOnOff "$work/data"; then
        # The same signal as closing the window: the game must end by itself, and well.
        kill -TERM $game
        wait $game
        exit
    fi
    xdotool key Escape
done
echo "the click never reached the music switch" >&2
exit 1
