#!/usr/bin/env bash
# Launch to the window mapped and to its first frame drawn, median of N runs
# under Xvfb, timed by the X server's reports, and peak memory, for the game and for a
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

# Prints "map-ms frame-ms peak-kilobytes" for one start of a program:
# launch_timer (beside the baseline) times it to the window's map and to its
# first frame drawn, as the X server reports them, and reads the peak half a
# second later.
timer=$(dirname "$baseline")/launch_timer
measure_once() {
    "$timer" "$1"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Starts the two programs in turn, so that a machine that slows or speeds up
# meanwhile weighs on both alike, and prints for each its medians. A start
# that draws no window is reported and left out.
declare -A map frame peak
for ((i = 0; i < runs; i++)); do
    for who in game baseline; do
        program=$game
        [[ $who == baseline ]] && program=$baseline
        if read -r ms drawn kb < <(measure_once "$program") && [[ -n "${kb:-}" ]]; then
            map[$who]+="$ms "
            frame[$who]+="$drawn "
            peak[$who]+="$kb "
        fi
    done
done
for who in game baseline; do
    [[ -n "${map[$who]:-}" ]] || { echo "$who: no run drew a window" >&2; exit 1; }
done
middle() { printf '%s\n' $1 | median; }
printf '%-10s %8s %10s %10s\n' "" "map ms" "frame ms" "peak KiB"
for who in game baseline; do
    printf '%-10s %8.1f %10.1f %10d\n' "$who" "$(middle "${map[$who]}")" "$(middle "${frame[$who]}")" \
        "$(middle "${peak[$who]}")"
done
awk -v a="$(middle "${map[game]}")" -v b="$(middle "${map[baseline]}")" \
    -v c="$(middle "${frame[game]}")" -v d="$(middle "${frame[baseline]}")" \
    -v e="$(middle "${peak[game]}")" -v f="$(middle "${peak[baseline]}")" \
    'BEGIN { printf "ratio      %8.2f %10.2f %10.2f\n", a / b, c / d, e / f }'
