#!/usr/bin/env bash
# Started on a list that cannot be loaded, the program shows its message and exits
# non-zero, never showing the test window: for every list of tests/support/hostile_lists.h.
#
#   hostile_start.sh ORTHAVEL MAKE_HOSTILE_LISTS ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 make_lists=$2 artifacts=$3
mkdir -p "$artifacts"
start_display

d="$E2E_TMP/lists"
mkdir -p "$d"
"$make_lists" "$d" >"$E2E_TMP/lists.txt" || fail "could not make the hostile lists"

check_case() {
    local name=$1 list=$2
    launch "$d" env SDL_AUDIODRIVER=dummy "$orthavel" "$list"
    wait_message_box "$name"
    [ "$(visible_windows)" -eq 1 ] || fail "$name: the test window was shown"
    snapshot "$box" "$artifacts/start-${name//[^A-Za-z0-9]/_}.png"
    close_message_box "$box"
    wait_for 10 has_ended "$pid" || fail "$name: the program did not end"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -ne 0 ] || fail "$name: exit status 0"
    echo "ok: $name (exit $status)"
}

while IFS=$'\t' read -r -u 3 name list; do
    check_case "$name" "$list"
done 3<"$E2E_TMP/lists.txt"
echo "PASS: every bad list gave a message and a non-zero exit"
