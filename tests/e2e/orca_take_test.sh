#!/usr/bin/env bash
# A blind pupil takes the whole test on the sample list with the Orca screen reader, by
# keyboard alone, and what Orca said is read back from its debug file (every phrase it
# speaks is a "SPEECH OUTPUT" line there, with the time it was said):
#
# - each Read button is announced when the Tab or Enter reaches it, and an empty answer
#   when Tab reaches it;
# - nothing is said from the Enter on a Read until its word has finished sounding (SDL's
#   disk driver writes what is played as it plays, so the word's end is the moment the
#   file holds its last sample);
# - the score is said within a second of the Enter on "I'm Done!";
# - afterwards, going back through the rows, each answer is heard with its verdict, the
#   slips in words, and the empty answer as "no answer" with its correct spelling; before
#   the finish no correct spelling is ever said;
# - the program is idle after every key, also after word moves, Home, End, Up, Down and
#   Orca's flat review in the answers: in the quarter of a second after each key its CPU
#   time grows by less than 0.15 s, and by less than 0.2 s in a second at the end (an
#   AT-SPI text request that spins takes all of it, for good);
# - Try the Wrong Words Again is heard with its count ("2 words to try again") and the
#   focus on Read 1, and the second try reaches "I'm Done!" by Enter alone, the rows
#   already right passed over; Start Again and Start Again in Another Order are each heard
#   with the focus on Read 1;
# - File > Open of another list, its name typed in the dialog, is heard as the focus on its
#   Read 1, and that list is taken to its finish as the first was.
#
# Everything runs on the test's own display, session bus and accessibility bus. Orca gets a
# settings folder of its own under the test's HOME, and speech-dispatcher one whose only
# output module appends what it is given to a file, so that no sound card is needed.
#
# With "without-desktop-flag" after the folders, the desktop's flag (org.a11y.Status
# ScreenReaderEnabled) stays off, as when a screen reader is started by hand: the program
# finds Orca by its listening for focus events, and the test is taken once to its score.
#
#   orca_take_test.sh ORTHAVEL WAV_IN_RAW SAMPLE_DIR ARTIFACT_DIR [without-desktop-flag]
source "$(dirname "$0")/lib.sh"
orthavel=$1 wav_in_raw=$2 sample=$3 artifacts=$4 mode=${5:-}
case $mode in
"" | without-desktop-flag) ;;
*) fail "unknown mode '$mode'" ;;
esac
mkdir -p "$artifacts"
bus_launcher=/usr/libexec/at-spi-bus-launcher
need orca speech-dispatcher gdbus "$bus_launcher"
# Orca's own interpreter, as its launcher names it (not whichever python3 comes first on
# the PATH, which may lack Orca's modules).
orca_launcher=$(command -v orca)
orca_python=$(sed -n '1s/^#![[:space:]]*//p' "$orca_launcher")
[ -x "$orca_python" ] || fail "$orca_launcher names no interpreter"
start_display

# GSettings (read by the bus launcher and Orca) kept in each process's memory: no dconf
# service to start on the test's bus, and nothing of the machine's own settings.
export GSETTINGS_BACKEND=memory
# Orca's debug file, kept beside the other artifacts to be read after a failure.
debug_log="$artifacts/orca-debug${mode:+-$mode}.log"
# Not an earlier run's.
rm -f "$debug_log"

# The accessibility bus: the launcher owns org.a11y.Bus on the session bus and starts the
# bus itself, on which the registry is started when first asked for.
screen_reader_flag=1
[ -z "$mode" ] || screen_reader_flag=0
"$bus_launcher" --launch-immediately --a11y=1 --screen-reader=$screen_reader_flag \
    >"$E2E_TMP/at-spi.log" 2>&1 &
E2E_PIDS+=($!)
a11y_call() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "$@"
}
wait_for 20 a11y_call --method org.a11y.Bus.GetAddress ||
    fail "the accessibility bus did not start: $(cat "$E2E_TMP/at-spi.log")"
# As a desktop does when its screen reader is turned on; by hand, only the toolkits'
# accessibility is.
properties=(IsEnabled ScreenReaderEnabled)
[ -z "$mode" ] || properties=(IsEnabled)
for property in "${properties[@]}"; do
    a11y_call --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' \
        >/dev/null || fail "could not set $property on the accessibility bus"
done
flag=$(a11y_call --method org.freedesktop.DBus.Properties.Get org.a11y.Status ScreenReaderEnabled)
if [ -z "$mode" ]; then
    echo "$flag" | grep -q true || fail "the accessibility bus does not say a screen reader runs"
else
    echo "$flag" | grep -q false || fail "the accessibility bus says a screen reader runs: $flag"
fi

# speech-dispatcher, in the foreground, its socket, settings and logs in a folder of its
# own; its one output module appends each text to a file.
speechd="$E2E_TMP/speechd"
mkdir -p "$speechd/modules" "$speechd/log"
spoken="$E2E_TMP/speechd-spoken.txt"
: >"$spoken"
cat >"$speechd/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$speechd/speechd.sock"
Timeout 0
LogLevel 3
LogDir "$speechd/log"
DefaultVolume 100
# The module opens a sound device although it plays nothing: ALSA's null device.
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultLanguage "en"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule "transcript"
CONF
cat >"$speechd/modules/transcript.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" \
    --communication-method unix_socket --socket-path "$speechd/speechd.sock" \
    --log-dir "$speechd/log" >"$speechd/log/out.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 20 test -S "$speechd/speechd.sock" ||
    fail "speech-dispatcher did not start: $(cat "$speechd"/log/*)"
# The client library would start a speech-dispatcher of its own when it cannot reach this
# one, which the test could not stop: it is told to start only one that refuses.
export SPEECHD_ADDRESS="unix_socket:$speechd/speechd.sock" SPEECHD_CMD=/bin/false

# Orca's settings folder. Its debug file is block-buffered; the customizations, loaded
# before anything is said, reopen it line-buffered so that the test can wait for a line.
prefs="$HOME/orca"
mkdir -p "$prefs"
cat >"$prefs/orca-customizations.py" <<'PY'
import orca.debug

if orca.debug.debugFile is not None:
    name = orca.debug.debugFile.name
    orca.debug.debugFile.close()
    orca.debug.debugFile = open(name, "a", buffering=1)
PY
# /usr/bin/orca refuses to start while any other Orca of the same user runs on the
# machine, and names itself "orca" so that others refuse in turn. The test's Orca is
# started through the same launcher without those two steps, so that its result does
# not depend on what else runs here, and it never touches another Orca.
cat >"$E2E_TMP/orca-launcher.py" <<'PY'
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", sys.argv.pop(1))
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
sys.argv[0] = "orca"
sys.exit(launcher.main())
PY
# Orca takes SIGTERM before its main loop runs as a request to stop that loop, and then
# runs it for good: stopped while starting (a test failing early), it is killed after a
# few seconds. timeout passes the SIGTERM on, then sends SIGKILL if Orca is still there.
timeout --kill-after=5 1d \
    "$orca_python" "$E2E_TMP/orca-launcher.py" "$orca_launcher" --user-prefs "$prefs" \
    --debug-file "$debug_log" </dev/null >"$E2E_TMP/orca.out" 2>&1 &
E2E_PIDS+=($!)

# The time of day in seconds, as Orca stamps its lines (the test does not run over
# midnight: a day's end would show as time running backwards, and fail).
now() { date +'%H %M %S.%N' | awk '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'; }
# What Orca has said, one phrase a line: its time of day in seconds, a tab, the text.
said() {
    awk -v q="'" '
        /^[0-9][0-9]:[0-9][0-9]:[0-9.]+ - SPEECH OUTPUT: / {
            t = substr($0, 1, 2) * 3600 + substr($0, 4, 2) * 60 + substr($0, 7, 9)
            text = substr($0, index($0, "SPEECH OUTPUT: " q) + 16)
            if (!sub(q "( voice=[a-z_]+)? ?[[{].*[]}] *$", "", text)) sub(q " *$", "", text)
            printf "%.3f\t%s\n", t, text
        }' "$debug_log" 2>/dev/null
}
# What was said from time $1 up to time $2 (the end of the test by default), text only.
said_between() { said | awk -F '\t' -v from="$1" -v to="${2:-1e9}" '$1 >= from && $1 < to { print $2 }'; }
# Whether Orca has said something matching the extended regular expression $2 since $1.
heard_since() { said_between "$1" | grep -Eiq -- "$2"; }
# Waits until Orca has said nothing new for $1 seconds (at most 5 s): it has had its say on
# what came before. Orca reads the program's notices a little late, more so on a busy
# machine, and a key pressed before it is done mixes the two announcements.
settle() {
    local quiet=$1 last
    for _ in $(seq 50); do
        last=$(said | tail -n 1 | cut -f1)
        awk -v last="${last:-0}" -v now="$(now)" -v quiet="$quiet" 'BEGIN { exit !(now - last >= quiet) }' &&
            return 0
        sleep 0.1
    done
}

started=$(now)
wait_for 30 grep -q "ORCA: Startup complete" "$debug_log" ||
    fail "Orca did not start: $(tail -n 20 "$E2E_TMP/orca.out" "$debug_log" 2>/dev/null)"
heard_since "$started" "Screen reader on" ||
    fail "Orca started without a word: $(tail -n 20 "$debug_log")"

audio="$E2E_TMP/audio.raw"
launch_window "$sample" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
    QT_ACCESSIBILITY=1 "$orthavel"
wait_for 20 heard_since "$started" "Orthavel" ||
    fail "Orca never announced the window: $(said_between "$started" | tail -n 5)"

# The program's CPU time in clock ticks (user and system, all its threads).
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
# Fails when the program used more than $2 of the $1 seconds after a key ($3 names it):
# it answers Orca's requests in milliseconds, and a request that spins takes it all.
idle_over() {
    local before after used
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $3"
    before=$(cpu_ticks)
    sleep "$1"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $3"
    after=$(cpu_ticks)
    used=$(awk -v t="$((after - before))" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz }')
    awk -v used="$used" -v limit="$2" 'BEGIN { exit !(used <= limit) }' ||
        fail "the program was busy for $used s of the $1 s after $3 (an AT-SPI request spinning?)"
}
# Every key the pupil presses: its time, then a short wait in which the program must stay
# idle. $1 is the key for xdotool, the rest says where it was pressed.
keys_log="$artifacts/orca-keys${mode:+-$mode}.txt"
: >"$keys_log"
press() {
    local key=$1
    shift
    key_time=$(now)
    printf '%s\t%s\t%s\n' "$key_time" "$key" "$*" >>"$keys_log"
    xdotool key "$key"
    idle_over 0.25 0.15 "$key ($*)"
}
type_answer() {
    key_time=$(now)
    printf '%s\ttype %s\t%s\n' "$key_time" "$1" "$2" >>"$keys_log"
    xdotool type --delay 80 "$1"
    idle_over 0.25 0.15 "typing \"$1\" ($2)"
}
# A check that fails is reported at once, and the pupil goes on, so that one run shows
# every check that fails; the test fails at its end. A harness that cannot go on fails.
flaws=0
flaw() {
    echo "FAIL: $*" >&2
    flaws=$((flaws + 1))
}
# The end of every run: a second's wait, for a spin slower to show, then the program
# stopped and the checks that failed counted.
end_test() {
    idle_over 1 0.2 "the whole test"
    kill -TERM "$pid"
    wait_for 10 has_ended "$pid" || fail "SIGTERM did not end the program"
    ((flaws == 0)) || fail "$flaws checks failed; Orca's debug file is $debug_log, the keys $keys_log"
    echo "PASS: took the whole test with Orca${mode:+ ($mode)}; its debug file is $debug_log"
    exit 0
}

# Waits up to 3 seconds for Orca to say something matching $2 after the key at time $1.
expect_heard() {
    wait_for 3 heard_since "$1" "$2"
}
# The same for each of $2, $3... (a notice and the focus it came with).
expect_all_heard() {
    local from=$1 pattern
    shift
    for pattern in "$@"; do
        expect_heard "$from" "$pattern" || return 1
    done
}

# The word of each row, what the pupil types for it: row 1 is left empty and row 2 has
# two letters swapped; the other eight are right, so the score is 80%.
words=(because friend beautiful necessary island separate February library different believe)
answers=("" freind beautiful necessary island separate February library different believe)
wav_bytes() {
    "$orca_python" -c 'import sys, wave
w = wave.open(sys.argv[1])
print(w.getnframes() * w.getsampwidth() * w.getnchannels())' "$1"
}
audio_bytes() { stat -c %s "$audio" 2>/dev/null || echo 0; }
# Where in what was played the sound $2 is, played after byte $1 (a word heard again is
# found where it was played again).
played_since() {
    local at
    tail -c +$(($1 + 1)) "$audio" >"$E2E_TMP/played-since.raw" 2>/dev/null || return 1
    at=$("$wav_in_raw" "$E2E_TMP/played-since.raw" "$2") || return 1
    echo $(($1 + at))
}
holds_bytes() { [ "$(audio_bytes)" -ge "$1" ]; }
# Waits up to 10 s until what was played holds $1 bytes, looking every hundredth of a
# second: the moment is compared with the time Orca next speaks, which follows it closely.
until_written() {
    local deadline=$(($(date +%s) + 10))
    until holds_bytes "$1"; do
        (($(date +%s) < deadline)) || return 1
        sleep 0.01
    done
}

# Rows $1 (row indexes, in the order the pupil takes them) taken as a blind pupil takes
# them: Enter on the Read button to hear the word, the answer typed once Orca has said
# where the cursor is, Enter on to the next Read (or "I'm Done!"). The Read of the first
# row has been announced already; each next one must be. Words and answers come from the
# arrays named $2 and $3, the sounds from the folder $4.
take_rows() {
    local -n take_words=$2 take_answers=$3
    local folder=$4 row n enter_time played_from middle length word_end over first=1
    for row in $1; do
        n=$((row + 1))
        if ((first == 0)); then
            expect_heard "$key_time" "Read( word)? +$n\\b" ||
                flaw "Orca did not announce Read $n: $(said_between "$key_time" | paste -sd'|')"
        fi
        first=0
        enter_time=$(now)
        played_from=$(audio_bytes)
        press Return "Read $n"
        # The word's middle is found in what was played since the Enter, then its end is
        # waited for: the moment the disk driver has written its last sample.
        wait_for 10 played_since "$played_from" "$folder/${take_words[row],,}.wav" ||
            fail "Read $n did not play ${take_words[row],,}.wav"
        middle=$(played_since "$played_from" "$folder/${take_words[row],,}.wav")
        length=$(wav_bytes "$folder/${take_words[row],,}.wav")
        until_written $((middle + length / 2)) || fail "the word of Read $n never ended"
        word_end=$(now)
        # Orca's echo of the Enter itself is the pupil's own key, said as it is pressed.
        over=$(said_between "$enter_time" "$word_end" | grep -Eiv '^return $' || true)
        [ -z "$over" ] || flaw "Orca spoke over the word of Read $n" \
            "($(awk -v a="$enter_time" -v b="$word_end" 'BEGIN { printf "%.2f", b - a }') s" \
            "from the Enter): $(echo "$over" | paste -sd'|')"
        # As a blind pupil does: the answer is typed once Orca has said where the cursor is.
        wait_for 5 heard_since "$enter_time" "Answer +$n\\b" ||
            flaw "Orca did not announce answer $n after its word: $(said_between "$enter_time" | paste -sd'|')"
        if [ -n "${take_answers[row]}" ]; then
            type_answer "${take_answers[row]}" "answer $n"
        fi
        press Return "answer $n"
    done
}

# The test, taken as a blind pupil takes it: Tab to "Read  1" (and on into its empty
# answer and back, each announced), then row by row down to "I'm Done!".
press Tab "the panel"
expect_heard "$key_time" "Read( word)? +1\\b" ||
    flaw "Orca did not announce Read 1: $(said_between "$key_time" | paste -sd'|')"
settle 0.3
press Tab "Read 1"
expect_heard "$key_time" "Answer +1\\b" ||
    flaw "Tab into the empty answer 1 was not announced: $(said_between "$key_time" | paste -sd'|')"
settle 0.3
press shift+Tab "answer 1"
expect_heard "$key_time" "Read( word)? +1\\b" ||
    flaw "Orca did not announce Read 1 after Shift+Tab: $(said_between "$key_time" | paste -sd'|')"
take_rows "$(seq 0 9)" words answers "$sample"
expect_heard "$key_time" "Done" ||
    flaw "Orca did not announce I'm Done!: $(said_between "$key_time" | paste -sd'|')"
finish_time=$(now)
# Before the finish nothing gives a spelling away: no "correct spelling", no word spelt
# out letter by letter, and no word the pupil did not type (the empty row's, the slip's).
spelt() { echo "$1" | sed 's/./& /g; s/ $//'; }
before=$(said_between "$started" "$finish_time")
if echo "$before" | grep -Eiq "correct spelling"; then
    flaw "Orca said a correct spelling before the finish: $(echo "$before" | grep -Ei "correct spelling" | paste -sd'|')"
fi
for row in "${!words[@]}"; do
    if echo "$before" | grep -Fiq -- "$(spelt "${words[row]}")"; then
        flaw "Orca spelt out ${words[row]} before the finish"
    fi
    if [ "${answers[row]}" != "${words[row]}" ] && echo "$before" | grep -Eiq "\\b${words[row]}\\b"; then
        flaw "Orca said ${words[row]}, which the pupil never typed, before the finish"
    fi
done

press Return "I'm Done!"
score_said() { said | awk -F '\t' -v from="$1" '$1 >= from && tolower($2) ~ /80 ?(%|percent)/ { print $1; exit }'; }
if ! expect_heard "$finish_time" "80 ?(%|percent)"; then
    flaw "the score was not said after I'm Done!: $(said_between "$finish_time" | paste -sd'|')"
else
    score_time=$(score_said "$finish_time")
    awk -v a="$finish_time" -v b="$score_time" 'BEGIN { exit !(b - a <= 1) }' ||
        flaw "the score was said $(awk -v a="$finish_time" -v b="$score_time" 'BEGIN { printf "%.2f", b - a }') s after I'm Done!, not within 1 s"
fi

# Without the desktop's flag, the word heard out and the score said are what is shown.
[ -z "$mode" ] || end_test

# Back through the rows with Shift+Tab, as far as answer 1. The focus comes to each answer
# with the caret at the end of its text, where the pupil moves a word back and on again,
# to the end and back and on again, to the start, a word on, to the end, up and down
# (Orca reads the word or line at the caret after each), then reviews it with Orca's
# flat review keys
# (desktop layout, numlock off: KP_8 line, KP_5 word, KP_2 character, KP_4 and KP_6
# the word before and after, KP_1 the character before, KP_7 and KP_9 the line before
# and after).
moves=(ctrl+Left ctrl+Right End ctrl+Left ctrl+Right Home ctrl+Right End Up Down
    KP_Up KP_Begin KP_Down KP_Left KP_Right KP_End KP_Home KP_Page_Up)
declare -A heard_at
faces_heard=0
for _ in $(seq 60); do
    settle 0.5
    press shift+Tab "going back"
    focus_time=$key_time
    # Orca's whole announcement of the control it lands on: its name and role, then
    # whatever Orca adds before it falls quiet.
    wait_for 5 heard_since "$focus_time" "(text|label|button)\\.$" || true
    settle 0.3
    arrived=$(said_between "$focus_time")
    # A face the Tab order comes to says its row's verdict, not its number alone.
    face=$(echo "$arrived" | grep -Eo "Result [0-9]+[^ ]* *[a-z]*" | head -n 1 || true)
    if [ -n "$face" ]; then
        faces_heard=$((faces_heard + 1))
        echo "$face" | grep -Eq "^Result [0-9]+, (right|wrong)$" ||
            flaw "a face was heard without its verdict: $(echo "$arrived" | paste -sd' ')"
    fi
    n=$(echo "$arrived" | grep -Eo "Answer [0-9]+" | head -n 1 | cut -d' ' -f2 || true)
    [ -n "$n" ] || continue
    heard_at[$n]=$(echo "$arrived" | paste -sd' ')
    for key in "${moves[@]}"; do
        press "$key" "answer $n"
    done
    [ "$n" -eq 1 ] && break
done

[ "${n:-}" = 1 ] || fail "Shift+Tab never reached answer 1: $(said_between "$finish_time" | tail -n 5 | paste -sd'|')"
((faces_heard > 0)) || flaw "Shift+Tab back through the rows never came to a face"

# What each answer said when the focus came back to it: the text typed (which shows the
# keys reached the program), then its verdict, a slip in words without the ":" and ";"
# that Orca would read out as punctuation, the empty answer with its correct spelling.
for row in "${!words[@]}"; do
    n=$((row + 1)) heard=${heard_at[$((row + 1))]:-}
    if [ -z "$heard" ]; then
        flaw "answer $n was never announced after the finish"
        continue
    fi
    echo "answer $n after the finish: $heard"
    answer=${answers[row]}
    if [ -n "$answer" ] && ! echo "$heard" | grep -Fq -- "$answer"; then
        flaw "answer $n was not heard holding \"$answer\": $heard"
    fi
    # Nor cut short: Orca reads the line in the field's attribute runs, and once left its
    # last letter off.
    if [ -n "$answer" ] && echo "$heard" | grep -Eq -- "(^| )${answer%?}( |$)"; then
        flaw "answer $n was heard cut short as \"${answer%?}\": $heard"
    fi
    if [ -z "$answer" ]; then
        echo "$heard" | grep -Eiq "\\bno answer\\b.*correct spelling $(spelt "${words[row]}")" ||
            flaw "the empty answer $n was not heard as \"no answer\" with its correct spelling: $heard"
    elif [ "$answer" = "${words[row]}" ]; then
        if ! echo "$heard" | grep -Eiq '\bright\b' || echo "$heard" | grep -Eiq '\bwrong\b'; then
            flaw "answer $n was not heard to be right: $heard"
        fi
    else
        echo "$heard" | grep -Eiq "\\bwrong\\b.*$(spelt "$answer").*correct spelling $(spelt "${words[row]}")" ||
            flaw "answer $n was not heard as wrong with its slips spelt out: $heard"
        ! echo "$heard" | grep -Eiq '[:;]|\b(colon|semi)\b' ||
            flaw "answer $n's slips were heard with their punctuation: $heard"
    fi
done

# A menu command by its access keys, as the pupil chooses it: the time it was chosen is
# the time of the key that chose it.
choose() {
    settle 0.5
    key_time=$(now)
    printf '%s\talt+%s %s\t%s\n' "$key_time" "$1" "$2" "$3" >>"$keys_log"
    menu_command "$1" "$2"
    idle_over 0.25 0.15 "$3"
}
# Another try at the two words missed: the count, then the focus on the first emptied
# row's Read button, then by Enter alone from the one emptied row to the other and on to
# "I'm Done!", past the eight rows already right.
choose t t "Try the Wrong Words Again"
expect_all_heard "$key_time" "2 words to try again" "read( word)? +1\\b" ||
    flaw "Try the Wrong Words Again was not heard with its count and Read 1: $(said_between "$key_time" | paste -sd'|')"
settle 0.3
take_rows "0 1" words words "$sample"
expect_heard "$key_time" "Done" ||
    flaw "Enter after the last word tried again did not reach I'm Done!: $(said_between "$key_time" | paste -sd'|')"
retry_finish=$(now)
press Return "I'm Done! after the second try"
expect_heard "$retry_finish" "100 ?(%|percent)" ||
    flaw "the second try's score was not said: $(said_between "$retry_finish" | paste -sd'|')"

# Each restart is told, with the focus on Read 1.
choose t s "Start Again"
expect_all_heard "$key_time" "started again" "read( word)? +1\\b" ||
    flaw "Start Again was not heard with Read 1: $(said_between "$key_time" | paste -sd'|')"
choose t o "Start Again in Another Order"
expect_all_heard "$key_time" "started again in another order" "read( word)? +1\\b" ||
    flaw "Start Again in Another Order was not heard with Read 1: $(said_between "$key_time" | paste -sd'|')"

# File > Open of another list, its name typed in the dialog: the focus is heard on its
# Read 1, and the pupil takes it to its finish by keyboard alone, all ten right.
second_words=(island library believe different February friend beautiful because necessary separate)
second="$E2E_TMP/week 2.tst"
for word in "${second_words[@]}"; do
    printf '"%s","%s/%s.wav"\r\n' "$word" "$sample" "${word,,}"
done >"$second"
choose f o "File > Open"
dialog=$(find_window '^File Open$') || fail "the File Open dialog did not appear"
focus_window "$dialog"
wait_for 5 heard_since "$key_time" "File Open" || true
settle 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$second"
open_time=$(now)
xdotool key Return
wait_for 10 not_viewable "$dialog" || fail "the dialog stayed open"
wait_for 5 heard_since "$open_time" "read( word)? +1\\b" ||
    flaw "after File > Open the focus on Read 1 was not heard: $(said_between "$open_time" | paste -sd'|')"
settle 0.3
take_rows "$(seq 0 9)" second_words second_words "$sample"
expect_heard "$key_time" "Done" ||
    flaw "Orca did not announce I'm Done! on the second list: $(said_between "$key_time" | paste -sd'|')"
second_finish=$(now)
press Return "I'm Done! on the second list"
expect_heard "$second_finish" "100 ?(%|percent)" ||
    flaw "the second list's score was not said: $(said_between "$second_finish" | paste -sd'|')"

end_test
