#!/usr/bin/env bash
# isolated.sh, which every other test runs through, catches what a test leaves behind:
# a clean test passes; one that leaves a file in its TMPDIR, or a process running, fails
# (and the process is stopped); each test sees its own HOME and session bus, stopped
# before the wrapper returns; none of the caller's settings reaches a test, and a test's
# own --env settings do.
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
status=0
bash "$isolated" sh -c 'exit 3' 2>/dev/null || status=$?
[ "$status" -eq 3 ] || fail "a test's exit status 3 came back as $status"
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
# The bus has gone by the time the wrapper returns: nothing of the test's world is left.
scratch=$(bash "$isolated" sh -c 'echo "$ORTHAVEL_TEST_SCRATCH"')
[ -n "$scratch" ] || fail "the test carries no mark"
! pgrep -f "$scratch" >/dev/null ||
    fail "still running after the wrapper returned: $(pgrep -af "$scratch")"
[ ! -e "$scratch" ] || fail "the scratch folder $scratch is left"

# The caller's settings, each of which would change what a test sees or hears: none
# reaches the test, and LANG is the same for everyone.
callers=(
    QT_SCALE_FACTOR=1.5
    QT_QPA_PLATFORM=xcb
    QT_STYLE_OVERRIDE=fusion
    LANG=de_DE.UTF-8
    LANGUAGE=de
    LC_ALL=de_DE.UTF-8
    LC_MESSAGES=fr_FR.UTF-8
    SDL_AUDIODRIVER=foo
    ESPEAK_DATA_PATH=/nonexistent
    XDG_DATA_DIRS=/nonexistent
    XDG_CONFIG_DIRS=/nonexistent
    XDG_CURRENT_DESKTOP=KDE
    GTK_THEME=Adwaita:dark
)
seen=$(env "${callers[@]}" bash "$isolated" env)
for setting in "${callers[@]}"; do
    name=${setting%%=*}
    got=$(grep "^$name=" <<<"$seen" || true)
    if [ "$name" = LANG ]; then
        [ "$got" = LANG=C.UTF-8 ] || fail "the caller's $setting reached the test as $got"
    else
        [ -z "$got" ] || fail "the caller's $setting reached the test as $got"
    fi
done

# A test's own settings do, over the caller's, with any value. (The test's own shell
# expands them.)
# shellcheck disable=SC2016
said=$(env QT_SCALE_FACTOR=1.5 LANG=de_DE.UTF-8 bash "$isolated" \
    --env QT_SCALE_FACTOR=2 --env "LANG=pt_BR.UTF-8" --env "QT_QPA_PLATFORM=offscreen:a b=c" \
    sh -c 'echo "$QT_SCALE_FACTOR|$LANG|$QT_QPA_PLATFORM"')
[ "$said" = "2|pt_BR.UTF-8|offscreen:a b=c" ] || fail "the test's own settings arrived as $said"
# But never one of the wrapper's own, nor a setting without a name.
for wrong in HOME=/ TMPDIR=/tmp ORTHAVEL_TEST_SCRATCH=/tmp DBUS_SESSION_BUS_ADDRESS=x =1 NAME; do
    ! bash "$isolated" --env "$wrong" true 2>/dev/null || fail "--env $wrong was taken"
done
echo "PASS: isolated.sh catches leftover files and processes, and keeps the caller's settings out"
