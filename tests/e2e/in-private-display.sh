#!/usr/bin/env bash
# Runs a command in a private X server (Xvfb, 1280 x 800 in 24-bit colour) and
# ends the server after it. The display number is drawn at random and the
# server is only used once a client has reached it: tests run side by side,
# and X servers of other sessions on the machine may hold low numbers, so a
# guessed number (xvfb-run -a) can meet another server's. The server never
# resets: by default it does when its last client leaves, and a client that
# connects meanwhile (the game, just after the accessibility bus's launcher
# has set its address on the screen and left) loses its connection.
#   in-private-display.sh COMMAND [ARGUMENT]...
set -uo pipefail
source "$(dirname "$(realpath "$0")")/private-desktop.sh"
require_tools Xvfb xdpyinfo
folder=$(mktemp -d)
server=
trap '[[ -n "$server" ]] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -rf "$folder"' EXIT

# Starts a server on the display, and waits until it answers there.
serve() {
    local display=$1
    rm -f "$folder/ready"
    Xvfb ":$display" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$folder/ready" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        [[ -s $folder/ready ]] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $folder/ready ]] && xdpyinfo -display ":$display" >/dev/null 2>&1 && return 0
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
    return 1
}

for _ in $(seq 10); do
    display=$((200 + RANDOM % 800))
    if serve "$display"; then
        export DISPLAY=":$display"
        "$@"
        exit
    fi
done
echo "FAIL: no X server would start"
exit 1
