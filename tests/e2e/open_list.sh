#!/usr/bin/env bash
# File > Open through the real dialog: Alt+F, O opens "File Open"; a list that ends
# early is named in a message and, once it is closed, the focus is back where it was;
# typing a list's path and pressing Enter loads it and puts the focus on "Read  1", so
# Space speaks the new list's first word.
#
#   open_list.sh ORTHAVEL WAV_IN_RAW SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 wav_in_raw=$2 sample=$3 artifacts=$4
mkdir -p "$artifacts"
start_display

# A list in a folder of its own whose first word is spoken by the sample's library.wav.
lists="$E2E_TMP/lists for week 3"
mkdir -p "$lists"
cp "$sample/library.wav" "$lists/"
{
    printf '"library","library.wav"\r\n'
    for i in 2 3 4 5 6 7 8 9 10; do printf '"word%s","none.wav"\r\n' "$i"; done
} >"$lists/week 3.tst"

# And one that ends after its fifth word and sound.
head -n 5 "$lists/week 3.tst" >"$lists/short.tst"

audio="$E2E_TMP/audio.raw"
launch_window "$sample" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$orthavel"

# Chooses File > Open and the list $1 in the dialog.
open_through_dialog() {
    menu_command f o
    dialog=$(find_window '^File Open$') || fail "the File Open dialog did not appear"
    snapshot "$dialog" "$artifacts/file-open.png"
    focus_window "$dialog"
    # The name box has the focus and holds "*.tst"; replace it with the path.
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
    wait_for 10 not_viewable "$dialog" || fail "the dialog stayed open"
}

# The focus on "Read  1" of the sample, then a list that fails: the message says so, and
# once it is closed Space still reads the sample's first word.
xdotool key Tab
open_through_dialog "$lists/short.tst"
wait_message_box "the list that ends early"
snapshot "$box" "$artifacts/open-failed.png"
close_message_box "$box"
focus_window "$window"
xdotool key space
wait_for 10 "$wav_in_raw" "$audio" "$sample/because.wav" ||
    fail "after the failed Open, Space did not read the sample's first word"

open_through_dialog "$lists/week 3.tst"

# The focus is on "Read  1" of the new list: Space speaks library.wav, found beside it.
focus_window "$window"
xdotool key space
wait_for 10 "$wav_in_raw" "$audio" "$sample/library.wav" ||
    fail "Space after Open did not play the new list's first sound"
echo "PASS: opened a list through the dialog"
