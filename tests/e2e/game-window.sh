# Plays the game's window in an X server with xdotool: finds the window,
# clicks in its client area and chooses from its menus. Sourced by the
# end-to-end tests, the README pictures and the long memory run; `pid` must
# hold the program's process.

source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/private-desktop.sh" # wait_until

# Waits for the program's main window; sets main, menu_bar, and origin_x and
# origin_y, the screen point of the client area's top left (the form is 644
# high below the menu bar).
find_window() {
    main=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Roulette$' | head -n 1) &&
        [[ -n "$main" ]] || return 1
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$main")"
    menu_bar=$((HEIGHT - 644))
    origin_x=$X
    origin_y=$((Y + menu_bar))
}

# The windows of the program other than the main one and those given: a
# menu, a submenu or a message box.
other_window() {
    local id known
    for id in $(xdotool search --onlyvisible --pid "$pid" --name '^Roulette$' 2>/dev/null || true); do
        for known in "$main" "$@"; do
            [[ "$id" == "$known" ]] && continue 2
        done
        echo "$id" && return 0
    done
    return 1
}

click_client() {
    xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1
}

# Clicks row `row` of the `rows` equally high rows of a popup window.
click_row() {
    local popup=$1 row=$2 rows=$3 X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT * (2 * row + 1) / (2 * rows))) click 1
}

# Opens a menu by clicking its title and chooses an item by clicking its row;
# with two more numbers, that row opens a submenu and they choose in it. Says
# on standard error what did not open, and fails.
# Title centres in the menu bar, measured from a screenshot: "Start" 20,
# "Statistics" 80, "Info" 137.
choose() {
    local title_x=$1 row=$2 rows=$3 popup submenu
    xdotool mousemove --sync $((origin_x + title_x)) $((origin_y - menu_bar / 2)) click 1
    wait_until 5 other_window >/dev/null || { echo "the menu did not open" >&2; return 1; }
    popup=$(other_window)
    click_row "$popup" "$row" "$rows"
    (($# == 5)) || return 0
    wait_until 5 other_window "$popup" >/dev/null || { echo "the submenu did not open" >&2; return 1; }
    submenu=$(other_window "$popup")
    click_row "$submenu" "$4" "$5"
}
