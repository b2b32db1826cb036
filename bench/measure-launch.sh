#!/usr/bin/env bash
# Launch to the window being shown, median of N runs under Xvfb, measured from
# outside with xdotool, and peak memory, for the game and for a bare Qt main
# window with the game's menu bar that decodes and shows the same start
# picture, started in turn. Prints both and their ratio.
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

# Prints "milliseconds-to-window peak-kilobytes" for one start of a program;
# the peak is read from /proc half a second after the window showed.
measure_once() {
    local start end pid peak
    start=$(date +%s%N)
    "$1" 2>/dev/null </dev/null &
    pid=$!
    # Wait at most ten seconds, and only while the program runs.
    until xdotool search --onlyvisible --name '^Roulette$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || (($(date +%s%N) - start > 10000000000)); then
            echo "no window from $1" >&2
            kill "$pid" 2>/dev/null
            return 1
        fi
        # Polling faster than this starves the X server the program is
        # talking to, and the measure would slow what it measures.
        sleep 0.02
    done
    end=$(date +%s%N)
    sleep 0.5
    peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Starts the two programs in turn, so that a machine that slows or speeds up
# meanwhile weighs on both alike, and prints for each its median launch and
# peak. A start that shows no window is reported and left out of the median.
game_times=() game_rss=() base_times=() base_rss=()
for ((i = 0; i < runs; i++)); do
    if read -r ms kb < <(measure_once "$game") && [[ -n "$ms" ]]; then
        game_times+=("$ms")
        game_rss+=("$kb")
    fi
    if read -r ms kb < <(measure_once "$baseline") && [[ -n "$ms" ]]; then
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
printf '%-10s %8d %10d\n' game "$game_ms" "$game_kb" baseline "$base_ms" "$base_kb"
awk -v a="$game_ms" -v b="$base_ms" -v c="$game_kb" -v d="$base_kb" \
    'BEGIN { printf "ratio      %8.2f %10.2f\n", a / b, c / d }'
