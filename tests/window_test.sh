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

# From here on the window is as large as the picture, so that a point of the view is three pixels of the window.
xdotool windowsize --sync "$window" 960 720 windowfocus --sync "$window"
sleep 1.5

# SECTION KEY VALUE: the save file holds that.
slot_says() {
    awk -v section="[$1]" -v key="$2" -v value="\"$3\"" '
        /^\[/ { inside = $0 == section }
        inside && index($0, key "=") == 1 && substr($0, length(key) + 2) == value { found = 1 }
        END { exit !found }' "$save"
}
press() {
    xdotool key --window "$window" "$1"
    sleep "${2:-2}"
}
# X Y in the view.
click() {
    xdotool mousemove --window "$window" $(($1 * 3)) $(($2 * 3)) click 1
    sleep "${3:-2}"
}
swipe_left() {
    xdotool mousemove --window "$window" 600 200 mousedown 1 sleep 0.1 mousemove --window "$window" 560 200 sleep 0.1 \
        mousemove --window "$window" 480 200 sleep 0.1 mouseup 1
    sleep 1.2
}

# By keys: world 3 in the Time Trial, in the third slot. Its banner saves the game.
press 3
press Right 1.2
press Right
press 1
press 3
eventually slot_says Data2 mode time || fail "no Time Trial began in the third slot"
slot_says Data2 level Level_3a || fail "the Time Trial began somewhere else"

# The pause menu takes the game back to the title, where the mouse starts YOLO in the first slot.
press Escape
press 2 3.5
click 196 128
swipe_left
swipe_left
click 240 175
click 40 128
eventually slot_says Data mode yolo || fail "no YOLO run began in the first slot"
slot_says Data level Level_3a || fail "the swipes did not turn to the third world"
slot_says Data lives 0 || fail "a YOLO run has more than one life"

# The mouse takes YOLO back to the title. Keys load the Time Trial and quit from its pause menu: had anything before
# failed, they would be picking bubbles on the title screen instead.
press Escape
click 160 120 3.5
press 2
press 3 3.5
press Escape
press 3 0
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit from the pause menu"
wait "$pid" || fail "the game did not end cleanly"
pid=
