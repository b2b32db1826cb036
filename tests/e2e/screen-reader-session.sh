# The desktop of a blind player, for scripts that run the game under the
# screen reader Orca: the accessibility bus, a window manager, the speech
# server with its voice (speaking to no sound device) and Orca itself, as a
# desktop starts them, before the game. What Orca says is read from its debug
# log's "SPEECH OUTPUT" lines. Sourced inside a private X server and D-Bus
# session (in-private-display.sh, dbus-run-session), from a fresh working folder `work`;
# the caller ends the processes in `session_pids` when done (end_session).
# They are no jobs of the shell: Orca takes its time to end, and is killed.

session_pids=()

source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/private-desktop.sh"

require_session_tools() {
    require_tools xdotool xprop dbus-send openbox speech-dispatcher orca /usr/libexec/at-spi-bus-launcher
    skip_beside_another_orca
}

# Orca will not start while another Orca of the same user runs anywhere on the
# machine (a blind developer's own screen reader, another test run), and
# `orca --replace` would end that one: the test is skipped, with the reason,
# and the status that ctest counts as a skip (SKIP_RETURN_CODE).
orca_skipped=77
skip_beside_another_orca() {
    local others
    # pgrep fails where it finds none, and the callers may run under errexit and pipefail.
    others=$(pgrep -u "$(id -u)" -x orca | paste -sd ' ' || true)
    [[ -z $others ]] && return 0
    echo "SKIP: another Orca of this user runs (pid $others); Orca refuses a second, and replacing it would end that one"
    exit "$orca_skipped"
}
# Where one came after the check, ours has refused to start, and said so.
skip_if_orca_refused() {
    grep -q 'Another screen reader process is already running' "$work/orca.out" || return 0
    echo "SKIP: another Orca of this user started beside this one, which refused to run; replacing it would end that one"
    exit "$orca_skipped"
}

a11y_bus_up() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}

# The accessibility bus first: the game and Orca both look it up when they start.
start_desktop() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    session_pids+=($!)
    disown
    wait_until 20 a11y_bus_up || { echo "FAIL: the accessibility bus did not come up"; return 1; }
    openbox >/dev/null 2>&1 &
    session_pids+=($!)
    disown
    wait_until 20 window_manager_up || { echo "FAIL: the window manager did not come up"; return 1; }
}

# A window manager names itself on the root window once it manages windows.
window_manager_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Speech to a null sound device; Orca with a settings folder of its own and
# its debug log written line by line, so that what it says can be waited for.
# With "plain", Orca runs as a player runs it, without the log (which costs
# it, and the game it asks, time); with no log to wait on, it is given ten
# seconds to come up (it takes one or two).
start_orca() {
    export HOME="$work/home"
    mkdir -p "$HOME" "$work/orca" "$work/speech-log"
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
    cp -r /etc/speech-dispatcher "$work/speech"
    sed -i 's/^#* *AudioOutputMethod .*/AudioOutputMethod "alsa"/' "$work/speech/speechd.conf"
    printf '%s\n' 'import orca.debug' 'if orca.debug.debugFile:' \
        '    orca.debug.debugFile.reconfigure(line_buffering=True)' >"$work/orca/orca-customizations.py"
    speech-dispatcher -s -t 0 -c unix_socket -S "$work/speech.sock" -C "$work/speech" -L "$work/speech-log" \
        >/dev/null 2>&1 &
    session_pids+=($!)
    disown
    wait_until 20 test -S "$work/speech.sock" || { echo "FAIL: the speech server did not start"; return 1; }
    orca_log="$work/orca.log"
    local debug=(--debug-file "$orca_log")
    [[ ${1:-} == plain ]] && debug=()
    SPEECHD_ADDRESS="unix_socket:$work/speech.sock" orca -u "$work/orca" -d braille "${debug[@]}" \
        >"$work/orca.out" 2>&1 &
    session_pids+=($!)
    disown
    if [[ ${1:-} == plain ]]; then
        sleep 10
        skip_if_orca_refused
    else
        wait_until 30 said_since 0 'Screen reader on' || {
            skip_if_orca_refused
            echo "FAIL: Orca did not start"
            return 1
        }
    fi
}

# What Orca has said, one utterance a line.
spoken() {
    grep -a 'SPEECH OUTPUT: ' "$orca_log" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/' *[[{].*$//"
}
spoken_count() { spoken | wc -l; }

# Whether Orca said something matching the extended regular expression since
# the given count of utterances.
said_since() {
    spoken | tail -n +$(($1 + 1)) | grep -Eq -- "$2"
}

# Whether Orca's debug log has a line matching the extended regular
# expression from the given line on.
logged_since() {
    tail -n +"$1" "$orca_log" | grep -aEq -- "$2"
}

# Ends what the session started, and checks that it is gone.
end_session() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        timeout 2 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
}
