#!/bin/sh
# The fonts hold the printable ASCII characters only, and draw any other byte as "?": every text in the code, from
# dialog to hints, must keep to them. Argument: the folder of sources.
set -eu
found=$(grep -rnP --include='*.cpp' --include='*.h' '^(?!\s*//).*"[^"]*[^\x20-\x7E"][^"]*"' "$1" || true)
[ -z "$found" ] || { echo "FAILED: texts with characters the fonts cannot draw:"; echo "$found"; exit 1; }
echo "every text keeps to the fonts' characters"
