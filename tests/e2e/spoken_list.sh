#!/usr/bin/env bash
# A list with no recordings at all is a whole test: every Read speaks its word through
# the synthesiser in the walled-off sound helper (SDL's disk driver records what was
# played), and the pupil who types what was heard scores 100%.
#
#   spoken_list.sh ORTHAVEL SPEECH_IN_RAW ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 speech_in_raw=$2 artifacts=$3
mkdir -p "$artifacts"
start_display

words=(because friend beautiful necessary island separate February library different believe)
dir="$E2E_TMP/spoken"
mkdir -p "$dir"
for word in "${words[@]}"; do printf '"%s",""\r\n' "$word"; done >"$dir/spoken.tst"

audio="$E2E_TMP/audio.raw"
launch_window "$dir" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$orthavel" spoken.tst
loaded() { grep -q "$1" "/proc/$pid/maps"; }
# The sound helper, the one child of the program.
helper() { pgrep -P "$pid" -f orthavel-sound-helper | head -n 1; }
[ -z "$(helper)" ] || fail "the sound helper was started before the first Read"

words_heard() { "$speech_in_raw" "$audio" 2>/dev/null | wc -l; }
heard_at_least() { [ "$(words_heard)" -ge "$1" ]; }
for row in "${!words[@]}"; do
    # Each Read once the word before has been heard out.
    xdotool mousemove --window "$window" 48 $((menu + 36 + 32 * row)) click 1
    wait_for 20 heard_at_least $((row + 1)) ||
        fail "Read $((row + 1)) spoke nothing ($(words_heard) words heard)"
    xdotool type --delay 20 "${words[row]}"
done
# The synthesiser and the decoders are the helper's: the program never loads eSpeak NG
# and is not linked with libsndfile (the sound server's client library may bring it into
# the process, but the program never hands it a file).
loaded libespeak-ng && fail "the synthesiser was loaded into the program"
readelf -d "$orthavel" | grep -q 'NEEDED.*libsndfile' && fail "the program is linked with libsndfile"
sound_helper=$(helper)
[ -n "$sound_helper" ] || fail "no sound helper runs after the spoken Reads"
grep -q libespeak-ng "/proc/$sound_helper/maps" || fail "the sound helper has no synthesiser"
# Every thread of it, eSpeak NG's own included, not only the first.
threads=0
for status in /proc/"$sound_helper"/task/*/status; do
    threads=$((threads + 1))
    grep -q '^Seccomp:[[:space:]]*2' "$status" ||
        fail "a thread of the sound helper is not walled off by a system-call filter ($status)"
    grep -q '^NoNewPrivs:[[:space:]]*1' "$status" ||
        fail "a thread of the sound helper may still gain privileges ($status)"
done
[ "$threads" -ge 2 ] || fail "only $threads thread of the sound helper was seen"
[ "$(words_heard)" -eq 10 ] || fail "$(words_heard) words were heard, not 10"
# Each one a single word's length.
while read -r start seconds; do
    awk -v s="$seconds" 'BEGIN { exit !(s > 0.25 && s < 1.5) }' ||
        fail "the word at ${start} s lasted $seconds s"
done < <("$speech_in_raw" "$audio")

# "I'm Done!": every answer is right, so no row shows a cyan correction.
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
row_y() { echo $((menu + 24 + 32 * $1 + 13)); }
shot="$artifacts/spoken_list.png"
faces() { import -window "$window" "$shot" &&
    [ "$(count_colour "$shot" 248 $((menu + 24 + 32 * 9)) 30 30 "#0000FF")" -gt 40 ]; }
wait_for 10 faces || fail "no faces appeared at the finish"
for row in "${!words[@]}"; do
    [ "$(pixel "$shot" 430 "$(row_y "$row")")" != "#00FFFF" ] ||
        fail "row $((row + 1)) was marked wrong"
done
stop_pid "$pid"

# Words that made eSpeak NG 1.51 read freed memory or abort in a process without walls
# (an hour of fuzzing found the third), each before a real word: each is spoken or
# silent, the program lives on, and the word after it is heard.
finds=("$(printf '\xCD\xBC\xD5\xBC')" "$(printf '\xE2\xB1\x8F\xD5\xA9\xD7\x9C\xD7\x95\xD7\x9D')"
    "$(printf "0'\xEA\xAA\x96\$\xE2\x99\x92\$\xE2\x99\x92\xEA\xAA\x96""1'0")")
[ "$(printf '%s' "${finds[2]}" | wc -c)" -eq 19 ] || fail "the third find is not its 19 bytes"
rows=("${finds[0]}" because "${finds[1]}" friend "${finds[2]}" island library different believe
    separate)
for word in "${rows[@]}"; do printf '"%s",""\r\n' "$word"; done >"$dir/finds.tst"
rm -f "$audio"
launch_window "$dir" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$orthavel" finds.tst
# Nothing more is heard for a second and a half.
settled() {
    local before
    before=$(words_heard)
    sleep 1.5
    [ "$(words_heard)" -eq "$before" ]
}
# More words heard than $before.
heard_more() { [ "$(words_heard)" -gt "$before" ]; }
for row in 0 2 4; do
    xdotool mousemove --window "$window" 48 $((menu + 36 + 32 * row)) click 1
    wait_for 30 settled || fail "the find in row $((row + 1)) went on speaking"
    kill -0 "$pid" 2>/dev/null || fail "the program ended on the find in row $((row + 1))"
    before=$(words_heard)
    xdotool mousemove --window "$window" 48 $((menu + 36 + 32 * (row + 1))) click 1
    wait_for 20 heard_more || fail "the word after the find in row $((row + 1)) was not heard"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# A helper killed between two Reads costs no Read: the next one is heard at once.
wait_for 30 settled || fail "the last word went on speaking"
killed=$(helper)
[ -n "$killed" ] || fail "no sound helper runs after the finds"
kill -KILL "$killed"
# Ended, and left to the program to reap.
gone() { [ ! -e "/proc/$killed" ] || grep -q '^State:[[:space:]]*Z' "/proc/$killed/status"; }
wait_for 10 gone || fail "the killed helper lived on"
before=$(words_heard)
xdotool mousemove --window "$window" 48 $((menu + 36 + 32 * 6)) click 1
wait_for 20 heard_more || fail "the Read after the helper was killed was not heard"
replacement=$(helper)
if [ -z "$replacement" ] || [ "$replacement" = "$killed" ]; then
    fail "the killed helper was not replaced"
fi
stop_pid "$pid"
echo "PASS: ten spoken words, all answered; screenshot in $shot; the word after each" \
    "eSpeak NG find was heard, and the Read after the helper was killed"
