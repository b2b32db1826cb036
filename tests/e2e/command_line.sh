#!/usr/bin/env bash
# Runs the real program with its options where no display exists at all: help
# and version print and exit 0, a wrong option is refused with exit 2, and
# Qt's own options still reach Qt (offscreen, the game keeps running).
#   command_line.sh path/to/roulette VERSION
set -uo pipefail
program=${1:?usage: command_line.sh path/to/roulette version}
version=${2:?usage: command_line.sh path/to/roulette version}
program=$(realpath "$program")
# The English texts, whatever the machine's language; Qt takes the language
# from LANGUAGE even under LANG=C.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

passed=0 failed=0
# expect NAME STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGUMENTS...
# Patterns are grep -E; "" means the stream must be empty, "any" that it is
# not looked at. LIMIT is the time the program gets, in seconds.
expect() {
    local name=$1 status=$2 out_pattern=$3 err_pattern=$4
    shift 5
    local out err got
    out=$(mktemp) err=$(mktemp)
    timeout "${LIMIT:-10}" "$program" "$@" >"$out" 2>"$err"
    got=$?
    local fault=
    [[ $got -eq $status ]] || fault="exit status $got, not $status"
    for stream in out err; do
        local file=${!stream} pattern
        [[ $stream == out ]] && pattern=$out_pattern || pattern=$err_pattern
        if [[ $pattern == any ]]; then
            continue
        elif [[ -z $pattern ]]; then
            [[ -s $file ]] && fault+=" std$stream not empty"
        else
            grep -Eq -- "$pattern" "$file" || fault+=" std$stream lacks /$pattern/"
        fi
    done
    if [[ -z $fault ]]; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name:$fault"
        sed 's/^/  out: /' "$out"
        sed 's/^/  err: /' "$err"
        failed=$((failed + 1))
    fi
    rm -f "$out" "$err"
}

v=${version//./\\.}
expect "--version" 0 "^roulette $v\$" "" -- --version
expect "-v" 0 "^roulette $v\$" "" -- -v
expect "--help" 0 "^Usage: roulette \[OPTION\]\.\.\.\$" "" -- --help
expect "unknown option" 2 "" "^roulette: unknown option '--bogus'\$" -- --bogus
expect "usage with the refusal" 2 "" "^Usage: roulette " -- --bogus
expect "a file is refused" 2 "" "unexpected argument 'money\.txt'" -- money.txt
expect "a Qt option without its value" 2 "" "option '-platform' needs a value" -- -platform
# Without a display the game can only run on the platform it was given; the
# time limit (status 124) ending it shows it was playing.
LIMIT=3 expect "Qt's -platform reaches Qt" 124 "" any -- -platform offscreen
LIMIT=3 expect "Qt's --platform= reaches Qt" 124 "" any -- --platform=offscreen
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
