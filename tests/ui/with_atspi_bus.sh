#!/usr/bin/env bash
# Runs a widget test with an accessibility bus on the test's own session bus, as a desktop
# has one: at-spi2-core's bus launcher (which starts the bus and, when asked, its
# registry), stopped by its PID when the test ends. Qt's AT-SPI bridge then runs, and Qt
# sends its accessibility notices, when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set (as it is
# when a screen reader says it is running). Run inside isolated.sh and on_display.sh.
#
#   with_atspi_bus.sh COMMAND [ARGUMENT...]
set -uo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || {
    echo "with_atspi_bus.sh: $launcher is missing (at-spi2-core)" >&2
    exit 1
}
(($# > 0)) || {
    echo "usage: with_atspi_bus.sh COMMAND [ARGUMENT...]" >&2
    exit 2
}

"$launcher" --launch-immediately &
launcher_pid=$!
stop() {
    kill "$launcher_pid" 2>/dev/null
    wait "$launcher_pid" 2>/dev/null
}
trap stop EXIT

has_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
    has_bus && break
    sleep 0.1
done
has_bus || {
    echo "with_atspi_bus.sh: the accessibility bus did not come up" >&2
    exit 1
}

"$@"
