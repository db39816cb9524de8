#!/usr/bin/env bash
# Started with no argument in a folder without sample.tst, the program shows a message
# naming the file and exits non-zero once it is closed, never showing its window.
#
#   missing_list.sh ORTHAVEL ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 artifacts=$2
mkdir -p "$artifacts"
start_display

empty="$E2E_TMP/empty"
mkdir "$empty"
(cd "$empty" && exec "$orthavel") >"$E2E_TMP/orthavel.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)

box=$(find_window '^Orthavel$') || fail "no message appeared"
import -window "$box" "$artifacts/missing-list.png"
# The one window is the message box, not the 539 x 393 test window.
[ "$(xdotool search --onlyvisible --name '^Orthavel$' | wc -l)" -eq 1 ] || fail "more than one window"
[ "$(window_width "$box")" -ne 539 ] || fail "the test window was shown"
kill -0 "$pid" || fail "the program ended before the message was closed"

focus_window "$box"
xdotool key Return
status=0
wait_for 10 sh -c "! kill -0 $pid" || fail "the program did not end after the message"
wait "$pid" || status=$?
[ "$status" -ne 0 ] || fail "exit status was 0"
echo "PASS: message shown, exit status $status"
