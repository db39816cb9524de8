#!/usr/bin/env bash
# A pupil practises until every word is right, with real X input: finishes with three
# words wrong, tries the wrong words again (the right rows keep their answers, the cursor
# starts at the first wrong row's Read button), still gets one wrong, tries again, gives a
# name and prints through a private print service. The document the service was sent
# holds the name and the three tries' counts.
#
#   practice_print.sh ORTHAVEL SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 sample=$2 artifacts=$3
mkdir -p "$artifacts"
need pdftotext pdftoppm
start_display
start_cups
add_file_printer pdfout

launch_window "$sample" env SDL_AUDIODRIVER=dummy "$orthavel"

row_y() { echo $((menu + 24 + 32 * $1 + 13)); }
read_button() { xdotool mousemove --window "$window" 48 $((menu + 36 + 32 * $1)) click 1; }
done_button() { xdotool mousemove --window "$window" 72 $((menu + 372)) click 1; }
shot="$E2E_TMP/window.png"
cyan_on() { [ "$(pixel "$shot" 430 "$(row_y "$1")")" = "#00FFFF" ]; }
face_on() { [ "$(count_colour "$shot" 248 $((menu + 24 + 32 * $1)) 30 30 "#0000FF")" -gt 40 ]; }
# Waits until the window shows a correction on row $1 (or, with "no", none), and keeps
# that screenshot in $shot.
shows_correction() {
    import -window "$window" "$shot" || return 1
    if [ "${2:-}" = no ]; then
        cyan_on "$1" && return 1
        return 0
    fi
    cyan_on "$1"
}

# The sample list: because, friend, beautiful, necessary, island, separate, February,
# library, different, believe. Rows 2, 5 and 7 are misspelt. Each answer ends with Enter,
# which lands on the next Read button, and Space presses it.
read_button 0
for answer in because friend beatiful necessary island seperate February libary different \
    believe; do
    xdotool type --delay 20 "$answer"
    xdotool key Return
    [ "$answer" = believe ] || xdotool key space
done
# Enter after the last answer lands on "I'm Done!"; Enter presses it.
xdotool key Return
wait_for 10 shows_correction 7 || fail "the first finish showed no correction on row 8"
for row in 2 5; do cyan_on "$row" || fail "no correction on row $((row + 1)) after the first finish"; done
cp "$shot" "$artifacts/practice-first-finish.png"

# Test > Try the Wrong Words Again: the three corrections go, the right rows keep their
# faces, and the cursor is on "Read  3", so Space reads it and the answer goes in row 2.
menu_command t t
wait_for 10 shows_correction 7 no || fail "row 8's correction stayed after Try the Wrong Words Again"
for row in 2 5; do ! cyan_on "$row" || fail "row $((row + 1))'s correction stayed"; done
for row in 0 1 3 9; do face_on "$row" || fail "row $((row + 1)) lost its face"; done
cp "$shot" "$artifacts/practice-retry.png"
xdotool key space
xdotool type --delay 20 "beautiful"
read_button 5
xdotool type --delay 20 "separate"
read_button 7
xdotool type --delay 20 "libary"
done_button
wait_for 10 shows_correction 7 || fail "the second finish showed no correction on row 8"
for row in 2 5; do ! cyan_on "$row" || fail "row $((row + 1)) is still wrong after the second finish"; done

# Again, and this time all right.
menu_command t t
wait_for 10 shows_correction 7 no || fail "row 8's correction stayed after the second retry"
xdotool key space
xdotool type --delay 20 "library"
done_button
right_at_last() { import -window "$window" "$shot" && ! cyan_on 7 && face_on 7; }
wait_for 10 right_at_last || fail "row 8 has no smiling face after the third finish"

# Test > Your Name...
menu_command t n
dialog=$(find_window '^Your Name$') || fail "no Your Name dialog"
focus_window "$dialog"
xdotool type --delay 20 "Anna Smith"
xdotool key Return
wait_for 10 not_viewable "$dialog" || fail "the Your Name dialog stayed"

# File > Print, and the document the print service was sent read back.
menu_command f p
wait_for 30 test -s "$CUPS_DIR/out/pdfout.ps" || fail "nothing was printed: $(tail -5 "$CUPS_DIR/log/error_log")"
[ -z "$(message_boxes)" ] || fail "a message appeared although the page printed"
documents=("$CUPS_DIR"/spool/d*-001)
sent=${documents[0]}
[ -f "$sent" ] || fail "the print service kept no document"
pdftotext -layout "$sent" "$E2E_TMP/printed.txt" || fail "no text could be read off the page"
printed=$(cat "$E2E_TMP/printed.txt")
for line in "Name: Anna Smith" "sample.tst" \
    "First try: 7 of 10 spelt as in the list. Second try: 9 of 10. Third try: 10 of 10."; do
    grep -qF "$line" "$E2E_TMP/printed.txt" || fail "the page does not say \"$line\": $printed"
done
pdftoppm -r 60 -png -singlefile "$sent" "$artifacts/practice-page"
stop_pid "$pid"
echo "PASS: three tries practised and printed with the name; the page is in $artifacts/practice-page.png"
