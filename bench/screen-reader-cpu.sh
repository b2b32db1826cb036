#!/usr/bin/env bash
# What a listening screen reader costs the game in the random-number mode
# (a draw every 400 ms, which fills the history and moves the result marker):
# in one run, in a real X server with the accessibility bus, the game's CPU
# over the given seconds of that mode with no client, then with Orca started
# before it, as on a blind player's desktop (without its debug log, which
# would make it ask the game more); each with the statistics hidden (the
# window narrow, the pies out of view) and shown (the pies in view, rebuilt
# every second). Each program given is measured so, one after the other (an
# older build beside this one, say); the ratios are Orca's against none.
#   bench/screen-reader-cpu.sh [seconds] path/to/roulette [path/to/other/roulette...]
set -euo pipefail
seconds=60
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
(($# > 0)) || { echo "usage: screen-reader-cpu.sh [seconds] path/to/roulette..." >&2; exit 2; }
programs=()
for program in "$@"; do
    programs+=("$(realpath "$program")")
done
here=$(dirname "$(realpath "$0")")
source "$here/../tests/e2e/screen-reader-session.sh"
require_session_tools

in_private_display "$seconds" "${programs[@]}"
in_private_session "$seconds" "${programs[@]}"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

work=$(mktemp -d)
game=
trap '[[ -n "$game" ]] && kill "$game" 2>/dev/null; end_session; rm -rf "$work"' EXIT
cd "$work"

hold_alt() { xdotool keydown alt sleep 0.2 keyup alt sleep 0.4; }
keys() { xdotool key --delay 250 "$@"; }

# CPU seconds the process has used, user and system.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# A pixel of the 50 chip (72,609 in the client area below the menu bar of
# height $2), hidden on the start screen and shown on the game screen.
chip_pixel() {
    import -window "$1" -crop "1x1+80+$(($2 + 618))" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' |
        head -n 1 || true
}
chip_pixel_is_not() { [[ "$(chip_pixel "$1" "$2")" != "$3" ]]; }

# Starts the program, a new player by the menu and the Start label (clicked:
# older builds take no Return), Statistics > Show if the statistics are to be
# shown, then Statistics > Random Numbers > Create by the menu's keys; prints
# the game's CPU share over the seconds measured.
measure() {
    local program=$1 statistics=$2 window menu_bar before after start_screen HEIGHT WIDTH X Y SCREEN WINDOW
    rm -f index.txt money.txt
    QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    game=$!
    window=$(timeout 15 xdotool search --sync --onlyvisible --pid "$game" --name "^Roulette$" | head -n 1)
    xdotool windowactivate --sync "$window"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu_bar=$((HEIGHT - 644))
    hold_alt
    keys Down Return
    sleep 0.5
    xdotool type --delay 50 Ada
    start_screen=$(chip_pixel "$window" "$menu_bar")
    xdotool mousemove --window "$window" 340 $((menu_bar + 147)) click 1 # lblNew 312,136,57,22
    wait_until 5 chip_pixel_is_not "$window" "$menu_bar" "$start_screen" || { echo "no player started" >&2; return 1; }
    sleep 0.5
    if [[ $statistics == shown ]]; then
        hold_alt
        keys Right Down Return # Statistics > Show
        sleep 0.5
    fi
    hold_alt
    keys Right Down Down Down Right Return # Statistics > Random Numbers > Create
    sleep 3
    before=$(cpu_ticks "$game")
    sleep "$seconds"
    after=$(cpu_ticks "$game")
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

views=(hidden shown)
start_desktop
declare -A alone listened
for program in "${programs[@]}"; do
    for view in "${views[@]}"; do
        alone[$program $view]=$(measure "$program" "$view")
    done
done
start_orca plain
sleep 2
for program in "${programs[@]}"; do
    for view in "${views[@]}"; do
        listened[$program $view]=$(measure "$program" "$view")
    done
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (a > 0 ? b / a : 0) }'; }
printf '%-50s %-11s %12s %12s %7s\n' "random-number mode, $seconds s" statistics "no client %" "Orca %" ratio
for program in "${programs[@]}"; do
    for view in "${views[@]}"; do
        key="$program $view"
        printf '%-50s %-11s %12s %12s %7s\n' "$program" "$view" "${alone[$key]}" "${listened[$key]}" \
            "$(ratio "${alone[$key]}" "${listened[$key]}")"
    done
done
