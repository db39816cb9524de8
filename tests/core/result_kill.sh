#!/usr/bin/env bash
# Kills the result writer at every step of keeping and delivering results, and fails each
# of its file operations in turn, as a pupil closing the lid or a share going away would:
# every result it said it kept reaches the folder whole after one more delivery, no file
# there is half a result, and the outbox is left empty.
#
#   result_kill.sh RESULT_COURIER
set -euo pipefail
courier=$1
command -v strace >/dev/null || {
    echo "FAIL: strace is missing; 'make test' installs it" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
runs=0

# One run: the courier keeps two results under strace's injection $1, then a clean
# delivery; the folder and the outbox are then checked.
one_run() {
    local injection=$1 outbox=$work/outbox share=$work/share
    rm -rf "$outbox" "$share"
    mkdir -p "$share"
    runs=$((runs + 1))
    local status=0
    strace -f -qq -o /dev/null -e trace="${injection%%:*}" -e inject="$injection" \
        "$courier" keep "$outbox" "$share" 2 >"$work/kept" 2>/dev/null &
    { wait $! || status=$?; } 2>/dev/null
    "$courier" deliver "$outbox" >"$work/delivered" || {
        echo "FAIL [$injection]: the outbox still holds results after a clean delivery: $(cat "$work/delivered")" >&2
        failures=$((failures + 1))
    }
    "$courier" check "$share" >"$work/there"
    if grep -q '^broken' "$work/there"; then
        echo "FAIL [$injection]: half a result in the folder: $(grep '^broken' "$work/there")" >&2
        failures=$((failures + 1))
    fi
    local word id
    while read -r word id; do
        [ "$word" = kept ] || continue
        if ! grep -qx "whole $id" "$work/there"; then
            echo "FAIL [$injection]: result $id was kept but never reached the folder" >&2
            failures=$((failures + 1))
        fi
    done <"$work/kept"
    if [ -n "$(find "$outbox" -name '*.result' 2>/dev/null)" ]; then
        echo "FAIL [$injection]: the outbox was not emptied" >&2
        failures=$((failures + 1))
    fi
    # The courier only ever ends by the injected signal or by finishing.
    last_status=$status
}

# Each step of each file operation, until the courier gets through with no injection left.
for call in openat mkdirat write fsync close renameat renameat2 linkat unlinkat flock getdents64; do
    for kind in signal=SIGKILL error=EIO; do
        for when in $(seq 1 40); do
            one_run "$call:$kind:when=$when"
            if [ "$last_status" -eq 0 ] && [ "$kind" = signal=SIGKILL ]; then
                break
            fi
            # An error does not end the courier: stop once the call is past the last result.
            if [ "$kind" = error=EIO ] && [ "$when" -ge 12 ]; then
                break
            fi
        done
    done
done
# A share that turns read-only or fills up mid-write, and one that hands links no room.
for injection in renameat2:error=EROFS:when=1+ write:error=ENOSPC:when=3+ \
    renameat2:error=EINVAL linkat:error=EPERM renameat2:error=ENOSYS; do
    one_run "$injection"
done

if ((failures > 0)); then
    echo "$failures failures in $runs runs" >&2
    exit 1
fi
echo "every kept result delivered whole in $runs runs"
