#!/usr/bin/env bash
# File > Print through a private print service: the printed page holds the window (a
# cyan correction where a wrong row stands); a refused job and a service with no
# printer each give "The form could not be printed." once, and the window stays. A
# service that does not answer (paused) is waited on for a few seconds, with the window
# going on meanwhile and File > Exit ending the program at once.
#
#   print_window.sh ORTHAVEL PRINT_REASON SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 print_reason=$2 sample=$3 artifacts=$4
mkdir -p "$artifacts"
need ps2pdf pdftoppm
start_display
start_cups
cupsd=${E2E_PIDS[-1]}
add_file_printer pdfout

start_program() { launch_window "$sample" env SDL_AUDIODRIVER=dummy "$orthavel"; }
no_jobs_left() { [ -z "$(lpstat -o)" ]; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# What the print service's state makes the printer say, through the same CupsPrinter, in
# a few seconds at most.
expect_reason() {
    local said start took
    start=$(now_ms)
    said=$(QT_QPA_PLATFORM=offscreen "$print_reason" 2>/dev/null)
    took=$(($(now_ms) - start))
    ((took < 8000)) || fail "the printer took ${took} ms to say \"$said\""
    # $1 is a pattern: the print service's own answer stands where it has a "*".
    # shellcheck disable=SC2053
    [[ "$said" == $1 ]] || fail "the printer said \"$said\", not \"$1\""
}

# Prints, expects exactly one message, closes it, and checks that the window stayed and
# takes input again (no second message in the way).
expect_one_message() {
    menu_command f p
    wait_message_box "$1"
    snapshot "$box" "$artifacts/print-failed-$1.png"
    close_message_box "$box"
    window_answers || fail "$1: the window does not answer after the message"
    [ -z "$(message_boxes)" ] || fail "$1: a second message appeared"
    kill -0 "$pid" || fail "$1: the program ended"
}

# 1. A finished test with row 1 wrong prints, and the page shows it.
start_program
xdotool mousemove --window "$window" 150 $((menu + 37)) click 1
xdotool type --delay 20 "becuase"
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
menu_command f p
wait_for 30 test -s "$CUPS_DIR/out/pdfout.ps" || fail "nothing was printed: $(tail -5 "$CUPS_DIR/log/error_log")"
wait_for 30 no_jobs_left || fail "the job did not finish"
window_answers || fail "the window does not answer after printing"
[ -z "$(message_boxes)" ] || fail "a message appeared although the page printed"
ps2pdf "$CUPS_DIR/out/pdfout.ps" "$E2E_TMP/printed.pdf"
# The header: the list, and the count from the answers (row 1 misspelt, the rest empty),
# read off the document the print service was sent (it keeps it in its spool).
documents=("$CUPS_DIR"/spool/d*-001)
sent=${documents[0]}
[ -f "$sent" ] || fail "the print service kept no document"
pdftotext "$sent" "$E2E_TMP/printed.txt" || fail "no text could be read off the page"
grep -q "sample.tst" "$E2E_TMP/printed.txt" || fail "the page does not name the list: $(cat "$E2E_TMP/printed.txt")"
grep -q "0 of 10 spelt as in the list" "$E2E_TMP/printed.txt" ||
    fail "the page does not give the count: $(cat "$E2E_TMP/printed.txt")"
pdftoppm -r 60 -png -singlefile "$E2E_TMP/printed.pdf" "$artifacts/printed-page"
page="$artifacts/printed-page.png"
cyan=$(count_colour "$page" 0 0 10000 10000 "#00FFFF")
blue=$(count_colour "$page" 0 0 10000 10000 "#0000FF")
[ "$cyan" -gt 1000 ] || fail "the printed page has no cyan correction ($cyan pixels)"
# The window is as large as the page allows: turned to landscape, it covers well over
# half the sheet (upright it would cover about 40%).
read -r page_w page_h <<<"$(identify -format '%w %h' "$page")"
read -r ink_w ink_h <<<"$(convert "$page" -fuzz 5% -trim -format '%w %h' info:)"
((ink_w * ink_h * 100 > 60 * page_w * page_h)) ||
    fail "the window covers only ${ink_w}x${ink_h} of the ${page_w}x${page_h} page"
[ "$blue" -gt 100 ] || fail "the printed page has no faces ($blue pixels)"
# The job is named after the program and the list.
wait_for 10 grep -q "Orthavel - sample.tst" "$CUPS_DIR/log/page_log" ||
    fail "no job titled 'Orthavel - sample.tst' in the page log: $(cat "$CUPS_DIR/log/page_log")"
stop_pid "$pid"

# 2. A print service paused (SIGSTOP) before File > Print takes the connection and answers
# nothing: it is given up on after a few seconds, not taken for one without a printer.
kill -STOP "$cupsd"
expect_reason "The print service did not answer."
start_program
before_print="$E2E_TMP/before-print.png"
snapshot "$window" "$before_print"
printed_at=$(now_ms)
menu_command f p
# Meanwhile the window goes on: its menu opens and closes, and what is typed shows.
window_answers || fail "the window does not answer while the print service is waited on"
xdotool mousemove --window "$window" 150 $((menu + 37)) click 1
xdotool type --delay 20 "ok"
while_waiting="$artifacts/print-waiting.png"
snapshot "$window" "$while_waiting"
changed=$(compare -metric AE "$before_print" "$while_waiting" null: 2>&1 || true)
if [ -z "$(message_boxes)" ]; then
    ((changed > 50)) || fail "the window did not repaint what was typed while it waited ($changed pixels)"
else
    # A busy machine can take the whole wait over the steps above: the message may then
    # be up already, but never before the service was given its few seconds.
    soon=$(($(now_ms) - printed_at))
    ((soon >= 5000)) || fail "the message came after ${soon} ms, before the service was given its time"
    echo "the message was up before the window was looked at (${soon} ms): the repaint was not judged"
fi
wait_message_box paused
took=$(($(now_ms) - printed_at))
# Given up on well before the minute libcups would wait; the room is for a busy machine.
((took < 30000)) || fail "the message came after ${took} ms"
snapshot "$box" "$artifacts/print-failed-paused.png"
close_message_box "$box"
window_answers || fail "the window does not answer after the message"
stop_pid "$pid"

# 3. Paused again, File > Exit while the print waits: the program ends at once, cleanly.
start_program
menu_command f p
menu_command f e
wait_for 20 has_ended "$pid" || fail "the program did not end on File > Exit while printing"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with status $status on File > Exit while printing"
kill -CONT "$cupsd"
wait_for 10 no_jobs_left || fail "jobs were left: $(lpstat -o)"

# 4. A queue that refuses jobs: the reason is the print service's own answer.
cupsreject pdfout 2>/dev/null || lpadmin -p pdfout -o printer-is-accepting-jobs=false
expect_reason "The print service answered: *"
start_program
expect_one_message refused
stop_pid "$pid"

# 5. A print service with no printer at all (libcups reads it afresh in a new process).
lpadmin -x pdfout
expect_reason "No default printer is set up."
start_program
expect_one_message no-printer
stop_pid "$pid"

# 6. No print service at all.
CUPS_SERVER="$E2E_TMP/no-such-service.sock" expect_reason "The print service cannot be reached."
echo "PASS: printed page read back; refused and missing printers gave one message each;" \
    "a paused print service was given up on while the window went on"
