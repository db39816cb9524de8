# Shared by the end-to-end tests: a private X server with a window manager, and small
# helpers to drive the real program from outside and read its screen back.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A tool the set-up installs is required, never skipped.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing; 'make test' installs it"
    done
}

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Xvfb on a free display, and openbox so that windows are activated as on a desktop.
start_display() {
    need Xvfb openbox xdotool xwininfo xprop import convert
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 20 test -s "$E2E_TMP/display" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
}

# The id of the visible window whose title matches $1, waiting up to 20 seconds.
find_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || return 1
    echo "$id"
}

# Gives a window the input focus, through the window manager where there is one.
focus_window() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

window_height() { xwininfo -id "$1" | awk '/Height:/ { print $2 }'; }
window_width() { xwininfo -id "$1" | awk '/Width:/ { print $2 }'; }

# The colour at x, y of a PNG as #RRGGBB.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# How many pixels of a region (x y w h) are near the colour $6.
count_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 25% -fill white -opaque "$6" \
        -fill black +opaque white -negate -format '%[fx:round(mean*w*h)]' info:
}

# A private print service: its own configuration, spool and socket under $E2E_TMP,
# never the machine's own. Exports CUPS_SERVER; $CUPS_DIR/out is where printed files go.
start_cups() {
    need cupsd lpadmin lpstat
    CUPS_DIR="$E2E_TMP/cups"
    # cupsd's filters run as the lp user, who must reach the folders below.
    chmod 755 "$E2E_TMP"
    mkdir -p "$CUPS_DIR"/{spool,tmp,cache,state,log,ppd,out}
    chmod 755 "$CUPS_DIR"
    chmod 777 "$CUPS_DIR/out"
    chmod 1777 "$CUPS_DIR/tmp"
    cat >"$CUPS_DIR/cupsd.conf" <<CONF
Listen $CUPS_DIR/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
    cat >"$CUPS_DIR/cups-files.conf" <<CONF
ServerRoot $CUPS_DIR
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
FileDevice Yes
CONF
    cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" \
        >"$CUPS_DIR/log/cupsd.out" 2>&1 &
    E2E_PIDS+=($!)
    export CUPS_SERVER="$CUPS_DIR/cups.sock"
    wait_for 20 lpstat -r || fail "the private cupsd did not start: $(cat "$CUPS_DIR"/log/*)"
}

# A PostScript queue that writes each job to $CUPS_DIR/out/$1.ps, made the default.
add_file_printer() {
    # A scheduler that has just started may still refuse administration for a moment.
    wait_for 20 lpadmin -p "$1" -E -v "file://$CUPS_DIR/out/$1.ps" \
        -m drv:///sample.drv/generic.ppd ||
        fail "could not add printer $1: $(lpadmin -p "$1" -E -v "file://$CUPS_DIR/out/$1.ps" \
            -m drv:///sample.drv/generic.ppd 2>&1; tail -5 "$CUPS_DIR/log/error_log")"
    lpadmin -d "$1" || fail "could not make $1 the default"
}
