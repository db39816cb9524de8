#!/usr/bin/env bash
# The class results window over 10,000 results: from a local folder, then from the same
# folder on a Samba share mounted through GVFS as GNOME's Files mounts it, and how long
# listing a folder of results takes on that share as it grows. Prints the figures and
# writes docs/class-results-scale.md.
#
#   class_results.sh BUILD_DIR SOURCE_DIR [ROUNDS]
#
# Run through tests/isolated.sh (a session bus and XDG_RUNTIME_DIR of its own, for GVFS).
set -euo pipefail
build=$1 src=$2 rounds=${3:-5}
# shellcheck source=../tests/e2e/lib.sh
source "$src/tests/e2e/lib.sh"
need smbd gio /usr/libexec/gvfsd /usr/libexec/gvfsd-fuse
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run this through tests/isolated.sh"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime" QT_QPA_PLATFORM=offscreen
mkdir -m 0700 "$XDG_RUNTIME_DIR"
bench="$build/bench/class_results_bench"
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
worst() { sort -g | tail -n 1; }

local_dir="$E2E_TMP/local"
"$bench" "$local_dir" 1 >/dev/null 2>&1 # writes the folder, and warms the cache
"$bench" "$local_dir" "$rounds" >"$E2E_TMP/local.times" 2>"$E2E_TMP/bench.log"
local_ms=$(cut -d' ' -f1 "$E2E_TMP/local.times" | median)
local_key=$(cut -d' ' -f2 "$E2E_TMP/local.times" | worst)

# A private smbd on a free port of the loopback, its every folder here.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
smb="$E2E_TMP/smb"
mkdir -p "$smb"/{lock,state,cache,pid,private,ncalrpc,share}
cat >"$smb/smb.conf" <<CONF
[global]
smb ports = $port
interfaces = lo
bind interfaces only = yes
lock directory = $smb/lock
state directory = $smb/state
cache directory = $smb/cache
pid directory = $smb/pid
private dir = $smb/private
ncalrpc dir = $smb/ncalrpc
log file = $smb/log
map to guest = Bad User
server role = standalone server
load printers = no
disable spoolss = yes
[class]
path = $smb/share
read only = no
guest ok = yes
force user = root
CONF
smbd --foreground --no-process-group -s "$smb/smb.conf" >"$smb/smbd.out" 2>&1 &
E2E_PIDS+=($!)
wait_for 20 smbclient -p "$port" -N //127.0.0.1/class -c ls || fail "smbd did not start"
/usr/libexec/gvfsd --replace >"$E2E_TMP/gvfsd.log" 2>&1 &
E2E_PIDS+=($!)
mkdir -p "$XDG_RUNTIME_DIR/gvfs"
/usr/libexec/gvfsd-fuse "$XDG_RUNTIME_DIR/gvfs" -f >"$E2E_TMP/fuse.log" 2>&1 &
E2E_PIDS+=($!)
# gvfsd takes a moment to own its bus name; the mount is tried until it answers.
mounted() { echo | gio mount -a "smb://127.0.0.1:$port/class" >"$E2E_TMP/mount.log" 2>&1; }
wait_for 20 mounted || fail "the share could not be mounted: $(cat "$E2E_TMP/mount.log")"
share="$XDG_RUNTIME_DIR/gvfs/smb-share:port=$port,server=127.0.0.1,share=class"
wait_for 20 test -d "$share" || fail "the mounted share did not appear"
# Unmounted, and the FUSE bridge let go of its folder, before the processes stop and the
# folder is removed.
unmount() {
    gio mount -u "smb://127.0.0.1:$port/class" >/dev/null 2>&1 || true
    fusermount -u "$XDG_RUNTIME_DIR/gvfs" >/dev/null 2>&1 || true
}
trap 'unmount; cleanup' EXIT

# The same 10,000 results, copied onto the share server-side (as the pupils' machines
# would have written them), then read through the mount.
cp -r "$local_dir/." "$smb/share/"
"$bench" "$share" "$rounds" >"$E2E_TMP/share.times" 2>>"$E2E_TMP/bench.log"
share_ms=$(cut -d' ' -f1 "$E2E_TMP/share.times" | median)
share_key=$(cut -d' ' -f2 "$E2E_TMP/share.times" | worst)

# Listing alone (names, no reading), one folder of N results, as the share serves it.
: >"$E2E_TMP/listing"
for n in 1000 2000 5000 10000 20000; do
    rm -rf "$smb/share/flat" && mkdir "$smb/share/flat"
    (cd "$smb/share/flat" && seq -f "2026-03-02 090000 pupil %g pc-1 deadbeef.json" "$n" |
        while read -r name; do : >"$name"; done)
    start=$(date +%s%N)
    ls -f "$share/flat" >/dev/null
    end=$(date +%s%N)
    echo "$n $(((end - start) / 1000000))" >>"$E2E_TMP/listing"
done
rm -rf "$smb/share/flat"
listing_table=$(awk '{ printf "| %d | %d ms |\n", $1, $2 }' "$E2E_TMP/listing")
per_second=$(awk '$2 > 0 { r = $1 * 1000 / $2 } END { printf "%d", r }' "$E2E_TMP/listing")

echo "10,000 results, local folder: load ${local_ms} ms (median of $rounds), worst key ${local_key} ms"
echo "10,000 results, Samba share through GVFS: load ${share_ms} ms, worst key ${share_key} ms"
echo "listing one folder on the share:"
echo "$listing_table"

cat >"$src/docs/class-results-scale.md" <<DOC
# How far a class's results folder goes

Measured by \`make bench\` (\`bench/class_results.sh\`) on $(nproc) cores shared with other
work; the files are the program's own result records (about 2.5 kB each).

## 10,000 results (a year of one class, with room to spare)

| where | load in the window | worst answer to a key press during the load |
|---|---|---|
| a local folder | ${local_ms} ms | ${local_key} ms |
| a Samba share mounted through GVFS | ${share_ms} ms | ${share_key} ms |

The load is from opening the folder to the tables shown: every file listed, read (64 KiB
at most each, eight files at a time), parsed, counted once by its id and summarised, off
the window's thread. A key press is posted to the window every 10 ms meanwhile; the worst
wait is above. On the share each file costs a round trip through GVFS to the server, so
the first look at a year's results takes that long behind a progress bar, with the window
answering throughout; every later look (a Refresh of new results, the 10 s poll) lists
the folder again but reads only the files it has not read before.

## Where a shared folder stops serving

Listing one folder on the share (names only, through the GVFS mount):

| results in the folder | listing |
|---|---|
$listing_table

About $per_second names a second. The window lists the folder and every subfolder on
each look (a watcher cannot see a share's changes, so it looks every 10 s), so a folder
costs more than a second to look at once it holds some $per_second results, and reading
them costs more than listing. One class's results, a subfolder a week, stay well below
that; a whole school in one folder does not.

## A district of 100,000 pupils

Files on a share are the right store for a class or a school: nothing to run, and the
share's own permissions say who reads what. A district with 100,000 pupils (several
million results a year) would keep the same records as rows in a database it already
runs (PostgreSQL, or the student information system's own), one row a result with the
record's fields as columns and its answers as rows of their own, written by a small
service at the district's side rather than by each pupil's machine.

In Orthavel that changes only the two ends: the results writer would send a record to
that service (keeping the outbox for when it is away) instead of renaming a file into
the share, and the class results window would ask the service for one class's records
instead of listing a folder. The record, its reader, the summary, the tables, the charts
and the export stay as they are.
DOC
echo "written to docs/class-results-scale.md"
