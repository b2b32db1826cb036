#!/usr/bin/env bash
# A whole game with a real mouse, in a real X server (Xvfb, no window manager):
# a new player bets two chips on 12 and one on each of red and black, spins, starts the random numbers (whose
# draws go on while the "Saved" box stands open), saves and closes; a second run
# loads the saved player and gets the same bank back; a third run loads a
# damaged bank file and shows the error box while the game stays alive; a
# fourth bets, spins and closes at once, and the round is settled and saved.
#   whole_game.sh path/to/roulette [folder for failure screenshots]
set -euo pipefail
program=$(realpath "${1:?usage: whole_game.sh path/to/roulette [shots folder]}")
shots=$(realpath -m "${2:-e2e-shots}")
# The English texts, whatever the machine's language; Qt takes the language
# from LANGUAGE even under LANG=C.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

source "$(dirname "$(realpath "$0")")/private-desktop.sh"
require_tools xdotool import convert tesseract
in_private_display "$program" "$shots"
source "$e2e_dir/game-window.sh"

work=$(mktemp -d)
pid=
failed=
trap 'rc=$?; ((rc == 0)) || [[ -n "$failed" ]] || fail_report "stopped with status $rc"
      [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"; exit $rc' EXIT
cd "$work"
export QT_QPA_PLATFORM=xcb
started=$(date +%s)
step_name="start-up"

# ---- Reporting -------------------------------------------------------------

step() {
    step_name=$1
    echo "-- $step_name"
}

# Reports the step that failed, with a picture of the screen at that moment.
fail_report() {
    local picture
    failed=1
    mkdir -p "$shots"
    picture="$shots/$(printf '%s' "$step_name" | tr -c 'a-zA-Z0-9' '-' | tr -s '-').png"
    import -window root "$picture" 2>/dev/null || picture="(none)"
    echo "FAIL at step '$step_name': $*"
    echo "screenshot: $picture"
}
fail() {
    fail_report "$@"
    exit 1
}

# ---- The program and its window ---------------------------------------------

# Starts the game in the working folder and finds its window and client area.
launch() {
    "$program" &
    pid=$!
    find_window || fail "no window titled Roulette appeared"
    ((menu_bar > 10 && menu_bar < 40)) || fail "unexpected window height $((menu_bar + 644))"
}

alive() { kill -0 "$pid" 2>/dev/null; }
ended() { ! alive; }

no_other_window() { ! other_window >/dev/null; }

# One pixel of the screen at a client point, as a hex colour.
pixel() {
    import -window root -crop "1x1+$((origin_x + $1))+$((origin_y + $2))" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1 || true
}
pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }
pixel_is_not() { [[ "$(pixel "$1" "$2")" != "$3" ]]; }

# A fingerprint of the three history columns (client 16,8 to 88,240) as shown.
history_picture() {
    import -window root -crop "73x233+$((origin_x + 16))+$((origin_y + 8))" -depth 8 rgb:- 2>/dev/null |
        md5sum
}
history_is_not() { [[ "$(history_picture)" != "$1" ]]; }

start_menu() {
    local rows=5
    case $1 in
    New) choose 20 0 $rows ;;
    Load) choose 20 1 $rows ;;
    Save) choose 20 2 $rows ;;
    Close) choose 20 4 $rows ;;
    esac || fail "Start > $1 could not be chosen"
}

# Waits for a message box, reads its text from a picture of it (the box
# offers its text to nothing else outside the program) and closes it with
# Return. Sets message to the lines read.
read_message_box() {
    local box
    wait_until 10 other_window >/dev/null || fail "no message box appeared"
    box=$(other_window)
    sleep 0.5
    import -window "$box" "$work/box.png"
    message=$(convert "$work/box.png" -colorspace Gray -resize 300% png:- |
        tesseract stdin stdout --psm 6 2>/dev/null | sed 's/^ *//; s/ *$//; /^$/d') || message=
    xdotool windowfocus --sync "$box" key Return
    wait_until 5 no_other_window || fail "the message box did not close on Return"
}

# The expected text must be a whole line of the box, or end one after the
# error icon (which the reading turns into a stray mark or two).
expect_message() {
    local line
    read_message_box
    while IFS= read -r line; do
        [[ "$line" == "$1" || "$line" == *" $1" ]] && return 0
    done <<<"$message"
    fail "expected the message \"$1\", read \"${message//$'\n'/ | }\""
}

file_holds() { [[ -f "$1" && "$(tr -d '\r\n' <"$1")" == "$2" ]]; }

# ---- Client-area positions of the controls used ------------------------------

name_box=(340 109)  # PlayerName 272,96,137,26
new_start=(340 147) # lblNew 312,136,57,22
chip10=(8 637)      # bet10 0,628,17,18
chip50=(80 618)     # bet50 72,609,17,18: hidden while a chip is chosen
red_field=(400 460)   # red 368,440,65,41
red_mark=(385 457)    # the centre of its 20 x 20 marker at red + 7
black_field=(470 420) # black 432,400,57,41
black_mark=(449 417)  # the centre of its marker at black + 7
number12=(428 330)    # num12 401,312,32,28, right of its marker
mark12=(410 321)      # the centre of its marker at num12
drawn12=(413 324)     # the centre of the result marker on 12
drawn_zero=(492 236)  # the centre of the result marker on the zero (Image3 480,224)
navy='#000080'        # the result marker's fill
spin=(644 240)      # SpinIt 608,224,73,33
offered=(340 36)    # Name1 272,24,137,25
load_start=(300 67) # lblStart 272,56,57,22

# Start > Load, then the offered name and its Start, by the mouse.
load_saved_player() {
    local before
    before=$(pixel "${offered[@]}")
    start_menu Load
    wait_until 5 pixel_is_not "${offered[@]}" "$before" || fail "the saved name was not offered"
    click_client "${offered[@]}"
    sleep 0.3
    click_client "${load_start[@]}"
}

# ---- Run 1: a new player plays one round, saves and closes --------------------

step "run 1: start"
launch

step "run 1: Start > New"
before=$(pixel "${name_box[@]}")
start_menu New
wait_until 5 pixel_is_not "${name_box[@]}" "$before" || fail "the name box did not appear"

step "run 1: type the name (the name box has the focus, its prompt selected)"
xdotool type --delay 30 "Ada"
start_screen=$(pixel "${chip50[@]}")
click_client "${new_start[@]}"
wait_until 5 pixel_is_not "${chip50[@]}" "$start_screen" || fail "the start did not open the game screen"
# The name is saved with the bank, not before.
[[ ! -e index.txt ]] || fail "the start wrote index.txt"

step "run 1: choose the 10 chip"
sleep 0.5
chips_shown=$(pixel "${chip50[@]}")
click_client "${chip10[@]}"
wait_until 5 pixel_is_not "${chip50[@]}" "$chips_shown" || fail "choosing the 10 chip did not hide the others"

step "run 1: bet two chips on 12, one on red and one on black"
bare=$(pixel "${mark12[@]}")
click_client "${number12[@]}"
# The result marker lies above the bet markers: where the last draw before the
# game was a 12, it hides the bet's marker (the bank below still tells the bet).
if [[ "$bare" == "$navy" ]]; then
    echo "the last draw before the game was 12: its marker covers the bet's"
    sleep 0.3
else
    wait_until 5 pixel_is_not "${mark12[@]}" "$bare" || fail "no marker on 12"
fi
sleep 0.6 # slower than a double-click, which is one click
click_client "${number12[@]}"
bare=$(pixel "${red_mark[@]}")
click_client "${red_field[@]}"
wait_until 5 pixel_is_not "${red_mark[@]}" "$bare" || fail "no marker on red"
bare=$(pixel "${black_mark[@]}")
click_client "${black_field[@]}"
wait_until 5 pixel_is_not "${black_mark[@]}" "$bare" || fail "no marker on black"

step "run 1: SPIN and wait for the draw"
sleep 0.3
click_client "${spin[@]}"
# The settlement shows the chips again; a spin lasts at most about 13 s.
wait_until 30 pixel_is "${chip50[@]}" "$chips_shown" || fail "no draw within 30 s of SPIN"
# The result marker shows what was drawn, before the random numbers move it.
drawn=other
pixel_is "${drawn12[@]}" "$navy" && drawn=12
pixel_is "${drawn_zero[@]}" "$navy" && drawn=zero
echo "drawn: $drawn"

step "run 1: Statistics > Random Numbers > Create"
history=$(history_picture)
choose 80 2 3 0 2 || fail "Statistics > Random Numbers > Create could not be chosen"
wait_until 5 history_is_not "$history" || fail "the random numbers added no row to the history"

step "run 1: Start > Save, the draws going on under the box"
start_menu Save
wait_until 10 other_window >/dev/null || fail "no message box appeared"
history=$(history_picture)
wait_until 5 history_is_not "$history" || fail "the history stood still while the Saved box was open"
other_window >/dev/null || fail "the Saved box closed by itself"
expect_message "Saved"
wait_until 5 test -s money.txt || fail "Save wrote no money.txt"
file_holds index.txt Ada || fail "Save did not write the name typed to index.txt"
bank=$(tr -d '\r\n' <money.txt)
echo "bank after the round: $bank"
# 40 staked from 1000. Each field is paid its own stake: the 12 (a red number)
# gives back 36 x 20 and red 2 x 10; any other number gives back 2 x 10 on its
# colour; the zero gives back nothing.
case $drawn in
12) expected=$((960 + 720 + 20)) ;;
zero) expected=960 ;;
*) expected=980 ;;
esac
[[ "$bank" == "$expected" ]] ||
    fail "money.txt holds \"$bank\", not the $expected that two chips on 12 and one each on red and black leave when $drawn is drawn"

step "run 1: Start > Close"
start_menu Close
wait_until 10 ended || fail "Close did not end the program"
wait "$pid" || true
pid=
file_holds money.txt "$bank" || fail "Close changed the saved bank"

# ---- Run 2: the saved player comes back with the same bank -------------------

step "run 2: start, Start > Load and the offered name"
launch
load_saved_player

step "run 2: Start > Save"
sleep 0.5
start_menu Save
expect_message "Saved"
file_holds money.txt "$bank" || fail "the bank did not come back: money.txt holds \"$(cat money.txt)\", not $bank"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# ---- Run 3: a damaged bank file shows the error box; the game goes on --------

step "run 3: Load and Start with a damaged money.txt"
printf '12abc\r\n' >money.txt
launch
load_saved_player
expect_message "Invalid numeric input."

step "run 3: the game is still alive"
sleep 1
alive || fail "the program ended after the error"
xdotool search --onlyvisible --pid "$pid" --name '^Roulette$' >/dev/null || fail "the window is gone"
file_holds money.txt 12abc || fail "the damaged money.txt was changed"

# ---- Run 4: Close during a spin lets the number fall and saves what it leaves -

step "run 4: Load the player saved in run 2 and start"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
printf 'Ada\r\n' >index.txt
printf '%s\r\n' "$bank" >money.txt
launch
load_saved_player

step "run 4: choose the 10 chip"
wait_until 5 pixel_is "${chip50[@]}" "$chips_shown" || fail "the loaded start did not open the game screen"
click_client "${chip10[@]}"
wait_until 5 pixel_is_not "${chip50[@]}" "$chips_shown" || fail "choosing the 10 chip did not hide the others"

step "run 4: bet one chip on each of the zero, red and black"
for field in "zero 468 212 450 210" "red ${red_field[*]} ${red_mark[*]}" "black ${black_field[*]} ${black_mark[*]}"; do
    read -r name x y mark_x mark_y <<<"$field"
    bare=$(pixel "$mark_x" "$mark_y")
    click_client "$x" "$y"
    wait_until 5 pixel_is_not "$mark_x" "$mark_y" "$bare" || fail "no marker on $name"
    sleep 0.6
done

step "run 4: SPIN, then at once Start > Close"
click_client "${spin[@]}"
# The first stop test, a second after SPIN, never ends a spin: Close comes while the ball runs.
pixel_is_not "${chip50[@]}" "$chips_shown" || fail "the spin ended before Close"
start_menu Close
wait_until 10 ended || fail "Close during the spin did not end the program"
wait "$pid" || true
pid=
file_holds index.txt Ada || fail "Close did not keep the name with the bank"
closed=$(tr -d '\r\n' <money.txt)
echo "bank after Close: $closed"
# 30 staked: the zero gives back 36 x 10, red or black 2 x 10. The stakes lost
# unsettled would leave $((bank - 30)), the stakes handed back $bank.
[[ "$closed" == $((bank - 30 + 360)) || "$closed" == $((bank - 30 + 20)) ]] ||
    fail "money.txt holds \"$closed\", not the $((bank + 330)) or $((bank - 10)) that the settled round leaves"

step "run 4: relaunch and Load: the bank is the settled one"
launch
load_saved_player
sleep 0.5
start_menu Save
expect_message "Saved"
file_holds money.txt "$closed" || fail "the loaded bank was not $closed: money.txt holds \"$(cat money.txt)\""
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

echo "whole game in $(($(date +%s) - started)) s"
echo "1 passed, 0 failed"
