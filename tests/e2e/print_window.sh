#!/usr/bin/env bash
# File > Print through a private print service: the printed page holds the window (a
# cyan correction where a wrong row stands); a refused job and a service with no
# printer each give "The form could not be printed." once, and the window stays.
#
#   print_window.sh ORTHAVEL SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 sample=$2 artifacts=$3
mkdir -p "$artifacts"
need ps2pdf pdftoppm
start_display
start_cups
add_file_printer pdfout

# Starts the program in the sample folder; sets $pid and $window.
launch() {
    (cd "$sample" && SDL_AUDIODRIVER=dummy exec "$orthavel") >>"$E2E_TMP/orthavel.log" 2>&1 &
    pid=$!
    E2E_PIDS+=($pid)
    window=$(find_window '^Orthavel$') || fail "the window did not appear"
    focus_window "$window"
    menu=$(($(window_height "$window") - 393))
}

print_from_menu() {
    xdotool key --window "$window" alt+f
    sleep 0.3
    xdotool key p
}

# Counts the Orthavel message boxes on screen (the test window is 539 wide).
message_boxes() {
    local id count=0
    for id in $(xdotool search --onlyvisible --name '^Orthavel$' 2>/dev/null); do
        [ "$(window_width "$id")" -ne 539 ] && count=$((count + 1))
    done
    echo "$count"
}

# Prints, expects exactly one message, closes it, and checks the window stayed.
expect_one_message() {
    print_from_menu
    wait_for 20 sh -c "[ \"\$(xdotool search --onlyvisible --name '^Orthavel\$' | wc -l)\" -ge 2 ]" ||
        fail "$1: no message appeared"
    sleep 0.5
    [ "$(message_boxes)" -eq 1 ] || fail "$1: $(message_boxes) messages"
    local box
    for box in $(xdotool search --onlyvisible --name '^Orthavel$'); do
        [ "$(window_width "$box")" -ne 539 ] && break
    done
    import -window "$box" "$artifacts/print-failed-$1.png"
    focus_window "$box"
    xdotool key Return
    sleep 1
    [ "$(message_boxes)" -eq 0 ] || fail "$1: a second message appeared"
    kill -0 "$pid" || fail "$1: the program ended"
    xdotool search --onlyvisible --name '^Orthavel$' >/dev/null || fail "$1: the window went away"
}

# 1. A finished test with row 1 wrong prints, and the page shows it.
launch
xdotool mousemove --window "$window" 150 $((menu + 37)) click 1
xdotool type --delay 20 "becuase"
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
sleep 0.3
print_from_menu
wait_for 30 test -s "$CUPS_DIR/out/pdfout.ps" || fail "nothing was printed: $(tail -5 "$CUPS_DIR/log/error_log")"
wait_for 30 sh -c '[ -z "$(lpstat -o)" ]' || fail "the job did not finish"
[ "$(message_boxes)" -eq 0 ] || fail "a message appeared although the page printed"
ps2pdf "$CUPS_DIR/out/pdfout.ps" "$E2E_TMP/printed.pdf"
pdftoppm -r 60 -png -singlefile "$E2E_TMP/printed.pdf" "$artifacts/printed-page"
page="$artifacts/printed-page.png"
cyan=$(count_colour "$page" 0 0 10000 10000 "#00FFFF")
blue=$(count_colour "$page" 0 0 10000 10000 "#0000FF")
[ "$cyan" -gt 1000 ] || fail "the printed page has no cyan correction ($cyan pixels)"
[ "$blue" -gt 100 ] || fail "the printed page has no faces ($blue pixels)"
# The job is named after the program and the list.
wait_for 10 grep -q "Orthavel - sample.tst" "$CUPS_DIR/log/page_log" ||
    fail "no job titled 'Orthavel - sample.tst' in the page log: $(cat "$CUPS_DIR/log/page_log")"
kill "$pid"

# 2. A queue that refuses jobs.
cupsreject pdfout 2>/dev/null || lpadmin -p pdfout -o printer-is-accepting-jobs=false
launch
expect_one_message refused
kill "$pid"

# 3. A print service with no printer at all (libcups reads it afresh in a new process).
lpadmin -x pdfout
launch
expect_one_message no-printer
kill "$pid"
echo "PASS: printed page read back; refused and missing printers gave one message each"
