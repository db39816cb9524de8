#!/usr/bin/env bash
# isolated.sh, which every other test runs through, catches what a test leaves behind:
# a clean test passes; one that leaves a file in its TMPDIR, or a process running, fails
# (and the process is stopped); each test sees its own HOME and session bus.
#
#   isolation_check.sh ISOLATED_SH
set -euo pipefail
isolated=$1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

bash "$isolated" sh -c 'echo scratch >"$TMPDIR/used" && rm "$TMPDIR/used"' ||
    fail "a clean test failed"
! bash "$isolated" sh -c 'echo left >"$TMPDIR/left"' 2>/dev/null ||
    fail "a file left in TMPDIR passed"
marker="orthavel-isolation-check-$$"
! bash "$isolated" bash -c "(exec -a $marker sleep 300) >/dev/null 2>&1 &" 2>/dev/null ||
    fail "a process left running passed"
! pgrep -f "$marker" >/dev/null || fail "the process left running was not stopped"

# Two tests never share a HOME or a bus, and neither is the caller's.
first=$(bash "$isolated" sh -c 'echo "$HOME $DBUS_SESSION_BUS_ADDRESS"')
second=$(bash "$isolated" sh -c 'echo "$HOME $DBUS_SESSION_BUS_ADDRESS"')
[ "$first" != "$second" ] || fail "two tests shared $first"
[[ "$first" != "$HOME "* ]] || fail "the test ran in the caller's HOME"
[[ "$first" == *"unix:path="* ]] || fail "no private session bus: $first"
bash "$isolated" sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames >/dev/null' ||
    fail "the private session bus does not answer"
echo "PASS: isolated.sh catches leftover files and processes"
