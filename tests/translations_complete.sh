#!/usr/bin/env bash
# Every text of the code is in every translation file, translated: lupdate,
# run on a copy of each file over the game's sources, finds no text the file
# lacks, and lrelease then reports no unfinished or untranslated text.
#   translations_complete.sh LUPDATE LRELEASE SOURCE-LIST TS-FILE...
set -uo pipefail
lupdate=${1:?usage: translations_complete.sh LUPDATE LRELEASE SOURCE-LIST TS-FILE...}
lrelease=${2:?} sources=${3:?}
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0 failed=0
for ts in "$@"; do
    name=$(basename "$ts")
    copy="$work/$name"
    cp "$ts" "$copy"
    fault=
    "$lupdate" -silent -no-obsolete -locations none "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
        fault="lupdate failed: $(cat "$work/lupdate.log")"
    report=$("$lrelease" "$copy" -qm "$work/${name%.ts}.qm" 2>&1)
    generated=$(sed -n 's/.*Generated \([0-9]*\) translation.*/\1/p' <<<"$report")
    unfinished=$(sed -n 's/.* and \([0-9]*\) unfinished.*/\1/p' <<<"$report")
    untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$report")
    [[ ${generated:-0} -gt 0 ]] || fault+=" no translation generated;"
    [[ ${unfinished:-1} -eq 0 ]] || fault+=" ${unfinished:-?} unfinished;"
    [[ ${untranslated:-0} -eq 0 ]] || fault+=" $untranslated untranslated;"
    if [[ -z $fault ]]; then
        echo "PASS $name: $generated texts"
        passed=$((passed + 1))
    else
        echo "FAIL $name:$fault"
        sed 's/^/  lrelease: /' <<<"$report"
        # The texts of the code that the file lacks (lupdate added them).
        diff <(grep -o '<source>.*' "$ts") <(grep -o '<source>.*' "$copy") | sed -n 's/^> /  missing: /p'
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
