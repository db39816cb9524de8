#!/usr/bin/env bash
# A teacher makes a whole list in the real editor by keyboard alone: ten words, two of
# them recorded from the microphone (SDL's disk driver records from a file of a word),
# one a chosen file, seven spoken, in French, saved through the Save List dialog. The
# test window takes it, as the editor offers, and each Read plays what was made: the recordings, the
# chosen file, and the seven words spoken by a helper speaking French. Then a save into
# a folder that cannot be written says so and leaves the list and its sounds byte for
# byte, and once the folder can be written the same change saves.
#
#   edit_list.sh ORTHAVEL TONE_RAW HEARD_IN_RAW WAV_IN_RAW SPEECH_IN_RAW SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 tone_raw=$2 heard_in_raw=$3 wav_in_raw=$4 speech_in_raw=$5 sample=$6 artifacts=$7
mkdir -p "$artifacts"
need sha256sum chattr lsattr
start_display

lists="$E2E_TMP/lists"
phone="$E2E_TMP/phone"
mkdir -p "$lists" "$phone"
cp "$sample/beautiful.wav" "$phone/Beautiful Take 2.wav"
microphone="$E2E_TMP/microphone.raw"
"$tone_raw" "$microphone"
audio="$E2E_TMP/audio.raw"
launch_window "$lists" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
    SDL_DISKAUDIOFILEIN="$microphone" "$orthavel" "$sample/sample.tst"

# The editor's window, by its title, focused; sets $editor.
find_editor() {
    editor=$(find_window "$1") || fail "no editor window titled $1"
    focus_window "$editor"
}
# Types into the file dialog titled $1 the path $2, and takes it.
through_dialog() {
    local dialog
    dialog=$(find_window "^$1\$") || fail "the $1 dialog did not appear"
    focus_window "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
    wait_for 10 not_viewable "$dialog" || fail "the $1 dialog stayed open"
    focus_window "$editor"
}
# Records a row: $1 starts it (Space on its Record, or Alt+R anywhere in the row), the
# word plays into the microphone, and Space on the button, which now has the focus, stops.
record() {
    xdotool key "$1"
    sleep 1.8
    xdotool key space
    sleep 0.5
}

menu_command f n
find_editor '^New List - Orthavel$'
words=(because friend beautiful necessary island separate February library different believe)
# The focus starts in word 1; Enter moves on to the next word.
for word in "${words[@]}"; do
    xdotool type --delay 10 "$word"
    xdotool key Return
done
# Words 1 and 2 recorded: Alt and the row's number reach its word, Tab its Record.
xdotool key alt+1 Tab
record space
xdotool key alt+2
record alt+r
# Word 3 a chosen file: Alt+3, then Tab past Record and Play to Choose File...
xdotool key alt+3 Tab Tab Tab space
through_dialog "Choose a Sound" "$phone/Beautiful Take 2.wav"
# French, by its name in the language box (a space would open its list).
xdotool key alt+l
xdotool type --delay 20 "French"
snapshot "$editor" "$artifacts/editor-filled.png"
xdotool key alt+s
through_dialog "Save List" "$lists/week 5.tst"
# A new list is offered to the test; Enter takes the default, the test.
wait_message_box "the offer to take the test on the new list"
snapshot "$box" "$artifacts/take-the-test.png"
close_message_box "$box"
find_editor '^week 5.tst - Orthavel$'
snapshot "$editor" "$artifacts/editor-saved.png"

list="$lists/week 5.tst"
[ -f "$list" ] || fail "no list was saved"
expected=$(printf '"%s","%s"\r\n' because because.wav friend friend.wav beautiful beautiful.wav \
    necessary "" island "" separate "" February "" library "" different "" believe ""
printf '"#language","fr"\r\n')
[ "$(cat "$list")" = "$expected" ] || fail "the list saved is not the list made:
$(cat -A "$list")"
cmp -s "$lists/beautiful.wav" "$phone/Beautiful Take 2.wav" || fail "the chosen file was not copied"
for recorded in because friend; do
    [ "$(head -c 4 "$lists/$recorded.wav")" = RIFF ] || fail "$recorded.wav is no WAVE file"
done
[ -z "$(find "$lists" -name '.*' -newer "$microphone")" ] || fail "the save left temporary files"
xdotool key alt+c
wait_for 10 not_viewable "$editor" || fail "the editor did not close after its save"

# The test has taken it; each Read plays what was made.
focus_window "$window"
: >"$audio.mark"
words_heard() { "$speech_in_raw" "$audio" 2>/dev/null | wc -l; }
for row in "${!words[@]}"; do
    before=$(words_heard)
    # The focus is on this row's Read: Space reads, Enter in the answer moves on.
    xdotool key space
    case $row in
    0) wait_for 10 "$heard_in_raw" "$audio" "$lists/because.wav" || fail "Read 1 did not play the recording" ;;
    1) wait_for 10 "$heard_in_raw" "$audio" "$lists/friend.wav" || fail "Read 2 did not play the recording" ;;
    2) wait_for 10 "$wav_in_raw" "$audio" "$lists/beautiful.wav" || fail "Read 3 did not play the chosen file" ;;
    esac
    heard_more() { [ "$(words_heard)" -gt "$before" ]; }
    wait_for 10 heard_more || fail "Read $((row + 1)) was not heard out"
    xdotool key Return
done
[ "$(words_heard)" -eq 10 ] || fail "$(words_heard) sounds were heard, not 10"
# The recordings are the word as recorded, trimmed: some 0.6 s of tone and 60 ms either side.
read -r _ first < <("$speech_in_raw" "$audio")
awk -v s="$first" 'BEGIN { exit !(s > 0.55 && s < 0.8) }' || fail "the first recording lasted $first s"
helper=$(pgrep -P "$pid" -f orthavel-sound-helper | head -n 1)
[ -n "$helper" ] || fail "no sound helper spoke the words"
tr '\0' ' ' <"/proc/$helper/cmdline" | grep -qE 'orthavel-sound-helper [0-9]+ fr $' ||
    fail "the sound helper does not speak French: $(tr '\0' ' ' <"/proc/$helper/cmdline")"

# A save into a folder that cannot be written: as root (which writes anywhere the
# permissions forbid) the folder is made immutable, and made mutable again whatever happens.
(cd "$lists" && sha256sum -- *) >"$E2E_TMP/before.sums"
unlock() { chattr -i "$lists" 2>/dev/null || true; chmod 755 "$lists" 2>/dev/null || true; }
trap 'unlock; cleanup' EXIT
if [ "$(id -u)" -eq 0 ]; then
    chattr +i "$lists" || fail "the folder cannot be made read-only here (chattr +i): $(lsattr -d "$lists" 2>&1)"
else
    chmod 555 "$lists"
fi
focus_window "$window"
menu_command f l
find_editor '^week 5.tst - Orthavel$'
xdotool key alt+4
xdotool key End
xdotool type --delay 10 "s"
xdotool key alt+1
record alt+r
xdotool key alt+s
wait_message_box "the failed save"
snapshot "$box" "$artifacts/save-failed.png"
close_message_box "$box"
(cd "$lists" && sha256sum -- *) >"$E2E_TMP/after.sums"
diff "$E2E_TMP/before.sums" "$E2E_TMP/after.sums" || fail "the failed save changed the list or its sounds"
unlock
# Closing asks to save the changes: Enter takes the default, Save, and now it saves.
find_editor '^week 5.tst\* - Orthavel$'
xdotool key alt+c
wait_message_box "closing with changes"
close_message_box "$box"
wait_for 10 not_viewable "$editor" || fail "the editor did not close once saved"
grep -q '^"necessarys",""' "$list" || fail "the change was not saved: $(cat -A "$list")"
# Recorded again, word 1 has a file of its own; the old recording has gone with the save.
grep -q '^"because","because-2.wav"' "$list" || fail "word 1 does not name its new recording: $(cat -A "$list")"
[ ! -e "$lists/because.wav" ] || fail "the old recording of word 1 was left behind"
[ -z "$(find "$lists" -name '.*')" ] || fail "the save left files of its own: $(find "$lists" -name '.*')"
# The test window loaded it again.
focus_window "$window"
xdotool key space
snapshot "$window" "$artifacts/after-edit.png"
echo "PASS: a list made by keyboard, saved, read back; a failed save changed nothing"
