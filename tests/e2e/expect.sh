# Runs $program with arguments and checks its exit status and what it printed;
# counts the checks in passed and failed. Sourced by the end-to-end tests.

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
