#!/usr/bin/env bash
# Runs one test in a world of its own, so that its result does not depend on what the
# machine has installed or running, nor on who runs it, and it leaves nothing behind:
#
# - its own HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME and
#   TMPDIR, in one scratch folder that is removed afterwards;
# - its own session bus, with no services to activate (a bus the desktop would run, but
#   never one that Qt would autolaunch through dbus-launch and leave running);
# - no print service but one the test starts itself (CUPS_SERVER points nowhere);
# - none of the caller's settings that change what Qt, SDL, eSpeak NG or the C library
#   do: QT_*, LANG, LANGUAGE, LC_*, SDL_*, ESPEAK_DATA_PATH, XDG_DATA_DIRS,
#   XDG_CONFIG_DIRS, the desktop's name and GTK theme are cleared, and LANG is C.UTF-8.
#   A developer with QT_SCALE_FACTOR=1.5 or a German desktop gets the results CI gets.
#
# A test's own settings come as --env NAME=VALUE before the command. They cannot come
# through ctest's ENVIRONMENT property: ctest sets those in this script's environment,
# where they look exactly like the caller's and are cleared with them.
#
# Afterwards it fails the test when anything is left in the test's TMPDIR, or when any
# process the test started is still running (those are stopped).
#
#   isolated.sh [--env NAME=VALUE]... [--] COMMAND [ARGUMENT...]
set -euo pipefail

usage() {
    echo "usage: isolated.sh [--env NAME=VALUE]... [--] COMMAND [ARGUMENT...]" >&2
    [ -z "${1:-}" ] || echo "isolated.sh: $1" >&2
    exit 2
}

settings=()
while (($# > 0)); do
    case $1 in
    --env)
        (($# >= 2)) || usage "--env needs NAME=VALUE"
        [[ $2 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]] || usage "--env needs NAME=VALUE, not '$2'"
        case ${2%%=*} in
        # What this script makes for the test; a test may not set them itself.
        HOME | XDG_RUNTIME_DIR | XDG_*_HOME | TMPDIR | CUPS_SERVER | DBUS_SESSION_BUS_ADDRESS | \
            ORTHAVEL_TEST_SCRATCH)
            usage "${2%%=*} is the wrapper's to set"
            ;;
        esac
        settings+=("$2")
        shift 2
        ;;
    --)
        shift
        break
        ;;
    *) break ;;
    esac
done
(($# > 0)) || usage

for tool in dbus-daemon mkfifo; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "FAIL: $tool is missing; 'make test' installs it" >&2
        exit 1
    }
done

cleared=()
for name in $(compgen -e); do
    case $name in
    QT_* | LANG | LANGUAGE | LC_* | SDL_* | ESPEAK_DATA_PATH | XDG_DATA_DIRS | XDG_CONFIG_DIRS | \
        XDG_CURRENT_DESKTOP | XDG_SESSION_DESKTOP | DESKTOP_SESSION | KDE_FULL_SESSION | GTK_THEME)
        cleared+=("$name")
        # Bash warns when it cannot set the locale this leaves.
        unset "$name" 2>/dev/null
        ;;
    esac
done
export LANG=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID DBUS_SESSION_BUS_WINDOWID \
    DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE DISPLAY WAYLAND_DISPLAY SESSION_MANAGER \
    XDG_SESSION_TYPE

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orthavel-test-XXXXXX")
# cupsd's filters run as the lp user and must reach a test's print folders.
chmod 755 "$scratch"
mkdir -m 0700 "$scratch/home" "$scratch/runtime"
mkdir -m 0755 "$scratch/config" "$scratch/cache" "$scratch/data" "$scratch/tmp"
bus=""

# Whether process $1 carries this test's mark. A zombie has no environment left, so one
# that has ended but not yet been reaped does not count. Like survivors, called from the
# EXIT trap only, which shellcheck cannot see.
# shellcheck disable=SC2317
marked() {
    grep -qzxF "ORTHAVEL_TEST_SCRATCH=$scratch" "/proc/$1/environ" 2>/dev/null
}

# The processes that carry this test's mark, other than this script. grep fails for the
# processes that end while it reads, and when none carries the mark.
# shellcheck disable=SC2317
survivors() {
    local file pid
    { grep -lzxF "ORTHAVEL_TEST_SCRATCH=$scratch" /proc/[0-9]*/environ 2>/dev/null || true; } |
        while read -r file; do
            pid=${file#/proc/}
            pid=${pid%/environ}
            [ "$pid" = $$ ] || echo "$pid"
        done
}

# Called by the EXIT trap, which shellcheck cannot see.
# shellcheck disable=SC2317
finish() {
    local status=$? left pids pid tries
    trap - EXIT
    # The cleaning up goes on when whoever reads the report has gone (a ctest cut short).
    trap '' PIPE
    # The scan's own commands must not carry the mark they look for.
    unset ORTHAVEL_TEST_SCRATCH
    # The bus is ours: stopped, and waited for, before anything else is looked at. What
    # the test itself started it has had to stop and wait for by now.
    if [ -n "$bus" ]; then
        kill -TERM "$bus" 2>/dev/null || true
        wait "$bus" 2>/dev/null || true
    fi
    pids=$(survivors)
    if [ -n "$pids" ]; then
        echo "FAIL: the test left processes running:" >&2
        ps -o pid=,args= -p "$(echo "$pids" | paste -sd,)" >&2 || true
        # The survivors are no children of ours to wait for; each has a few seconds to go
        # once killed, so that none outlives the report.
        for pid in $pids; do
            kill -KILL "$pid" 2>/dev/null || true
        done
        for pid in $pids; do
            tries=500
            while ((tries-- > 0)) && marked "$pid"; do
                sleep 0.01
            done
        done
        status=1
    fi
    left=$(cd "$scratch/tmp" && find . -mindepth 1 -maxdepth 2 | head -n 20)
    if [ -n "$left" ]; then
        echo "FAIL: the test left files in its TMPDIR:" >&2
        echo "$left" >&2
        status=1
    fi
    if ((status != 0 && ${#cleared[@]} > 0)); then
        echo "isolated.sh ran the test without the caller's ${cleared[*]};" \
            "a test's own settings go in --env NAME=VALUE" >&2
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

# The bus is started here rather than by dbus-run-session, which tells it to stop but
# does not wait for it: as a child of this script it can be waited for by its PID. It
# prints its address once it listens. Its own complaints (as root it fails to raise its
# file limit) go to a log of its own, and it holds none of ctest's pipes open.
mkfifo "$scratch/bus.address"
dbus-daemon --nofork --config-file="$scratch/bus.conf" --print-address=3 \
    3>"$scratch/bus.address" </dev/null >/dev/null 2>>"$scratch/bus.log" &
bus=$!
address=""
read -r address <"$scratch/bus.address" || true
if [ -z "$address" ]; then
    echo "FAIL: the session bus did not start: $(cat "$scratch/bus.log")" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS="$address"

for setting in "${settings[@]}"; do
    export "${setting?}"
done

# Not exec'd: finish must run.
status=0
"$@" || status=$?
exit "$status"
