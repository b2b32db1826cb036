#!/usr/bin/env bash
# Runs the real program with its options where no display exists at all: help
# and version print and exit 0, a wrong option is refused with exit 2, a game
# without a display, with one named that nothing answers at, with an X server
# that refuses it or with a platform that is not installed, stops with exit 1
# and says why in one line, and Qt's own options still reach Qt (offscreen,
# the game keeps running).
#   command_line.sh path/to/roulette VERSION
set -uo pipefail
source "$(dirname "$(realpath "$0")")/expect.sh"
program=${1:?usage: command_line.sh path/to/roulette version}
version=${2:?usage: command_line.sh path/to/roulette version}
program=$(realpath "$program")
# The English texts, whatever the machine's language; Qt takes the language
# from LANGUAGE even under LANG=C.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A runtime folder without the default Wayland socket in it.
export XDG_RUNTIME_DIR=$work

v=${version//./\\.}
expect "--version" 0 "^roulette $v\$" "" -- --version
expect "-v" 0 "^roulette $v\$" "" -- -v
expect "--help" 0 "^Usage: roulette \[OPTION\]\.\.\.\$" "" -- --help
expect "unknown option" 2 "" "^roulette: unknown option '--bogus'\$" -- --bogus
expect "usage with the refusal" 2 "" "^Usage: roulette " -- --bogus
expect "a file is refused" 2 "" "unexpected argument 'money\.txt'" -- money.txt
expect "a Qt option without its value" 2 "" "option '-platform' needs a value" -- -platform
expect "no display" 1 "" "^roulette: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set\$" --

# An X display number that no server of this machine listens on, and a
# Wayland socket name with no compositor in the runtime folder.
dead=5963
while [[ -e /tmp/.X11-unix/X$dead ]] || grep -q "@/tmp/.X11-unix/X$dead\b" /proc/net/unix; do
    dead=$((dead + 1))
done
# one NAME STATUS LINE [VARIABLE=VALUE...] [-- ARGUMENTS...]: standard error
# is that one line (an extended regular expression for all of it), nothing
# of Qt's.
one() {
    local name=$1 status=$2 line=$3 got err variables=()
    shift 3
    while [[ $# -gt 0 && $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    err=$(env "${variables[@]}" timeout 10 "$program" "$@" 2>&1 >/dev/null)
    got=$?
    if [[ $got -eq $status && $err != *$'\n'* && $err =~ ^${line}$ ]]; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name: exit status $got, standard error:"
        sed 's/^/  err: /' <<<"$err"
        failed=$((failed + 1))
    fi
}
one "an X display with no server" 1 "roulette: cannot open display :$dead" DISPLAY=:$dead
one "an X display named by -display" 1 "roulette: cannot open display :$dead.0" -- -display :$dead.0
one "a Wayland display with no compositor" 1 "roulette: cannot open display nope" WAYLAND_DISPLAY=nope
one "Wayland chosen, no compositor" 1 "roulette: cannot open display nope" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nope
one "X chosen, nothing named" 1 "roulette: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set" \
    QT_QPA_PLATFORM=xcb
installed="roulette: the platform nosuch is not installed; installed are: ([a-z0-9-]+, )*xcb(, [a-z0-9-]+)*"
one "-platform that is not installed" 1 "$installed" -- -platform nosuch
one "QT_QPA_PLATFORM that is not installed" 1 "$installed" QT_QPA_PLATFORM=nosuch

# An X server that takes only clients with its cookie. Without it the game
# is refused and says so, with the server's reason; with it the game plays.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    xauth -f "$work/server.auth" add :0 . "$cookie" 2>/dev/null
    Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    refusing=:$(cat "$work/display")
    : >"$work/no-cookie"
    one "an X server that refuses the game" 1 "roulette: cannot open display $refusing: .+" \
        DISPLAY=$refusing XAUTHORITY="$work/no-cookie"
    xauth -f "$work/cookie" add "$refusing" . "$cookie" 2>/dev/null
    DISPLAY=$refusing XAUTHORITY="$work/cookie" LIMIT=3 expect "the same server, with the cookie" 124 "" any --
else
    echo "FAIL: Xvfb and xauth are missing (scripts/install-deps installs them)"
    failed=$((failed + 1))
fi
# Without a display the game can only run on the platform it was given; the
# time limit (status 124) ending it shows it was playing.
LIMIT=3 expect "Qt's -platform reaches Qt" 124 "" any -- -platform offscreen
LIMIT=3 expect "Qt's --platform= reaches Qt" 124 "" any -- --platform=offscreen
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
