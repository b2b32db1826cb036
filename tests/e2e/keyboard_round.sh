#!/usr/bin/env bash
# A whole round with the keyboard alone, in a real X server (Xvfb), as a
# sighted player without a mouse plays it: Start > New through the menu, a
# name and Return; the 10 € chip by its key, the arrows to red and Space, to
# 17 and Space, SPIN by its key; after the draw, Start > Save, and money.txt
# must hold the bank that follows from the number the result marker shows.
#   keyboard_round.sh path/to/roulette [folder for failure screenshots]
set -euo pipefail
program=$(realpath "${1:?usage: keyboard_round.sh path/to/roulette [shots folder]}")
shots=$(realpath -m "${2:-e2e-shots}")
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

source "$(dirname "$(realpath "$0")")/private-desktop.sh"
require_tools xdotool import convert
in_private_display "$program" "$shots"
source "$e2e_dir/game-window.sh"

work=$(mktemp -d)
pid=
step_name="start-up"
trap 'rc=$?; [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"; exit $rc' EXIT
cd "$work"
started=$SECONDS

step() {
    step_name=$1
    echo "-- $1"
}
fail() {
    mkdir -p "$shots"
    import -window root "$shots/keyboard-round.png" 2>/dev/null || true
    echo "FAIL at step '$step_name': $*"
    echo "screenshot: $shots/keyboard-round.png"
    exit 1
}

# The keys of the round, each as the player presses it: the arrows from the
# field the table's keyboard focus starts on to red, then from red to 17.
to_red=(Down Down Left Left Left)
to_17=(Up Up Left Up)

# A checksum of what the screen shows in a rectangle (x y width height), of
# the screen or of the client area (where y may be negative, in the menu bar).
screen_shows() {
    import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum
}
shows() { screen_shows $((origin_x + $1)) $((origin_y + $2)) "$3" "$4"; }
# differs BEFORE COMMAND...: whether the command prints other than before.
differs() { [[ "$("${@:2}")" != "$1" ]]; }

# A key to the game's window; the test goes on once the client area shows
# something else (the table's focus moved, say).
press() {
    local before
    before=$(shows 0 0 725 644)
    xdotool key --window "$main" "$1"
    wait_until 10 differs "$before" shows 0 0 725 644 || fail "$1 changed nothing on the screen"
}
press_each() {
    local key
    for key in "$@"; do
        press "$key"
    done
}
# The menu bar takes the keyboard on a tap of Alt, held a moment as a hand
# holds it, which shows nothing; Down then opens the first menu, which shows.
open_first_menu() {
    xdotool keydown --window "$main" alt sleep 0.2 keyup --window "$main" alt
    xdotool key --window "$main" Down
    wait_until 10 other_window >/dev/null || fail "Alt and Down opened no menu"
    menu=$(other_window)
}
# Down in the open menu, once the highlight shows on the next item.
menu_down() {
    local X Y WIDTH HEIGHT WINDOW SCREEN before
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    before=$(screen_shows "$X" "$Y" "$WIDTH" "$HEIGHT")
    xdotool key --window "$main" Down
    wait_until 10 differs "$before" screen_shows "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "Down moved nothing in the menu"
}

pixel() {
    import -window root -crop "1x1+$((origin_x + $1))+$((origin_y + $2))" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1 || true
}
pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }
pixel_is_not() { [[ "$(pixel "$1" "$2")" != "$3" ]]; }
file_holds() { [[ -f "$1" && "$(tr -d '\r\n' <"$1")" == "$2" ]]; }
no_other_window() { ! other_window >/dev/null; }

chip50=(80 618) # bet50 72,609,17,18: hidden while a chip is chosen, shown after the draw
navy='#000080'  # the result marker's fill
# The hot-spot corners of 17 and of the red numbers: the result marker
# (25 x 25) lies at the drawn number's corner.
declare -A corner=([1]="400 200" [3]="480 257" [5]="409 248" [7]="337 240" [9]="425 296" [12]="401 312"
    [14]="321 296" [16]="256 288" [17]="297 320" [18]="337 352" [19]="225 304" [21]="305 369"
    [23]="233 352" [25]="161 344" [27]="241 409" [30]="209 424" [32]="137 416" [34]="57 400" [36]="145 472")

step "start"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
find_window || fail "no window titled Roulette appeared"
xdotool windowfocus --sync "$main"

step "Start > New by the menu's keys, a name, Return"
open_first_menu
name_box=(272 96 137 26)
before=$(shows "${name_box[@]}")
xdotool key --window "$main" Return
wait_until 10 no_other_window || fail "Return left the menu open"
wait_until 10 differs "$before" shows "${name_box[@]}" || fail "New showed no name box"
xdotool type --window "$main" --delay 40 "Ada"
chips_before=$(pixel "${chip50[@]}")
xdotool key --window "$main" Return
wait_until 10 pixel_is_not "${chip50[@]}" "$chips_before" || fail "Return in the name box started no player"

step "the 10 € chip by its key"
chips_shown=$(pixel "${chip50[@]}")
xdotool key --window "$main" ctrl+2
wait_until 5 pixel_is_not "${chip50[@]}" "$chips_shown" || fail "Ctrl+2 chose no chip"

step "the table has the keyboard: to red and Space, to 17 and Space"
# Space bets: the bank shows the charge, and the field its marker (yellow),
# unless the result marker of a number drawn at the start lies over it.
bet_shows_at() {
    local yellow='#FFFF00' before
    before=$(shows 505 610 120 31)
    xdotool key --window "$main" space
    wait_until 5 differs "$before" shows 505 610 120 31 || fail "Space charged no bet"
    pixel_is "$1" "$2" "$navy" || wait_until 5 pixel_is "$1" "$2" "$yellow" || fail "no bet marker at $1,$2"
}
press_each "${to_red[@]}"
bet_shows_at 385 457 # red + 7
press_each "${to_17[@]}"
bet_shows_at 307 330 # 17's corner + 10

step "SPIN by its key, and the draw"
xdotool key --window "$main" ctrl+Return
wait_until 30 pixel_is "${chip50[@]}" "$chips_shown" || fail "no draw within 30 s of Ctrl+Return"
import -window root "$work/drawn.png"
on_marker() {
    local x y
    read -r x y <<<"${corner[$1]}"
    convert "$work/drawn.png" -crop "1x1+$((origin_x + x + 12))+$((origin_y + y + 12))" -depth 8 txt:- |
        grep -q "$navy"
}
# 10 on red and 10 on 17 from 1000: red pays 2 x 10, 17 pays 36 x 10.
expected=980
for number in "${!corner[@]}"; do
    if on_marker "$number"; then
        ((number == 17)) && expected=$((980 + 360)) || expected=$((980 + 20))
        echo "drawn: $number"
    fi
done

step "Start > Save by the menu's keys"
open_first_menu
menu_down
menu_down
xdotool key --window "$main" Return
wait_until 10 other_window >/dev/null || fail "no message box appeared"
xdotool windowfocus --sync "$(other_window)" key Return
wait_until 5 no_other_window || fail "the message box did not close on Return"
bank=$(tr -d '\r\n' <money.txt 2>/dev/null || true)
[[ "$bank" == "$expected" ]] || fail "money.txt holds \"$bank\", not $expected"
file_holds index.txt Ada || fail "index.txt does not hold the name typed"

echo "keyboard round in $((SECONDS - started)) s, bank $bank"
echo "1 passed, 0 failed"
