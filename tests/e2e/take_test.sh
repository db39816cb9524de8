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
launch_window "$sample" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$orthavel"

played() { "$wav_in_raw" "$audio" "$sample/$1"; }
loaded() { grep -q "$1" "/proc/$pid/maps"; }

# Sound and printing libraries are opened when first used, not at start-up; the
# synthesiser and the decoders are the sound helper's, never the program's.
loaded libSDL2 && fail "SDL was loaded before the first Read"
loaded libcups && fail "libcups was loaded before the first Print"
[ -z "$(pgrep -P "$pid")" ] || fail "a process was started before the first Read"

# Click "Read  1": the first word plays, and the cursor is in the first answer.
xdotool mousemove --window "$window" 48 $((menu + 36)) click 1
wait_for 10 played because.wav || fail "Read 1 did not play because.wav"
loaded libSDL2 || fail "SDL is not loaded after a Read"
loaded libespeak-ng && fail "the synthesiser was loaded into the program"
xdotool type --delay 20 "because"
# Enter lands on "Read  2" without pressing it, and Space presses it. Had Enter pressed
# it, the cursor would already be in answer 2, the Space would be typed there and
# " friend" would be marked wrong below.
xdotool key Return
xdotool key space
wait_for 10 played friend.wav || fail "Space after Enter did not press Read 2"
xdotool type --delay 20 "friend"
# Enter again lands on "Read  3"; Enter on a focused button presses it.
xdotool key Return
xdotool key Return
wait_for 10 played beautiful.wav || fail "Enter on Read 3 did not play beautiful.wav"
xdotool type --delay 20 "beautifull"
[ "$(played friend.wav)" -gt "$(played because.wav)" ] || fail "sounds played out of order"

# "I'm Done!"
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
row_y() { echo $((menu + 24 + 32 * $1 + 13)); }
shot="$artifacts/finished.png"
finished() { import -window "$window" "$shot" && [ "$(pixel "$shot" 430 "$(row_y 9)")" = "#00FFFF" ]; }
wait_for 10 finished || fail "no correction appeared on the empty row"

# Row 2 is wrong: its correction shows on cyan. Rows 0 and 1 are right: no correction.
[ "$(pixel "$shot" 430 "$(row_y 2)")" = "#00FFFF" ] || fail "no cyan correction on row 3"
[ "$(pixel "$shot" 430 "$(row_y 0)")" != "#00FFFF" ] || fail "a correction on a right row"
[ "$(pixel "$shot" 430 "$(row_y 1)")" != "#00FFFF" ] ||
    fail "a correction on row 2: Enter in answer 1 pressed Read 2"
# Every row has a blue face.
for row in 0 1 2 9; do
    blue=$(count_colour "$shot" 248 $((menu + 24 + 32 * row)) 30 30 "#0000FF")
    [ "$blue" -gt 40 ] || fail "no face on row $((row + 1)) ($blue blue pixels)"
done

# With sound started, SIGTERM still ends the program (SDL installs no handler for it).
kill -TERM "$pid"
wait_for 10 has_ended "$pid" || fail "SIGTERM did not end the program after a sound"
echo "PASS: took the test; screenshot in $shot"
