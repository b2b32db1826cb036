#!/usr/bin/env bash
# A round played as a screen reader plays it: in a real X server (Xvfb) with a
# private D-Bus session and the accessibility bus, a client finds the game on
# the bus and plays through AT-SPI alone (screen_reader_round.py beside this).
#   screen_reader_round.sh path/to/roulette
set -euo pipefail
program=$(realpath "${1:?usage: screen_reader_round.sh path/to/roulette}")
# The English names and announcements, whatever the machine's language; Qt
# takes the language from LANGUAGE even under LANG=C.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
here=$(dirname "$(realpath "$0")")
launcher=/usr/libexec/at-spi-bus-launcher

source "$here/private-desktop.sh"
require_tools dbus-send "$launcher" /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: pyatspi is missing (scripts/install-deps installs python3-pyatspi)"; exit 1; }

# A private X server, then a private session bus inside it, then the rest.
in_private_display "$program"
in_private_session "$program"

work=$(mktemp -d)
bus_pid=
game_pid=
# Ends what this script started, the game and the accessibility bus (whose own
# bus and registry end with it), and checks that they are gone.
cleanup() {
    local rc=$? pid
    for pid in $game_pid $bus_pid; do
        kill "$pid" 2>/dev/null || true
        timeout 10 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT
cd "$work"

"$launcher" --launch-immediately &
bus_pid=$!
# The game and the client both look the accessibility bus up when they start:
# it must be there first. (Asking it for its address before the launcher owns
# its name would have the session bus start a second launcher.)
a11y_bus_up() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
deadline=$((SECONDS + 20))
until a11y_bus_up; do
    ((SECONDS < deadline)) || { echo "FAIL: the accessibility bus did not come up within 20 s"; exit 1; }
    sleep 0.1
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
game_pid=$!

/usr/bin/python3 "$here/screen_reader_round.py"
echo "1 passed, 0 failed"
