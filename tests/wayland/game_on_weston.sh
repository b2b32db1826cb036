#!/usr/bin/env bash
# Starts the real game on Wayland, under weston's headless backend with its
# pixman renderer (no GPU) at the given scale, and looks at it through the
# compositor's screenshots: the window comes up at its size, the start
# screen shows the start picture and, after a new player's game is started
# with the mouse and the keyboard, the game screen shows the table, each
# from the first pictures at scale 1 and from the pictures at twice the size
# at scale 2 (screenshot_check says how it tells them apart).
#   game_on_weston.sh path/to/roulette SCALE path/to/weston_input_pipe.so \
#       path/to/screenshot_check [folder for the screenshots]
set -uo pipefail
program=$(realpath "${1:?usage: game_on_weston.sh roulette scale input-module screenshot-check [shots]}")
scale=${2:?scale}
module=$(realpath "${3:?input module}")
check=$(realpath "${4:?screenshot check}")
shots=${5:-}
# The English game whatever the machine's language; Qt takes the language
# from LANGUAGE even under LANG=C.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

work=$(mktemp -d)
weston_pid= game_pid=
trap '[[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null; [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null; wait; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
mkdir "$work/game" "$work/shots"
export XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY WAYLAND_SOCKET
socket=roulette-test
input=$XDG_RUNTIME_DIR/input

# A plain green desktop without the panel, so that the window is all there
# is in a screenshot but for the pointer, which is parked in a corner.
cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xff00ff00
panel-position=none
INI
ROULETTE_WESTON_INPUT=$input weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman \
    --socket="$socket" --width=1400 --height=1000 --scale="$scale" --debug --idle-time=0 \
    --modules="$module" >"$work/weston.log" 2>&1 &
weston_pid=$!

fail() {
    echo "FAIL: $*"
    echo "--- weston"
    tail -n 20 "$work/weston.log"
    echo "--- game"
    tail -n 20 "$work/game.log" 2>/dev/null
    exit 1
}

deadline=$((SECONDS + 10))
until [[ -S $XDG_RUNTIME_DIR/$socket && -p $input ]]; do
    ((SECONDS < deadline)) || fail "weston did not start"
    sleep 0.1
done
export WAYLAND_DISPLAY=$socket
(cd "$work/game" && QT_QPA_PLATFORM=wayland exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!

# Sends the compositor's seat one line of input (see weston_input_pipe.cpp).
send() { echo "$*" >"$input"; }

# Takes a screenshot into $work/shots/NAME.png.
shoot() {
    rm -f "$work"/shots/wayland-screenshot-*.png
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
    mv "$work"/shots/wayland-screenshot-*.png "$work/shots/$1.png" 2>/dev/null
}

# Looks until the screen passes screenshot_check for WHAT (start or table),
# at most SECONDS; keeps the last look's report in $report.
look() {
    local what=$1 seconds=$2 deadline=$((SECONDS + $2))
    while :; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
        if shoot "scale$scale-$what"; then
            report=$("$check" "$work/shots/scale$scale-$what.png" "$scale" "$what" 2>&1) && return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.5
    done
}

keep_shots() {
    [[ -z $shots ]] && return
    mkdir -p "$shots" && cp "$work"/shots/scale*.png "$shots"/ 2>/dev/null
}

passed=0 failed=0
# verdict WHAT: reports the last look at WHAT.
verdict() {
    echo "$report" | grep -v '^client '
    if grep -q '^FAIL' <<<"$report" || ! grep -q '^PASS' <<<"$report"; then
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

send move 1399 999
look start 15
verdict start
read -r _ x y < <(grep '^client ' <<<"$report") || { keep_shots; fail "no window found"; }

# Start > New (the menu opened with the mouse, its first item chosen with the
# keyboard), a name typed, and the start label clicked: the game screen. On
# a busy machine the menu may open after the keys came; then the click on
# the label closes it, and the player tries again.
for attempt in 1 2 3; do
    send click $((x + 20)) $((y - 8))
    sleep $((attempt))
    send key 108 # Down
    send key 28  # Enter
    sleep 0.7
    for key in 30 49 49; do send key "$key"; done # "ann"
    send click $((x + 340)) $((y + 147))
    send move 1399 999
    sleep 1
    look table 5 && break
done
verdict table
keep_shots
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
