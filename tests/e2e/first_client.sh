#!/usr/bin/env bash
# The game as its X server's only client, as a kiosk or an arcade cabinet runs
# it (`xinit roulette`, `startx`): a server that ends when its last client
# leaves (Xvfb -terminate) and otherwise resets then (no -noreset). The game's
# display check must never be that last client: the game plays, and the server
# ends with the game. Then, on a server that resets, a game started the moment
# another has ended plays too. Each server takes a free display number by
# itself and says which (-displayfd); nothing else connects to it before the
# game.
#   first_client.sh path/to/roulette
set -uo pipefail
program=$(realpath "${1:?usage: first_client.sh path/to/roulette}")
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
source "$(dirname "$(realpath "$0")")/private-desktop.sh"
require_tools Xvfb xdotool

work=$(mktemp -d)
server= game=
cleanup() {
    local pid
    for pid in $game $server; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
export XDG_CONFIG_HOME=$work/config

passed=0 failed=0
verdict() {
    if [[ $2 == pass ]]; then
        echo "PASS $1"
        passed=$((passed + 1))
    else
        echo "FAIL $1: $2"
        failed=$((failed + 1))
    fi
}

# start_server [OPTION]...: a new X server; sets server and display.
start_server() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 "$@" 3>"$work/display" 2>/dev/null &
    server=$!
    wait_until 20 test -s "$work/display" || { echo "FAIL: the X server took no display within 20 s"; exit 1; }
    display=:$(<"$work/display")
}
# The connections the server holds: its end of each is named by its socket.
clients() {
    awk -v name="/tmp/.X11-unix/X${display#:}" '$6 == "03" && ($8 == name || $8 == "@" name)' /proc/net/unix |
        wc -l
}
running() { kill -0 "$1" 2>/dev/null; }
start_game() {
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>"$work/game.err" &
    game=$!
}
# Sets why to the reason the game is not playing, or to nothing when it is.
not_playing() {
    why=
    if ! running "$game"; then
        wait "$game"
        why="the game ended with status $?: $(head -n 1 "$work/game.err")"
        game=
    elif ! running "$server"; then
        why="the X server ended under the game"
    fi
}
window_shown() {
    DISPLAY=$display timeout 15 xdotool search --sync --onlyvisible --pid "$game" --name '^Roulette$' >/dev/null
}
end_game() {
    kill "$game"
    wait "$game" 2>/dev/null
    game=
}

# A server that ends with its last client. Until the game connects nothing
# else does; from then on the server must keep a client of the game's.
start_server -terminate
start_game
wait_until 30 eval '(($(clients) > 0)) || ! running "$game" || ! running "$server"'
sleep 1
not_playing
[[ -z $why ]] && ! window_shown && why="no window"
verdict "the game plays as the only client of a server that ends with its last" "${why:-pass}"
if [[ -n $game ]] && running "$game"; then
    end_game
    wait_until 10 eval '! running "$server"'
    verdict "the server ends with the game, its last client" "$(running "$server" && echo "it runs on" || echo pass)"
fi
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
server=

# A server that resets when its last client leaves: a game started just as
# another has ended meets the reset.
start_server
for round in 1 2 3; do
    start_game
    shown=$(window_shown && echo yes)
    not_playing
    [[ -z $why && -z $shown ]] && why="no window"
    verdict "a game started just after another ended plays ($round)" "${why:-pass}"
    [[ -n $game ]] && end_game
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
