#!/usr/bin/env bash
# Runs the real program in a real X server (Xvfb) in the random-number mode
# (Start > New, then Statistics > Random Numbers > Create: a draw every 400 ms)
# and prints its resident memory at the start and at the given minutes.
#   bench/random-mode-memory.sh build/app/roulette [minutes...]   (default: 1 5 10)
# Leaves a picture of the window at the end in random-mode-end.png.
# The player's files are written in a temporary folder.
set -euo pipefail
program=$(realpath "${1:?usage: random-mode-memory.sh path/to/roulette [minutes...]}")
shift
marks=("$@")
[[ ${#marks[@]} -gt 0 ]] || marks=(1 5 10)
out=$PWD

if [[ -z "${MEASURE_IN_X:-}" ]]; then
    export MEASURE_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "${marks[@]}"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
main=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Roulette$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
bar_y=$((Y + (HEIGHT - 644) / 2))

# The newest window of the program other than those given: a menu popup.
popup_besides() {
    local id known
    for ((tries = 0; tries < 50; tries++)); do
        for id in $(xdotool search --onlyvisible --pid "$pid" --name '^Roulette$' 2>/dev/null || true); do
            known=0
            for k in "$@"; do [[ "$id" == "$k" ]] && known=1; done
            ((known)) || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    echo "no menu opened" >&2
    return 1
}
# Clicks row (0-based) of rows in a popup.
click_row() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT * (2 * $2 + 1) / (2 * $3))) click 1
}

# Title centres in the menu bar: "Start" 20, "Statistics" 80 (from a screenshot).
xdotool mousemove --sync $((X + 20)) "$bar_y" click 1
click_row "$(popup_besides "$main")" 0 4 # New
sleep 0.5
# The new player's start label lblNew (client 312,136,57,22): the game screen,
# where the history columns fill and repaint as the draws come.
xdotool mousemove --sync $((X + 340)) $((Y + HEIGHT - 644 + 147)) click 1
sleep 0.5
xdotool mousemove --sync $((X + 80)) "$bar_y" click 1
menu=$(popup_besides "$main")
click_row "$menu" 2 3 # Random Numbers >
click_row "$(popup_besides "$main" "$menu")" 0 2 # Create

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
started=$SECONDS
printf "%8s %10s %8s\n" minute "RSS KiB" "~draws"
printf '%8s %10s %8s\n' 0 "$(rss)" 0
for minute in "${marks[@]}"; do
    sleep $((started + minute * 60 - SECONDS))
    kill -0 "$pid" || { echo "the program ended" >&2; exit 1; }
    printf '%8s %10s %8s\n' "$minute" "$(rss)" "$((minute * 60 * 1000 / 400))"
done
import -window "$main" "$out/random-mode-end.png"
