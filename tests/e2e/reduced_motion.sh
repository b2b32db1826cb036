#!/usr/bin/env bash
# Reduced motion in the real program, as a screen reader sees its menu item:
# in a private X server and D-Bus session, with a stand-in for the desktop's
# settings portal (portal_stub.py), the item follows what the desktop asks
# for, read at start and followed as it changes; a player's choice wins and is
# remembered from run to run in $XDG_CONFIG_HOME/roulette, nowhere near the
# game's two files; the command line's option decides from the start of its
# run, and the menu after it; a portal that starts after the game is read.
#   reduced_motion.sh path/to/roulette
set -uo pipefail
program=$(realpath "${1:?usage: reduced_motion.sh path/to/roulette}")
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
here=$(dirname "$(realpath "$0")")
launcher=/usr/libexec/at-spi-bus-launcher

source "$here/screen-reader-session.sh"
require_tools dbus-send "$launcher" /usr/bin/python3
in_private_display "$program"
in_private_session "$program"

work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
mkdir "$work/play" "$XDG_CONFIG_HOME"
bus_pid= portal_pid= game_pid=
cleanup() {
    local pid
    exec 3>&-
    for pid in $game_pid $portal_pid $bus_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work/play"

# The accessibility bus first: the game looks it up when it starts.
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
wait_until 20 a11y_bus_up || { echo "FAIL: the accessibility bus did not come up"; exit 1; }

# GNOME's portal, its animations off.
mkfifo "$work/portal.in"
start_portal() {
    /usr/bin/python3 "$here/portal_stub.py" org.gnome.desktop.interface enable-animations false \
        <"$work/portal.in" >"$work/portal.out" &
    portal_pid=$!
    exec 3>"$work/portal.in"
    wait_until 10 grep -q ready "$work/portal.out" || { echo "FAIL: the stand-in portal did not start"; exit 1; }
}
stop_portal() {
    exec 3>&-
    kill "$portal_pid"
    wait "$portal_pid" 2>/dev/null
    portal_pid=
}
start_portal

passed=0 failed=0
# verdict WHAT TEST...: one check, told.
verdict() {
    local what=$1
    shift
    if "$@"; then
        echo "PASS $what"
        passed=$((passed + 1))
    else
        echo "FAIL $what"
        failed=$((failed + 1))
    fi
}
# expect WHAT checked|unchecked [--press]: the item of the running game.
expect() {
    verdict "$1" /usr/bin/python3 "$here/motion_item.py" "$game_pid" "${@:2}"
}
# portal_said WHAT N: the stand-in has done WHAT (answered, changed) N times so far.
portal_said() { (($(grep -c "^$1" "$work/portal.out") >= $2)); }
# Starts the game and waits until the portal has answered its three questions.
start() {
    local answered
    answered=$(grep -c ^answered "$work/portal.out")
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" "$@" >/dev/null 2>&1 &
    game_pid=$!
    verdict "the game asks the portal at start" wait_until 10 portal_said answered $((answered + 3))
}
# Tells the portal a new value and waits until it has sent the change.
desktop() {
    local changed
    changed=$(grep -c ^changed "$work/portal.out")
    echo "org.gnome.desktop.interface enable-animations $1" >&3
    wait_until 10 portal_said changed $((changed + 1)) || { echo "FAIL: the stand-in sent no change"; exit 1; }
}
stop() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=
}
remembered() {
    grep -qx "Reduced=$1" "$XDG_CONFIG_HOME/roulette/roulette.conf" 2>/dev/null
}
nothing_beside_the_game_files() { [[ -z $(ls -A "$work/play") ]]; }

start
expect "on where the desktop asks for it" checked
desktop true
expect "off when the desktop no longer does" unchecked
expect "on when the player checks it" checked --press
verdict "remembered in the desktop's folder for settings" remembered true
verdict "nothing written beside the game's files" nothing_beside_the_game_files
desktop false
desktop true
expect "the player's choice wins over the desktop's changes" checked --steady
stop

start
expect "the player's choice in the next run, over the desktop's" checked --steady
stop

desktop false
start --reduced-motion=off
expect "the option wins from the start of its run, over the desktop's and the player's" unchecked --steady
verdict "the option is not remembered" remembered true
expect "the menu changes it after the option: the player's last word counts" checked --press
stop

# A desktop whose portal starts after the game: it is read when it comes.
stop_portal
rm -f "$XDG_CONFIG_HOME/roulette/roulette.conf"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
game_pid=$!
expect "off while the desktop has no portal" unchecked --steady
start_portal
expect "on once the desktop's portal comes, its animations off" checked
stop

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
