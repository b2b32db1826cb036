#!/usr/bin/env bash
# Runs a program where Qt's AT-SPI bridge is at work: in a private X server and
# D-Bus session with the accessibility bus, on Qt's X platform with
# accessibility on, as a screen reader would find it.
#   on-accessibility-bus.sh PROGRAM [ARGUMENT]...
set -euo pipefail
source "$(dirname "$(realpath "$0")")/screen-reader-session.sh" # a11y_bus_up
launcher=/usr/libexec/at-spi-bus-launcher
require_tools dbus-send "$launcher"
in_private_display "$@"
in_private_session "$@"

bus=
trap '[[ -n "$bus" ]] && { kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null; }' EXIT
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
wait_until 20 a11y_bus_up || { echo "FAIL: the accessibility bus did not come up"; exit 1; }
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
