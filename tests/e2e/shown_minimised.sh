#!/usr/bin/env bash
# The game's window as a desktop shows it minimised at start (a rule of the
# window manager's, a session restored): it is not painted until the player
# restores it, yet its icon must be in the task bar and the desktop's motion
# setting must be asked at once. Here openbox starts it minimised, and a
# stand-in for the settings portal (portal_stub.py) counts the game's
# questions; in a private X server and D-Bus session.
#   shown_minimised.sh path/to/roulette
set -uo pipefail
program=$(realpath "${1:?usage: shown_minimised.sh path/to/roulette}")
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
here=$(dirname "$(realpath "$0")")
source "$here/private-desktop.sh"
require_tools openbox xdotool xprop /usr/bin/python3
in_private_display "$program"
in_private_session "$program"

work=$(mktemp -d)
wm_pid= portal_pid= game_pid=
cleanup() {
    local pid
    exec 3>&-
    for pid in $game_pid $portal_pid $wm_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/play"
cd "$work/play"
export XDG_CONFIG_HOME=$work/config

cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application title="Roulette" type="normal"><iconic>yes</iconic></application>
  </applications>
</openbox_config>
XML
openbox --config-file "$work/rc.xml" >/dev/null 2>&1 &
wm_pid=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 wm_up || { echo "FAIL: the window manager did not come up"; exit 1; }

# The stand-in ends when its input does: it is held open.
mkfifo "$work/portal.in"
/usr/bin/python3 "$here/portal_stub.py" org.gnome.desktop.interface enable-animations false \
    <"$work/portal.in" >"$work/portal.out" &
portal_pid=$!
exec 3>"$work/portal.in"
wait_until 10 grep -q ready "$work/portal.out" || { echo "FAIL: the stand-in portal did not start"; exit 1; }

QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
game_pid=$!

# The game's top-level window once the window manager has it (WM_STATE).
window=
managed() {
    local id
    for id in $(xdotool search --pid "$game_pid" --name '^Roulette$' 2>/dev/null); do
        xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && window=$id && return 0
    done
    return 1
}
iconic() { xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; }
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (128 x 128)'; }
asked() { (($(grep -c '^answered' "$work/portal.out") >= 3)); }

passed=0 failed=0
verdict() {
    if "${@:2}"; then
        echo "PASS $1"
        passed=$((passed + 1))
    else
        echo "FAIL $1"
        failed=$((failed + 1))
    fi
}
wait_until 15 managed || { echo "FAIL: the game's window did not come"; exit 1; }
verdict "the window is shown minimised" iconic
verdict "a minimised window has its icon for the task bar" wait_until 10 has_icon
verdict "the desktop's motion setting is asked for a minimised window" wait_until 10 asked
verdict "the window is still minimised" iconic

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
