#!/usr/bin/env bash
# Launch to the window being shown, median of N runs under Xvfb, measured from
# outside with xdotool, and peak memory, for the game and for a bare Qt window
# that decodes and shows the same start picture. Prints both and their ratio.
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

report() {
    local name=$1 binary=$2 times=() rss=()
    local i ms kb
    for ((i = 0; i < runs; i++)); do
        # A start that shows no window is reported and left out of the median.
        if read -r ms kb < <(measure_once "$binary") && [[ -n "$ms" ]]; then
            times+=("$ms")
            rss+=("$kb")
        fi
    done
    ((${#times[@]} > 0)) || { echo "$name: no run showed a window" >&2; exit 1; }
    local t m
    t=$(printf '%s\n' "${times[@]}" | median)
    m=$(printf '%s\n' "${rss[@]}" | median)
    echo "$name $t $m"
}

read -r _ game_ms game_kb < <(report game "$game")
read -r _ base_ms base_kb < <(report baseline "$baseline")
printf '%-10s %8s %10s\n' "" "launch ms" "peak KiB"
printf '%-10s %8d %10d\n' game "$game_ms" "$game_kb" baseline "$base_ms" "$base_kb"
awk -v a="$game_ms" -v b="$base_ms" -v c="$game_kb" -v d="$base_kb" \
    'BEGIN { printf "ratio      %8.2f %10.2f\n", a / b, c / d }'
