#!/usr/bin/env bash
# Runs a command in a private X server (Xvfb, 1280 x 800 in 24-bit colour) and
# ends the server after it. The server takes a display number that is free
# by itself, and says which (-displayfd), once it listens: tests run side by
# side, and X servers of other sessions on the machine may hold any number,
# so a number chosen beforehand (xvfb-run -a) can meet another server's. The
# server never resets: by default it does when its last client leaves, and a
# client that connects meanwhile (the game, just after the accessibility
# bus's launcher has set its address on the screen and left) loses its
# connection.
#   in-private-display.sh COMMAND [ARGUMENT]...
set -uo pipefail
source "$(dirname "$(realpath "$0")")/private-desktop.sh"
require_tools Xvfb
folder=$(mktemp -d)
server=
trap '[[ -n "$server" ]] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -rf "$folder"' EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$folder/display" 2>/dev/null &
server=$!
listening() {
    [[ -s $folder/display ]] && return 0
    kill -0 "$server" 2>/dev/null || { echo "FAIL: the X server ended at its start"; exit 1; }
    return 1
}
wait_until 20 listening || { echo "FAIL: the X server took no display within 20 s"; exit 1; }
export DISPLAY=":$(<"$folder/display")"
"$@"
