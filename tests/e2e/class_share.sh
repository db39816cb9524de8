#!/usr/bin/env bash
# A class's results on a school's file share, as the desktop mounts one: a Samba server of
# the test's own on a free port of lo, mounted through GVFS under the test's session bus.
# Thirty pupils finish at once into it, as thirty processes, all with one name on one host:
# thirty whole results, none lost, none replacing another. Then the server is stopped: the
# results of the pupils who finish meanwhile wait in their outboxes; it starts again and
# every one is delivered. A local folder gives the same.
#
#   class_share.sh RESULT_COURIER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
courier=$1

# shellcheck source=samba_share.sh
source "$here/samba_share.sh"
start_share
trap 'stop_share; cleanup' EXIT

# Thirty pupils finish at once, each with an outbox of its own; each says "kept ID".
finish_at_once() {
    local folder=$1 count=$2 tag=$3 k
    local pids=()
    for k in $(seq "$count"); do
        "$courier" keep "$E2E_TMP/outbox-$tag-$k" "$folder" 1 "Ana" >"$E2E_TMP/kept-$tag-$k" 2>&1 &
        pids+=($!)
    done
    for k in "${pids[@]}"; do
        wait "$k" || fail "a pupil's courier failed"
    done
}

# The ids the pupils kept, and the ids whole in the folder, must be the same, with no file
# there broken and one file a result.
check_folder() {
    local folder=$1 tag=$2 expected=$3
    cat "$E2E_TMP"/kept-"$tag"-* | awk '$1 == "kept" { print $2 }' | sort >"$E2E_TMP/want-$tag"
    [ "$(wc -l <"$E2E_TMP/want-$tag")" -eq "$expected" ] ||
        fail "$tag: $(wc -l <"$E2E_TMP/want-$tag") of $expected results kept"
    "$courier" check "$folder" >"$E2E_TMP/there-$tag"
    ! grep '^broken' "$E2E_TMP/there-$tag" || fail "$tag: half a result in the folder"
    awk '$1 == "whole" { print $2 }' "$E2E_TMP/there-$tag" | sort >"$E2E_TMP/got-$tag"
    diff "$E2E_TMP/want-$tag" "$E2E_TMP/got-$tag" >&2 ||
        fail "$tag: the results in the folder are not the ones kept"
    local files
    files=$(find "$folder/week 3" -maxdepth 1 -name '*.json' | wc -l)
    [ "$files" -eq "$expected" ] || fail "$tag: $files result files for $expected results"
}

finish_at_once "$share" 30 share
check_folder "$share" share 30
[ -z "$(find "$E2E_TMP"/outbox-share-* -name '*.result')" ] ||
    fail "results were left in the outboxes while the share was up"
# The server's own folder holds the same thirty, with no temporary file left.
[ "$(find "$server/class/week 3" -name '*.json' | wc -l)" -eq 30 ] ||
    fail "the server's folder does not hold the thirty results"
[ -z "$(find "$server/class/week 3" -name '.*')" ] || fail "a temporary file was left on the share"

# The server goes away: five more pupils finish, and their results wait.
stop_smbd
finish_at_once "$share" 5 away
[ "$(find "$E2E_TMP"/outbox-away-* -name '*.result' | wc -l)" -eq 5 ] ||
    fail "the results of the pupils who finished while the server was away are not all waiting"

# It comes back; each outbox's next delivery takes its result there (the mount is made again
# when GVFS dropped it, as Files would on the next look).
start_smbd || fail "smbd did not start again"
for _ in $(seq 60); do
    left=$(find "$E2E_TMP"/outbox-away-* -name '*.result' | wc -l)
    [ "$left" -eq 0 ] && break
    [ -d "$share" ] || mount_share || true
    for box in "$E2E_TMP"/outbox-away-*; do
        timeout 60 "$courier" deliver "$box" >/dev/null 2>&1 || true
    done
    [ "$(find "$E2E_TMP"/outbox-away-* -name '*.result' | wc -l)" -eq 0 ] || sleep 1
done
[ "$left" -eq 0 ] || fail "$left results were never delivered after the server came back"
# All thirty-five are there, once each.
for f in "$E2E_TMP"/kept-away-*; do cp "$f" "${f/kept-away-/kept-all-}"; done
for f in "$E2E_TMP"/kept-share-*; do cp "$f" "${f/kept-share-/kept-all-s}"; done
check_folder "$share" all 35

# A local folder: the same thirty.
mkdir "$E2E_TMP/local"
finish_at_once "$E2E_TMP/local" 30 local
check_folder "$E2E_TMP/local" local 30
echo "thirty results at once on the share and in a local folder, five kept while the server was away and delivered when it came back"
