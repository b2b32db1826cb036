#!/usr/bin/env bash
# Launch to the window being mapped, median of N runs under Xvfb, timed by
# the X server's report of the map, and peak memory, for the game and for a
# bare Qt main window with the game's menu bar that decodes and shows the same
# start picture, started in turn. Prints both and their ratio.
#   bench/measure-launch.sh build/app/roulette build/bench/launch_baseline [runs]
set -euo pipefail
game=$(realpath "${1:?game binary}")
baseline=$(realpath "${2:?baseline binary}")
runs=${3:-5}

source "$(dirname "$(realpath "$0")")/../tests/e2e/private-desktop.sh"
in_private_display "$game" "$baseline" "$runs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Prints "milliseconds-to-window peak-kilobytes" for one start of a program:
# launch_timer (beside the baseline) times it to the window's map as the X
# server reports it, and reads the peak half a second later.
timer=$(dirname "$baseline")/launch_timer
measure_once() {
    "$timer" "$1"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Starts the two programs in turn, so that a machine that slows or speeds up
# meanwhile weighs on both alike, and prints for each its median launch and
# peak. A start that shows no window is reported and left out of the median.
game_times=() game_rss=() base_times=() base_rss=()
for ((i = 0; i < runs; i++)); do
    if read -r ms kb < <(measure_once "$game") && [[ -n "${ms:-}" ]]; then
        game_times+=("$ms")
        game_rss+=("$kb")
    fi
    if read -r ms kb < <(measure_once "$baseline") && [[ -n "${ms:-}" ]]; then
        base_times+=("$ms")
        base_rss+=("$kb")
    fi
done
((${#game_times[@]} > 0)) || { echo "game: no run showed a window" >&2; exit 1; }
((${#base_times[@]} > 0)) || { echo "baseline: no run showed a window" >&2; exit 1; }
game_ms=$(printf '%s\n' "${game_times[@]}" | median)
game_kb=$(printf '%s\n' "${game_rss[@]}" | median)
base_ms=$(printf '%s\n' "${base_times[@]}" | median)
base_kb=$(printf '%s\n' "${base_rss[@]}" | median)
printf '%-10s %8s %10s\n' "" "launch ms" "peak KiB"
printf '%-10s %8.1f %10d\n' game "$game_ms" "$game_kb" baseline "$base_ms" "$base_kb"
awk -v a="$game_ms" -v b="$base_ms" -v c="$game_kb" -v d="$base_kb" \
    'BEGIN { printf "ratio      %8.2f %10.2f\n", a / b, c / d }'
