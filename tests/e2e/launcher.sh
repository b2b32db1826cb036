#!/usr/bin/env bash
# Installs the build into a folder of its own and runs the installed roulette
# command, the launcher, as a player's session may start it: --help and
# --version work without HOME, and where the data folder cannot be had (no
# HOME, a file in the way) it says so on one line and stops with status 1;
# otherwise it makes the folder and starts the game there.
#   launcher.sh path/to/build LAUNCHER-DIR (relative to the prefix, e.g. games)
set -uo pipefail
build=$(realpath "${1:?usage: launcher.sh path/to/build launcher-dir}")
launcher_dir=${2:?usage: launcher.sh path/to/build launcher-dir}
source "$(dirname "$(realpath "$0")")/expect.sh"
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_DATA_HOME
export LC_ALL=C.UTF-8
# The game's English texts: Qt takes the language from LANGUAGE even under C.
unset LANGUAGE
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
cmake --install "$build" --prefix "$work/usr" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
program=$work/usr/$launcher_dir/roulette
cd "$work"

unset HOME
expect "--version without HOME" 0 "^roulette [0-9.]+\$" "" -- --version
expect "--help without HOME" 0 "^Usage: roulette " "" -- --help
expect "a game without HOME" 1 "" "^roulette: no data folder: neither XDG_DATA_HOME nor HOME is set\$" --

export HOME=$work/home
touch "$work/file"
XDG_DATA_HOME=$work/file expect "a file where the folder should be" 1 "" \
    "^roulette: cannot make the data folder $work/file/roulette: Not a directory\$" --
expect "no display: the program's own line" 1 "" "^roulette: no display found" --
data=$HOME/.local/share/roulette
[[ -d $data ]] && echo "PASS the data folder is made" && passed=$((passed + 1)) ||
    { echo "FAIL no data folder $data"; failed=$((failed + 1)); }

# The game runs in its data folder (the launcher hands over its process).
"$program" -platform offscreen &
pid=$!
sleep 1
if [[ "$(readlink "/proc/$pid/cwd")" == "$data" && "$(readlink "/proc/$pid/exe")" == */libexec/*/roulette ]]; then
    echo "PASS the game runs in $data"
    passed=$((passed + 1))
else
    echo "FAIL the game runs in $(readlink "/proc/$pid/cwd") as $(readlink "/proc/$pid/exe")"
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
