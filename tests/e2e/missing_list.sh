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
# No installed sample either: the data folders it would be looked up in are empty.
mkdir "$E2E_TMP/no-data"
launch "$empty" env XDG_DATA_HOME="$E2E_TMP/no-data" XDG_DATA_DIRS="$E2E_TMP/no-data" "$orthavel"

wait_message_box "missing list"
snapshot "$box" "$artifacts/missing-list.png"
# The one window is the message box, not the test window.
[ "$(visible_windows)" -eq 1 ] || fail "more than one window"
kill -0 "$pid" || fail "the program ended before the message was closed"
# It carries the program's icon (the 32 x 32 book), as every window of the program does.
xprop -id "$box" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the message box has no icon"

close_message_box "$box"
wait_for 10 has_ended "$pid" || fail "the program did not end after the message"
status=0
wait "$pid" || status=$?
[ "$status" -ne 0 ] || fail "exit status was 0"
echo "PASS: message shown, exit status $status"
