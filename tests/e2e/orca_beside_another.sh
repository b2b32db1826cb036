#!/usr/bin/env bash
# Where the user already runs an Orca (a blind developer's own screen reader),
# a test that starts Orca skips at once with ctest's skip status, says why in
# one line, and leaves that Orca running: Orca refuses a second instance, and
# replacing it would end the user's screen reader. The other Orca here is a
# stand-in, a process of that name, which is all that Orca looks for.
#   orca_beside_another.sh path/to/roulette
set -uo pipefail
program=$(realpath "${1:?usage: orca_beside_another.sh path/to/roulette}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
other=
trap '[[ -n "$other" ]] && kill "$other" 2>/dev/null; rm -rf "$work"' EXIT

cp "$(command -v sleep)" "$work/orca"
"$work/orca" 120 &
other=$!

started=$SECONDS
said=$(timeout 60 "$here/orca_round.sh" "$program" 2>&1)
status=$?
fault=
((status == 77)) || fault+=" exit status $status, not 77 (skipped);"
[[ $said =~ ^SKIP:\ another\ Orca\ of\ this\ user\ runs\ \(pid\ [0-9\ ]*$other[0-9\ ]*\)[^$'\n']*$ ]] ||
    fault+=" not one line naming the other Orca;"
((SECONDS - started <= 10)) || fault+=" took $((SECONDS - started)) s;"
kill -0 "$other" 2>/dev/null || fault+=" the other Orca was ended;"
if [[ -n $fault ]]; then
    echo "FAIL the Orca test beside another Orca:$fault it said:"
    sed 's/^/  /' <<<"$said"
    exit 1
fi
echo "PASS the Orca test beside another Orca skips, saying: $said"
