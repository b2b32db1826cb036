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

source "$(dirname "$(realpath "$0")")/../tests/e2e/private-desktop.sh"
in_private_display "$program" "${marks[@]}"

source "$(dirname "$(realpath "$0")")/../tests/e2e/game-window.sh"

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
find_window || { echo "no window titled Roulette appeared" >&2; exit 1; }
choose 20 0 5 # Start > New
sleep 0.5
# The new player's start label lblNew (client 312,136,57,22): the game screen,
# where the history columns fill and repaint as the draws come.
click_client 340 147
sleep 0.5
choose 80 2 3 0 2 # Statistics > Random Numbers > Create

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
