#!/bin/sh
# Every room, saved again by Tiled, builds, plays and looks as before. Arguments: the lab and the folder of rooms.
set -eu
lab=$1
set -- "$2"/*.tmx
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out"
for room in "$@"; do
    name=$(basename "$room")
    tiled --export-map tmx "$room" "$out/$name" 2>/dev/null || { echo "FAILED: Tiled could not open $name"; exit 1; }
    "$lab" check "$out/$name"
    before=$("$lab" play "$room" --press "90 right; 30 right+space; 60 left" --trace)
    after=$("$lab" play "$out/$name" --press "90 right; 30 right+space; 60 left" --trace)
    [ "$before" = "$after" ] || { echo "FAILED: $name plays differently once Tiled has saved it"; exit 1; }
    "$lab" map "$room" "$out/before.png"
    "$lab" map "$out/$name" "$out/after.png"
    cmp -s "$out/before.png" "$out/after.png" || { echo "FAILED: $name looks different once Tiled has saved it"; exit 1; }
done
echo "$# rooms saved by Tiled build, play and look as before"
