# shellcheck shell=bash
# Shared by the end-to-end tests: a private X server with a window manager, and small
# helpers to drive the real program from outside and read its screen back. Sourced, never
# run: the variables the helpers set ($pid, $window, $menu, $box) are the tests' to read.
set -euo pipefail

# Says why, and leaves what the screen showed and what the program printed beside the
# test's other artifacts, so that a failure can be read afterwards.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${artifacts:-}" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$artifacts/failed-$(basename "$0" .sh).png" 2>/dev/null || true
        echo "the screen at the failure: $artifacts/failed-$(basename "$0" .sh).png" >&2
    fi
    if [ -s "${E2E_TMP:-}/orthavel.log" ]; then
        echo "the program printed:" >&2
        tail -n 20 "$E2E_TMP/orthavel.log" >&2
    fi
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
# Stops what the test started, newest first (the program before its display), each by
# its PID, waiting for it to end.
cleanup() {
    local k
    for ((k = ${#E2E_PIDS[@]} - 1; k >= 0; k--)); do
        stop_pid "${E2E_PIDS[k]}"
    done
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# Ends a process the test started and waits until it has gone (one the test paused with
# SIGSTOP is let go on, or it would never take the signal).
stop_pid() {
    kill "$1" 2>/dev/null || true
    kill -CONT "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The test window's client area, in pixels at scale 1: 8085 x 5895 twips. The menu bar
# sits above it, so the window is taller by the menu bar's height.
FORM_WIDTH=539
CLIENT_HEIGHT=393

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
# Now and then, with many tests starting at once, a display is announced that nothing
# can then connect to; what was seen is printed and the display started afresh, up to
# three times.
start_display() {
    need Xvfb openbox xdotool xwininfo xprop import convert
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    local attempt
    for attempt in 1 2 3; do
        try_display && return 0
        echo "the display did not come up (attempt $attempt): $display_trouble" >&2
        echo "Xvfb said: $(cat "$E2E_TMP/xvfb.log")" >&2
        echo "openbox said: $(cat "$E2E_TMP/openbox.log" 2>/dev/null)" >&2
        stop_display
    done
    fail "no display would start"
}

display_pids=()
display_trouble=""
# One attempt: the server, a client's connection to it, then the window manager.
try_display() {
    rm -f "$E2E_TMP/display" "$E2E_TMP/openbox.log"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    display_pids=($!)
    E2E_PIDS+=($!)
    if ! wait_for 20 test -s "$E2E_TMP/display"; then
        display_trouble="Xvfb named no display"
        return 1
    fi
    DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
    export DISPLAY
    if ! wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK; then
        display_trouble="nothing could connect to $DISPLAY (Xvfb $(kill -0 "${display_pids[0]}" 2>/dev/null && echo running || echo ended))"
        return 1
    fi
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    display_pids+=($!)
    E2E_PIDS+=($!)
    if ! wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        display_trouble="openbox did not start on $DISPLAY"
        return 1
    fi
}

# Stops a failed attempt's server and window manager and forgets them.
stop_display() {
    local started kept=() k
    for started in "${display_pids[@]}"; do
        stop_pid "$started"
    done
    for k in "${E2E_PIDS[@]}"; do
        [[ " ${display_pids[*]} " == *" $k "* ]] || kept+=("$k")
    done
    E2E_PIDS=("${kept[@]}")
    display_pids=()
    unset DISPLAY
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

# Starts a program in folder $1 (the rest is its command line, `env` first for extra
# variables) and sets $pid; its output goes to $E2E_TMP/orthavel.log.
launch() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") </dev/null >>"$E2E_TMP/orthavel.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
}

# As launch, then waits for the test window and gives it the focus; sets $window and
# $menu, the height of the menu bar above the client area.
launch_window() {
    launch "$@"
    # A list that keeps its pupils' results says so after the program's name.
    window=$(find_window '^Orthavel( .*)?$') ||
        fail "the window did not appear: $(cat "$E2E_TMP/orthavel.log")"
    [ "$(window_width "$window")" -eq "$FORM_WIDTH" ] ||
        fail "a $(window_width "$window") wide window appeared instead of the test window"
    focus_window "$window"
    # shellcheck disable=SC2034 # read by the test that sourced this file
    menu=$(($(window_height "$window") - CLIENT_HEIGHT))
}

# How many windows of the program are on screen (menus and message boxes count).
visible_windows() {
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l
}
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }
windows_back_to() { [ "$(visible_windows)" -eq "$1" ]; }

# Chooses a menu command by its access keys: Alt+$1 opens the menu, $2 the item. The
# item's key is sent once the menu is on screen and painted, so the menu has taken the
# keyboard by then.
menu_command() {
    local before popup
    focus_window "$window"
    before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort)
    xdotool key --window "$window" "alt+$1"
    wait_for 10 more_windows_than "$(echo "$before" | wc -l)" || fail "the menu did not open"
    popup=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --pid "$pid" | sort) | head -n 1)
    wait_for 10 painted "$popup" "$E2E_TMP/menu.png" || fail "the menu was never painted"
    xdotool key "$2"
}

# Ids of the Orthavel message boxes on screen: the windows titled "Orthavel" that are
# not the test window.
message_boxes() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Orthavel$' 2>/dev/null); do
        [ "$(window_width "$id")" -ne "$FORM_WIDTH" ] && echo "$id"
    done
    return 0
}

any_message_box() { [ -n "$(message_boxes)" ]; }

# Waits for exactly one message box and sets $box to it.
wait_message_box() {
    wait_for 20 any_message_box || fail "$1: no message appeared"
    [ "$(message_boxes | wc -l)" -eq 1 ] || fail "$1: $(message_boxes | wc -l) messages"
    # shellcheck disable=SC2034 # read by the test that sourced this file
    box=$(message_boxes)
}

not_viewable() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Closes message box $1 with Enter and waits until it has gone.
close_message_box() {
    focus_window "$1"
    xdotool key Return
    wait_for 10 not_viewable "$1" || fail "the message box did not close"
}

# Shows that the test window takes input again (no modal box in the way): its File
# menu opens, and Escape closes it.
window_answers() {
    local before
    focus_window "$window"
    before=$(visible_windows)
    xdotool key --window "$window" alt+f
    wait_for 10 more_windows_than "$before" || return 1
    xdotool key Escape
    wait_for 10 windows_back_to "$before"
}

# A screenshot of window $1 in $2, once it is painted (more than a few colours).
snapshot() {
    wait_for 10 painted "$1" "$2" || fail "window $1 was never painted"
}
painted() { import -window "$1" "$2" && [ "$(convert "$2" -format %k info:)" -gt 8 ]; }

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
PreserveJobFiles Yes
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
