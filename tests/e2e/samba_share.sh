# shellcheck shell=bash
# A school's file share of the test's own, as the desktop mounts one: smbd with its own
# configuration and state on a free port of lo, a guest share [class], mounted through GVFS
# (gvfsd, its FUSE bridge, gio mount) under the caller's session bus. Sourced after lib.sh;
# start_share sets $share (the mounted folder), $server (smbd's own folders: the share's
# files are in $server/class) and $port; stop_share stops it all, each part by its PID.
need smbd smbclient gio gdbus fusermount /usr/libexec/gvfsd

export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
[ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 0700 "$XDG_RUNTIME_DIR"
server="$E2E_TMP/samba"
mkdir -p "$server"/{lock,state,cache,pid,private,ncalrpc,class}

# A port of lo that nothing listens on now; smbd is started on it, and on another when some
# other test took it meanwhile.
free_port() {
    local port
    for _ in $(seq 100); do
        port=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

smbd_pid=""
start_smbd() {
    cat >"$server/smb.conf" <<CONF
[global]
smb ports = $port
interfaces = lo
bind interfaces only = yes
lock directory = $server/lock
state directory = $server/state
cache directory = $server/cache
pid directory = $server/pid
private dir = $server/private
ncalrpc dir = $server/ncalrpc
log file = $server/smbd.log
map to guest = Bad User
server role = standalone server
load printers = no
disable spoolss = yes
[class]
path = $server/class
read only = no
guest ok = yes
force user = root
CONF
    smbd --foreground --no-process-group -s "$server/smb.conf" >>"$server/smbd.out" 2>&1 &
    smbd_pid=$!
    wait_for 30 smbclient -p "$port" -N //127.0.0.1/class -c ls
}

# The server goes as a server that is switched off would: its processes for the open
# connections with it (smbd waits for them on a plain stop), each by its PID.
stop_smbd() {
    local child
    for child in $(pgrep -P "$smbd_pid" || true); do
        kill -KILL "$child" 2>/dev/null || true
    done
    kill -KILL "$smbd_pid" 2>/dev/null || true
    wait "$smbd_pid" 2>/dev/null || true
    wait_for 10 sh -c "! smbclient -p $port -N //127.0.0.1/class -c ls" ||
        fail "smbd did not stop"
}

# The share mounted as Files mounts it (again, after GVFS dropped it).
mount_share() {
    timeout 60 gio mount -a "smb://127.0.0.1:$port/class" </dev/null >>"$E2E_TMP/gio.log" 2>&1
}

start_share() {
    started=no
    for _ in 1 2 3; do
        port=$(free_port) || fail "no free port on lo"
        if start_smbd; then
            started=yes
            break
        fi
        stop_smbd
    done
    [ "$started" = yes ] || fail "smbd would not start: $(tail -n 5 "$server/smbd.log" 2>/dev/null)"

    # GVFS as the desktop runs it: the daemon, which starts its FUSE bridge under
    # XDG_RUNTIME_DIR/gvfs, then the share mounted as Files mounts it.
    /usr/libexec/gvfsd --replace >"$E2E_TMP/gvfsd.log" 2>&1 &
    gvfsd_pid=$!
    wait_for 20 gdbus call --session --dest org.gtk.vfs.Daemon --object-path /org/gtk/vfs/Daemon \
        --method org.freedesktop.DBus.Peer.Ping || fail "gvfsd did not start"
    mount_share || fail "gio mount failed: $(tail -n 3 "$E2E_TMP/gio.log")"
    share="$XDG_RUNTIME_DIR/gvfs/smb-share:port=$port,server=127.0.0.1,share=class"
    wait_for 20 test -d "$share" || fail "the share did not appear at $share"
}

# The share unmounted, then GVFS's daemon and the backends and FUSE bridge it started, and the
# server, each by its PID, before what lib.sh started.
stop_share() {
    timeout 30 gio mount -u "smb://127.0.0.1:$port/class" >/dev/null 2>&1 || true
    local child
    for child in $(pgrep -P "$gvfsd_pid" || true); do
        kill "$child" 2>/dev/null || true
    done
    stop_pid "$gvfsd_pid"
    fusermount -u "$XDG_RUNTIME_DIR/gvfs" 2>/dev/null || true
    stop_smbd
}

