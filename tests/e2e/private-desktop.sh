# The first steps of every script that runs the game on a desktop of its own.
# Sourced; `e2e_dir` is set to this folder.
#   require_tools TOOL...          fails the test, naming a missing tool
#   in_private_display ARGS...     runs the script again in a private X server
#   in_private_session ARGS...     runs it again on a private D-Bus session
#   wait_until SECONDS TEST...     runs a test until it passes, at most so long
# The two re-runs happen once each: the variables they export tell the script,
# run again, that it is there already.
e2e_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps installs it)"; exit 1; }
    done
}

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

in_private_display() {
    [[ -n "${ROULETTE_IN_PRIVATE_DISPLAY:-}" ]] && return 0
    export ROULETTE_IN_PRIVATE_DISPLAY=1
    exec "$e2e_dir/in-private-display.sh" "$(realpath "$0")" "$@"
}

in_private_session() {
    [[ -n "${ROULETTE_IN_PRIVATE_SESSION:-}" ]] && return 0
    require_tools dbus-run-session
    export ROULETTE_IN_PRIVATE_SESSION=1
    # The session bus's warning that it may not raise its file limit is harmless.
    exec dbus-run-session -- "$(realpath "$0")" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
}
