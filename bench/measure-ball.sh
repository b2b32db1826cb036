#!/usr/bin/env bash
# The ball under a real X server (Xvfb): steps delivered per second and CPU use
# while it runs, for the game and for a bare Qt window that only moves a ball.
#   bench/measure-ball.sh build/app/roulette build/bench/ball_rate build/bench/baseline/ball_baseline
# The game is driven with the mouse and keyboard (xdotool): Start > New, a
# name, Start, the 5 chip, SPIN, then "buff" once the ball runs, which stalls
# the spin so the ball runs on with no draw (buff must not be checked already,
# hence the chip). ball_rate is the same window with
# a once-a-second counter of the steps; the program itself is measured for CPU.
set -euo pipefail
game=$(realpath "${1:?game binary}")
rate=$(realpath "${2:?ball_rate binary}")
baseline=$(realpath "${3:?baseline binary}")
window_s=${MEASURE_SECONDS:-10}

source "$(dirname "$(realpath "$0")")/../tests/e2e/private-desktop.sh"
in_private_display "$@"
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# A click at a client-area point of the game's window (below its menu bar).
click() {
    xdotool mousemove --sync $((X + $1)) $((Y + menu + $2)) click 1
    sleep 0.3
}

open_game() {
    local window
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Roulette$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu=$((HEIGHT - 644))
    xdotool windowfocus --sync "$window" || true
    sleep 0.5
    xdotool mousemove --sync $((X + 20)) $((Y + menu / 2)) click 1 # the "Start" menu
    sleep 0.3
    xdotool key Down Return # its first command, "New"
    sleep 0.3
    click 340 109 # the name box
    xdotool type --delay 20 Bench
    click 340 147 # its start label
}

start_ball() {
    click 8 618   # the 5 chip
    click 644 240 # SPIN
    sleep 1.6     # the first stop test starts the ball
    click 168 637 # buff: no more stop tests, the ball runs on
}

# On a loaded machine a click can come too early (before the ball started) or
# too late (after the spin ended); then the ball stands, and we try again.
start_ball_surely() {
    for _ in 1 2 3 4; do
        start_ball
        if ball_moves; then
            return 0
        fi
        sleep 1
    done
    echo "FAIL: $1: the ball does not move" >&2
    exit 1
}

# The wheel area of the screen, as a checksum: it changes while the ball runs.
wheel_shot() { import -window root -crop 190x180+$((X + 470))+$((Y + menu + 20)) rgb:- | md5sum; }
ball_moves() {
    local a b
    a=$(wheel_shot)
    sleep 0.37
    b=$(wheel_shot)
    [[ "$a" != "$b" ]]
}

# CPU percent of one core over the measuring window.
measure_cpu() {
    local before after
    before=$(cpu_ticks "$1")
    sleep "$window_s"
    after=$(cpu_ticks "$1")
    awk -v t=$((after - before)) -v hz="$hz" -v s="$window_s" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# The game program: CPU only.
"$game" 2>/dev/null &
pid=$!
open_game
sleep 1.5
idle_cpu=$(measure_cpu "$pid")
start_ball_surely game
sleep 1.2 # let the screen grab's stall pass
game_cpu=$(measure_cpu "$pid")
ball_moves || { echo "FAIL: the game's ball stopped during the measurement" >&2; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true

# The same window with the step counter: steps per second (and CPU, as a check).
"$rate" $((window_s + 14)) 2>"$work/rate.log" &
pid=$!
open_game
start_ball_surely ball_rate
sleep 1.2
first=$(($(wc -l <"$work/rate.log") + 1))
rate_cpu=$(measure_cpu "$pid")
last=$(wc -l <"$work/rate.log")
ball_moves || { echo "FAIL: ball_rate's ball stopped during the measurement" >&2; exit 1; }
wait "$pid" 2>/dev/null || true
pid=
[[ -n "${MEASURE_VERBOSE:-}" ]] && cat "$work/rate.log" >&2
# Only the samples taken within the measuring window count.
game_steps=$(sed -n "${first},${last}p" "$work/rate.log" |
    awk '$1 == "sample:" { s += $2; ms += $5 } END { if (ms > 0) printf "%.2f", 1000 * s / ms }')

# The bare Qt ball.
"$baseline" $((window_s + 4)) 2>"$work/base.log" &
pid=$!
sleep 2
base_cpu=$(measure_cpu "$pid")
wait "$pid" 2>/dev/null || true
pid=
base_steps=$(sed -n 's/^ball steps per second: \([0-9.]*\).*/\1/p' "$work/base.log")

printf '%-22s %12s %10s\n' "" "steps/s" "CPU %"
printf '%-22s %12s %10s\n' "game idle, no spin" "-" "$idle_cpu"
printf '%-22s %12s %10s\n' "game (roulette)" "-" "$game_cpu"
printf '%-22s %12s %10s\n' "game (ball_rate)" "${game_steps:-?}" "$rate_cpu"
printf '%-22s %12s %10s\n' "bare Qt baseline" "${base_steps:-?}" "$base_cpu"
awk -v gs="${game_steps:-0}" -v bs="${base_steps:-1}" -v gc="$game_cpu" -v bc="$base_cpu" \
    'BEGIN { printf "%-22s %12.4f %10.2f\n", "ratio game/baseline", gs / bs, (bc > 0 ? gc / bc : 0) }'
