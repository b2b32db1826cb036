#!/usr/bin/env bash
# Runs the real program with its options where no display exists at all: help
# and version print and exit 0, a wrong option is refused with exit 2, a game
# without a display stops with exit 1 and says why, and Qt's own options
# still reach Qt (offscreen, the game keeps running).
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
# Without a display the game can only run on the platform it was given; the
# time limit (status 124) ending it shows it was playing.
LIMIT=3 expect "Qt's -platform reaches Qt" 124 "" any -- -platform offscreen
LIMIT=3 expect "Qt's --platform= reaches Qt" 124 "" any -- --platform=offscreen
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
