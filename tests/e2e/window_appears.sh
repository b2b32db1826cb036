#!/usr/bin/env bash
# Starts the real program in a real X server and checks that its window
# appears, titled "Roulette", with a 725 x 644 client area below the menu bar,
# and gets its icon.
set -euo pipefail
program=${1:?usage: window_appears.sh path/to/roulette}
program=$(realpath "$program")
# The English texts, whatever the machine's language; Qt takes the language
# from LANGUAGE even under LANG=C.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

source "$(dirname "$(realpath "$0")")/private-desktop.sh"
require_tools xdotool xprop
in_private_display "$program"

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!

window=$(timeout 10 xdotool search --sync --name '^Roulette$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: ${WIDTH}x${HEIGHT} at ${X},${Y}"

# The menu bar takes one row above the client area.
menu=$((HEIGHT - 644))
if [[ "$WIDTH" -ne 725 || "$menu" -lt 15 || "$menu" -gt 40 ]]; then
    echo "FAIL: expected a client area of 725x644 below a menu bar, got ${WIDTH}x${HEIGHT}"
    exit 1
fi
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
# The icon is given once the window has been drawn: the task bar has it
# within moments, at every size the game brings.
has_icon() { [[ "$(xprop -id "$window" _NET_WM_ICON 2>/dev/null)" == *'Icon (128 x 128)'* ]]; }
wait_until 10 has_icon || { echo "FAIL: the window has no icon of 128 x 128 for the task bar"; exit 1; }
echo "1 passed, 0 failed"
