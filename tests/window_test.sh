#!/bin/sh
# Drives the real program in a real window. Run it under xvfb-run, with the program as its argument.
set -eu
game=$1
home=$(mktemp -d)
save=$home/Acornaut/data.ini
pid=
trap '[ -z "$pid" ] || kill "$pid"; rm -rf "$home"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home" ALSOFT_DRIVERS=null

fail() {
    echo "FAILED: $1"
    exit 1
}

eventually() {
    for _ in $(seq 200); do
        "$@" && return
        sleep 0.1
    done
    return 1
}

refuses() {
    reason=$1
    shift
    status=0
    timeout 20 "$@" 2>"$home/said" || status=$?
    [ "$status" = 1 ] && [ "$(wc -l <"$home/said")" = 1 ] && grep -q "$reason" "$home/said" ||
        fail "expected one line with '$reason', got status $status and: $(cat "$home/said")"
}

refuses "cannot open a window" env -u DISPLAY "$game"
cp "$game" "$home/stray"
refuses "missing" "$home/stray"

"$game" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name Acornaut) || fail "no window"
xdotool getwindowgeometry "$window" | grep -q 960x720 || fail "the window is not 960 by 720"
eventually test -s "$save" || fail "the game made no save file"

xdotool windowsize --sync "$window" 777 431 windowfocus --sync "$window"

# End restarts the game, and a game that starts without a save file makes one.
sleep 1
rm "$save"
sleep 0.5
[ ! -e "$save" ] || fail "the save file came back without a key"
xdotool key End
eventually test -s "$save" || fail "the game did not hear the key"

kill "$pid"
wait "$pid" || fail "the game did not end cleanly"
pid=
