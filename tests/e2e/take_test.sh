#!/usr/bin/env bash
# A pupil takes the test on the sample list in the real window, with real X input:
# Read buttons speak (SDL's disk driver records what was played), Enter walks the rows,
# "I'm Done!" shows the faces and the cyan corrections.
#
#   take_test.sh ORTHAVEL WAV_IN_RAW SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 wav_in_raw=$2 sample=$3 artifacts=$4
mkdir -p "$artifacts"
start_display

audio="$E2E_TMP/audio.raw"
(cd "$sample" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" exec "$orthavel") \
    >"$E2E_TMP/orthavel.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$(find_window '^Orthavel$') || fail "the window did not appear"
focus_window "$window"
# The menu bar sits above the 393-pixel client area.
menu=$(($(window_height "$window") - 393))
[ "$(window_width "$window")" -eq 539 ] || fail "window is $(window_width "$window") wide"

played() { "$wav_in_raw" "$audio" "$sample/$1"; }
loaded() { grep -q "$1" "/proc/$pid/maps"; }

# Sound and printing libraries are opened when first used, not at start-up.
loaded libSDL2 && fail "SDL was loaded before the first Read"
loaded libcups && fail "libcups was loaded before the first Print"

# Click "Read  1": the first word plays, and the cursor is in the first answer.
xdotool mousemove --window "$window" 48 $((menu + 36)) click 1
wait_for 10 played because.wav || fail "Read 1 did not play because.wav"
loaded libSDL2 || fail "SDL is not loaded after a Read"
xdotool type --delay 20 "because"
# Enter lands on "Read  2" without pressing it; Space presses it.
xdotool key Return
sleep 0.5
played friend.wav && fail "Enter in answer 1 pressed Read 2"
xdotool key space
wait_for 10 played friend.wav || fail "Space after Enter did not press Read 2"
xdotool type --delay 20 "freind"
# Enter again lands on "Read  3"; Enter on a focused button presses it.
xdotool key Return
xdotool key Return
wait_for 10 played beautiful.wav || fail "Enter on Read 3 did not play beautiful.wav"
xdotool type --delay 20 "beautiful"
[ "$(played friend.wav)" -gt "$(played because.wav)" ] || fail "sounds played out of order"

# "I'm Done!"
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
sleep 0.5
shot="$artifacts/finished.png"
import -window "$window" "$shot"

row_y() { echo $((menu + 24 + 32 * $1 + 13)); }
# Row 1 is wrong: its correction shows on cyan. Rows 0 and 2 are right: no correction.
[ "$(pixel "$shot" 430 "$(row_y 1)")" = "#00FFFF" ] || fail "no cyan correction on row 2"
[ "$(pixel "$shot" 430 "$(row_y 0)")" != "#00FFFF" ] || fail "a correction on a right row"
[ "$(pixel "$shot" 430 "$(row_y 2)")" != "#00FFFF" ] || fail "a correction on row 3"
[ "$(pixel "$shot" 430 "$(row_y 9)")" = "#00FFFF" ] || fail "no correction on the empty row"
# Every row has a blue face.
for row in 0 1 2 9; do
    blue=$(count_colour "$shot" 248 $((menu + 24 + 32 * row)) 30 30 "#0000FF")
    [ "$blue" -gt 40 ] || fail "no face on row $((row + 1)) ($blue blue pixels)"
done

# With sound started, SIGTERM still ends the program (SDL installs no handler for it).
kill -TERM "$pid"
wait_for 10 sh -c "! kill -0 $pid" || fail "SIGTERM did not end the program after a sound"
echo "PASS: took the test; screenshot in $shot"
