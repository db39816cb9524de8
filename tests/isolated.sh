#!/usr/bin/env bash
# Runs one test in a world of its own, so that its result does not depend on what the
# machine has installed or running, and it leaves nothing behind:
#
# - its own HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME and
#   TMPDIR, in one scratch folder that is removed afterwards;
# - its own session bus, with no services to activate (a bus the desktop would run, but
#   never one that Qt would autolaunch through dbus-launch and leave running);
# - no print service but one the test starts itself (CUPS_SERVER points nowhere).
#
# Afterwards it fails the test when anything is left in the test's TMPDIR, or when any
# process the test started is still running (those are stopped).
#
#   isolated.sh COMMAND [ARGUMENT...]
set -euo pipefail

for tool in dbus-daemon dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "FAIL: $tool is missing; 'make test' installs it" >&2
        exit 1
    }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orthavel-test-XXXXXX")
# cupsd's filters run as the lp user and must reach a test's print folders.
chmod 755 "$scratch"
mkdir -m 0700 "$scratch/home" "$scratch/runtime"
mkdir -m 0755 "$scratch/config" "$scratch/cache" "$scratch/data" "$scratch/tmp"

# The processes that carry this test's mark, other than this script.
survivors() {
    local file pid
    for file in $(grep -lzxF "ORTHAVEL_TEST_SCRATCH=$scratch" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] || echo "$pid"
    done
}

finish() {
    local status=$? left pids
    trap - EXIT
    # The scan's own commands must not carry the mark they look for.
    unset ORTHAVEL_TEST_SCRATCH
    # dbus-run-session has told the bus to stop but does not wait for it to go; nor need
    # a process the test has just stopped be gone yet. Give both a moment.
    local tries=100
    while ((tries-- > 0)) && [ -n "$(survivors)" ]; do
        sleep 0.05
    done
    pids=$(survivors)
    if [ -n "$pids" ]; then
        echo "FAIL: the test left processes running:" >&2
        # shellcheck disable=SC2086
        ps -o pid=,args= -p "$(echo $pids | tr ' ' ',')" >&2 || true
        # shellcheck disable=SC2086
        kill -KILL $pids 2>/dev/null || true
        status=1
    fi
    left=$(cd "$scratch/tmp" && find . -mindepth 1 -maxdepth 2 | head -n 20)
    if [ -n "$left" ]; then
        echo "FAIL: the test left files in its TMPDIR:" >&2
        echo "$left" >&2
        status=1
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT

# A session bus listening in the runtime folder, with nothing it may start: the same
# bus whether or not the machine has AT-SPI or other session services installed.
cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch/runtime</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

# Every process the test starts inherits this mark, even one that changes its HOME.
export ORTHAVEL_TEST_SCRATCH="$scratch"
export HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_CACHE_HOME="$scratch/cache"
export XDG_DATA_HOME="$scratch/data"
export TMPDIR="$scratch/tmp"
export CUPS_SERVER="$scratch/no-print-service"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY SESSION_MANAGER XDG_SESSION_TYPE

# The bus's own complaints (as root it fails to raise its file limit) go to a log of
# its own, not into the test's output.
cat >"$scratch/bus.sh" <<BUS
#!/bin/sh
exec dbus-daemon "\$@" 2>>"$scratch/bus.log"
BUS
chmod 755 "$scratch/bus.sh"

# dbus-run-session stops the bus when the command ends. Not exec'd: finish must run.
status=0
dbus-run-session --config-file="$scratch/bus.conf" --dbus-daemon="$scratch/bus.sh" -- "$@" ||
    status=$?
exit "$status"
