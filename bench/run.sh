#!/usr/bin/env bash
# make bench: start-up, peak memory and response of Orthavel against plain Qt windows,
# on this machine, printed as a table and written to docs/performance.md.
#
#   run.sh BUILD_DIR SOURCE_DIR [ROUNDS]
#
# Run it as `make bench` does, through tests/isolated.sh: every program then has the
# private session bus a desktop gives it (without one each Qt program forks dbus-launch
# for its accessibility bridge, and leaves that bus running).
set -euo pipefail
build=$1 src=$2 rounds=${3:-41}
# shellcheck source=../tests/e2e/lib.sh
source "$src/tests/e2e/lib.sh"
need Xvfb xdotool
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run this through tests/isolated.sh"
# A bare X server, no window manager: the map and the drawing are the program's own.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_for 20 test -s "$E2E_TMP/display" || fail "Xvfb did not start"
DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
export DISPLAY XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
# The pointer off every window, so no hover is drawn.
xdotool mousemove 1023 767

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "NOT met" }'; }

programs=(bare text plain orthavel)
run_one() {
    case $1 in
    bare) "$build/bench/frame_timer" 300 "$build/bench/bare_window" ;;
    text) "$build/bench/frame_timer" 300 "$build/bench/text_window" ;;
    plain) "$build/bench/frame_timer" 300 "$build/bench/plain_widgets" ;;
    orthavel) (cd "$src/data/sample" && "$build/bench/frame_timer" 300 "$build/app/orthavel") ;;
    esac
}
for p in "${programs[@]}"; do # one warm-up run each, not counted
    run_one "$p" >/dev/null 2>&1 || fail "$p did not start"
    : >"$E2E_TMP/$p"
done
: >"$E2E_TMP/ratios"
for _ in $(seq "$rounds"); do # interleaved, so drift hits all alike
    for p in "${programs[@]}"; do
        # A run the timer could not read (it says why) is run again, twice at most.
        for try in 1 2 3; do
            run_one "$p" >>"$E2E_TMP/$p" 2>"$E2E_TMP/timer.log" && break
            echo "$p: $(cat "$E2E_TMP/timer.log")" >&2
            [ "$try" -lt 3 ] || fail "$p did not draw its window"
        done
    done
    # This round's first frames against each other.
    bare=$(tail -n 1 "$E2E_TMP/bare" | cut -d' ' -f2)
    text=$(tail -n 1 "$E2E_TMP/text" | cut -d' ' -f2)
    orth=$(tail -n 1 "$E2E_TMP/orthavel" | cut -d' ' -f2)
    echo "$(ratio "$orth" "$bare") $(ratio "$orth" "$text")" >>"$E2E_TMP/ratios"
done
column_of() { cut -d' ' -f"$2" "$E2E_TMP/$1" | median; }
# Each program's medians: window mapped, first complete frame (ms), peak memory (kB).
declare -A map frame kb
for p in "${programs[@]}"; do
    map[$p]=$(column_of "$p" 1)
    frame[$p]=$(column_of "$p" 2)
    kb[$p]=$(column_of "$p" 3)
done
frame_vs_bare=$(cut -d' ' -f1 "$E2E_TMP/ratios" | median)
frame_vs_text=$(cut -d' ' -f2 "$E2E_TMP/ratios" | median)
memory_ratio=$(ratio "${kb[orthavel]}" "${kb[bare]}")
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Where Orthavel's start-up goes, phase by phase (bench/startup_phases).
: >"$E2E_TMP/phases"
for _ in $(seq "$rounds"); do
    (cd "$src/data/sample" && "$build/bench/startup_phases") >>"$E2E_TMP/phases" 2>/dev/null ||
        fail "startup_phases did not run"
done
phase_names=("exec to main: loading and relocating the libraries"
    "the QApplication constructor: platform plugin, X connection and screens, input method, theme"
    "waiting for the font library warm-up (fontconfig's FcInit, on its helper thread meanwhile)"
    "the icon, from its compiled-in pixels"
    "the window's constructor: the rows and their fonts, the accessibility bridge's bus connection, the menu bar"
    "waiting for the toolkit warm-up (Qt's font list, the image plugins, on a helper thread meanwhile)"
    "loading the list"
    "show(): the native window"
    "the first paint")
phase_total=0
for k in "${!phase_names[@]}"; do
    phase_ms[k]=$(cut -d' ' -f$((k + 1)) "$E2E_TMP/phases" | median)
    phase_total=$(awk -v a="$phase_total" -v b="${phase_ms[k]}" 'BEGIN { print a + b }')
done
profile="| phase (median of $rounds runs) | ms | share |
|---|---|---|"
for k in "${!phase_names[@]}"; do
    profile+="
| ${phase_names[k]} | ${phase_ms[k]} | $(awk -v a="${phase_ms[k]}" -v t="$phase_total" 'BEGIN { printf "%.0f%%", 100 * a / t }') |"
done

: >"$E2E_TMP/response"
for _ in $(seq "$rounds"); do
    mkdir -p "$E2E_TMP/work"
    QT_QPA_PLATFORM=offscreen "$build/bench/response_bench" "$E2E_TMP/work" \
        >>"$E2E_TMP/response" 2>/dev/null
done
: >"$E2E_TMP/speech"
for _ in $(seq "$rounds"); do
    QT_QPA_PLATFORM=offscreen "$build/bench/response_bench" "$E2E_TMP/work" speech \
        >>"$E2E_TMP/speech" 2>/dev/null
done
spoken_first_ms=$(cut -d' ' -f1 "$E2E_TMP/speech" | median)
spoken_later_ms=$(cut -d' ' -f2 "$E2E_TMP/speech" | median)
samples_first_ms=$(cut -d' ' -f3 "$E2E_TMP/speech" | median)
samples_later_ms=$(cut -d' ' -f4 "$E2E_TMP/speech" | median)
# At a real sound server: its own display, sound server and rounds (each a fresh program
# and ten Reads).
latency_rounds=$(((rounds + 4) / 5))
bash "$src/bench/sound_latency.sh" "$build" "$src" "$latency_rounds" >"$E2E_TMP/latency" ||
    fail "the sound latency could not be measured"
latency_of() { awk -v n="$1" '$1 == n { print $2 }' "$E2E_TMP/latency"; }
# Record to the level meter's first update, at a sound server of its own: twenty
# recordings from each source.
capture_rounds=20
bash "$src/bench/capture_latency.sh" "$build" "$src" "$capture_rounds" >"$E2E_TMP/capture" ||
    fail "the recording latency could not be measured"
capture_of() { awk -v n="$1" -v k="$2" '$1 == n { print $k }' "$E2E_TMP/capture"; }
# The editor's Save of ten 3-second recordings, each round in a folder of its own.
mkdir -p "$E2E_TMP/saving"
QT_QPA_PLATFORM=offscreen "$build/bench/save_bench" "$E2E_TMP/saving" "$rounds" \
    >"$E2E_TMP/saves" || fail "the editor's Save could not be timed"
worst() { sort -g | tail -n 1; }
save_new_ms=$(cut -d' ' -f1 "$E2E_TMP/saves" | median)
save_new_worst=$(cut -d' ' -f1 "$E2E_TMP/saves" | worst)
save_again_ms=$(cut -d' ' -f2 "$E2E_TMP/saves" | median)
save_again_worst=$(cut -d' ' -f2 "$E2E_TMP/saves" | worst)
# A class's results on a Samba share of its own, mounted through GVFS, and in a local folder.
bash "$src/bench/result_share.sh" "$build" "$src" "$rounds" >"$E2E_TMP/results" 2>/dev/null ||
    fail "the class results could not be timed"
result_of() { awk -v n="$1" '{ for (k = 1; k < NF; k += 2) if ($k == n) print $(k + 1) }' "$E2E_TMP/results"; }
first_ms=$(cut -d' ' -f1 "$E2E_TMP/response" | median)
later_ms=$(cut -d' ' -f2 "$E2E_TMP/response" | median)
key_ms=$(cut -d' ' -f3 "$E2E_TMP/response" | median)


table=$(
    cat <<TABLE
| start-up (median of $rounds rounds) | Orthavel | bare window | one line edit | plain 41 widgets | Orthavel against | target | |
|---|---|---|---|---|---|---|---|
| first complete frame | ${frame[orthavel]} ms | ${frame[bare]} ms | ${frame[text]} ms | ${frame[plain]} ms | $frame_vs_text x the line edit | <= 1.10 x | $(verdict "$frame_vs_text" 1.10) |
| | | | | | $frame_vs_bare x the bare window | <= 1.5 x | $(verdict "$frame_vs_bare" 1.5) |
| window mapped | ${map[orthavel]} ms | ${map[bare]} ms | ${map[text]} ms | ${map[plain]} ms | | | |
| peak resident memory | $(mb "${kb[orthavel]}") MB | $(mb "${kb[bare]}") MB | $(mb "${kb[text]}") MB | $(mb "${kb[plain]}") MB | $memory_ratio x the bare window | <= 1.3 x | $(verdict "$memory_ratio" 1.3) |

| response (median of $rounds runs) | Orthavel | target | |
|---|---|---|---|
| first Read click (opens audio) | $first_ms ms | <= 50 ms | $(verdict "$first_ms" 50) |
| later Read click | $later_ms ms | <= 5 ms | $(verdict "$later_ms" 5) |
| keystroke to marker updated | $key_ms ms | <= 1 ms | $(verdict "$key_ms" 1) |
| first spoken Read click (loads the synthesiser) | $spoken_first_ms ms | <= 50 ms | $(verdict "$spoken_first_ms" 50) |
| later spoken Read click | $spoken_later_ms ms | <= 5 ms | $(verdict "$spoken_later_ms" 5) |
| first click to its first speech samples queued | $samples_first_ms ms | <= 100 ms | $(verdict "$samples_first_ms" 100) |
| later click to its first speech samples queued | $samples_later_ms ms | <= 100 ms | $(verdict "$samples_later_ms" 100) |

| heard at a PulseAudio null sink (median of $latency_rounds rounds of ten Reads) | from the click to the sound's first sample | target | |
|---|---|---|---|
| a recording, later Reads | $(latency_of recording) ms | <= 40 ms | $(verdict "$(latency_of recording)" 40) |
| a spoken word, later Reads | $(latency_of spoken) ms | <= 40 ms | $(verdict "$(latency_of spoken)" 40) |
| a recording, the first Read after start | $(latency_of recording_first) ms | <= 100 ms | $(verdict "$(latency_of recording_first)" 100) |
| a spoken word, the first Read after start | $(latency_of spoken_first) ms | <= 100 ms | $(verdict "$(latency_of spoken_first)" 100) |
| \`paplay\` of the first recording, started afresh (reference) | $(latency_of paplay) ms | | |
| longest sound heard, beyond the sound's own length | $(latency_of longest_stretch_ms) ms | no gap | |

| recording at a PulseAudio server ($capture_rounds recordings each) | from Record to the first level, median | worst | target | |
|---|---|---|---|---|
| from the null sink's monitor | $(capture_of monitor 2) ms | $(capture_of monitor 3) ms | <= 50 ms | $(verdict "$(capture_of monitor 3)" 50) |
| from a null source, standing in for a microphone | $(capture_of microphone 2) ms | $(capture_of microphone 3) ms | <= 50 ms | $(verdict "$(capture_of microphone 3)" 50) |

| the editor's Save of ten 3-second recordings ($rounds rounds) | median | worst | target | |
|---|---|---|---|---|
| a list saved with ten new WAVE files | $save_new_ms ms | $save_new_worst ms | <= 200 ms | $(verdict "$save_new_worst" 200) |
| saved again, its ten own files replaced | $save_again_ms ms | $save_again_worst ms | <= 200 ms | $(verdict "$save_again_worst" 200) |

| a class's results ($rounds rounds) | median | worst | target | |
|---|---|---|---|---|
| "I'm Done!" in the window, on a list keeping its results | $(result_of click_keeping) ms | | <= 1 ms | $(verdict "$(result_of click_keeping)" 1) |
| "I'm Done!" in the window, on a list keeping none | $(result_of click_plain) ms | | | |
| from "I'm Done!" until the result is on the mounted share | $(result_of on_share_median) ms | $(result_of on_share_worst) ms | <= 1000 ms | $(verdict "$(result_of on_share_worst)" 1000) |
| one result kept and written to a local folder | $(result_of local_median) ms | $(result_of local_worst) ms | | |
| one result kept and written to the mounted share | $(result_of share_median) ms | $(result_of share_worst) ms | <= 1000 ms | $(verdict "$(result_of share_worst)" 1000) |
| thirty machines finishing at once, until all thirty are on the share | $(result_of thirty_at_once) ms | | <= 1000 ms | $(verdict "$(result_of thirty_at_once)" 1000) |
TABLE
)
machine="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, \
$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr), \
Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), $(date -u +%Y-%m-%d)"
echo "$table"
mkdir -p "$src/docs"
cat >"$src/docs/performance.md" <<DOC
# Performance

Measured by \`make bench\` (\`bench/run.sh\`) on: $machine.

## Start-up

What the pupil sees is the first complete frame: the window mapped and its content drawn.
\`bench/frame_timer\` starts each program on a bare Xvfb (no window manager, the pointer
off every window) and watches its window with the X Damage extension: at each report of
drawing it reads the window back, and the first complete frame is the first read-back
that equals the settled content (a blinking text cursor masked out). Times run from the
fork. Every program runs under the private session bus \`tests/isolated.sh\` gives it, as
on a desktop. After one warm-up run each, the four programs run interleaved for $rounds
rounds; the ratios are the medians of each round's own ratios. The references:
\`bench/bare_window\` (a QWidget the size of Orthavel's window), \`bench/text_window\` (the
same with one line edit showing a word: the floor of any Qt window with text, which must
load the font library) and \`bench/plain_widgets\` (Orthavel's controls as plain widgets,
with no styling, custom painting, menu bar or icon). Memory is the peak resident size.

$table

$profile

The first text widget is what separates a window with text from a bare one: fontconfig
reads its configuration and caches (FcInit, about 10 ms here) and Qt lists the fonts.
Orthavel has that done on helper threads, only with a second CPU: FcInit from the top of
\`main()\` while QApplication connects to the display, joined before the first widget
exists; Qt's font list, and the image format plugins (the menu bar's constructor loads
every one of them to read the size of its hidden overflow button's icon), while the
window's constructor makes the panel and connects the accessibility bridge to the session
bus, joined before anything is shown. Its icon is built from its compiled-in pixels
without an image plugin; the markers, corrections and score line, hidden until the
finish, are made just after the first frame; the menu bar stays in the window, so Qt does
not ask the session bus for a global menu. A second busy CPU is not free: on this machine
any thread running beside the QApplication constructor slows it by 1.5-2 ms, so the first
warm-up gains some 5 ms of its 10. What remains above the line-edit window is the
window's own: four font engines where the reference has one (Liberation Sans Bold at two
sizes, the desktop's font in bold and, in the menu bar, plain), for each of which
fontconfig matches the rendering settings anew (0.4-0.5 ms each), and eleven push buttons
and a menu bar to draw: the first paint takes some 4 ms against the reference's 2.

## Response

Clicks and keystrokes are timed inside the real window (\`bench/response_bench\`,
offscreen platform, SDL's dummy driver, a 5-second stereo 44.1 kHz WAVE file): the time
\`click()\` and the key press hold the event loop. Spoken clicks are timed the same way on
the sample's words with every sound name empty, each run a fresh process, so that the
first click loads SDL and starts the sound helper, which loads eSpeak NG and its English
voice; "samples queued" is the time from the click to the first block of speech in SDL's
queue. A click only hands the Read to the player's own thread, which has the helper
decode or speak and queues the samples as they come.

The times at a sound server are taken from outside (\`bench/sound_latency.sh\`): a
PulseAudio null sink of the benchmark's own, with a silent stream kept playing so that
the sink never suspends, its monitor read in 2 ms fragments (\`bench/sink_monitor\`,
through \`parec --latency-msec=2\`), real X clicks sent by xdotool to Orthavel with SDL on
its pulseaudio driver. Each time runs from the start of the click to the first sample
above a whisper at the monitor, less the silence the sound itself starts with
(\`bench/lead_in\`: some 50 ms in the sample recordings), so that it is the program's.
\`paplay\` of the same recording, a new process each time, is the reference. The last
line is by how much the longest sound heard outlasted the sound itself: a gap or an
underrun in it would show there. The device is opened once, 16-bit mono at 22050 Hz with
a 256-sample buffer (11.6 ms), and kept for the session.

Recording is timed from \`SoundCapture::start()\` to its first level callback
(\`bench/capture_latency.sh\`, which runs \`bench/capture_latency\`): each recording a
capture of its own, asked first whether a microphone is there, as the editor asks when it
opens, so that SDL's audio is up and only Record onwards is timed; one recording before
them is not counted. The source is the default one of a PulseAudio of the benchmark's
own: its null sink's monitor (with \`SDL_AUDIO_INCLUDE_MONITORS=1\`, without which SDL
counts no monitor as a microphone), then a null source. The device is opened 16-bit mono
at 44.1 kHz with 512-sample blocks (11.6 ms): the first level comes once the server has
recorded one block and handed it on. A silent stream with a 10 ms latency keeps the sink
running; with \`pacat\`'s default latency the sink renders in long blocks, and now and
then a new recording from its monitor then waits some two seconds for its first samples,
as \`parec\` does. To measure it alone, once \`make bench\` has built it:
\`bash tests/isolated.sh bash bench/capture_latency.sh \$PWD/build/bench \$PWD 20\`.

The editor's Save is timed inside the real editor window (\`bench/save_bench\`, offscreen
platform), from \`save()\` to its return: each of the ten rows recorded (three seconds of
16-bit mono at 44.1 kHz, 265 kB each), then the WAVE files written through libsndfile to
temporary files, each flushed to disk and moved into place, and the list written after
them the same way. A second save of the same list, every row recorded again, sets its
own ten files aside, moves the new ones in and removes the old once the list is written.
Each round saves into a folder of its own on the disk \`TMPDIR\` is on. To measure it
alone, once \`make bench\` has built it: \`bash tests/isolated.sh sh -c
'QT_QPA_PLATFORM=offscreen build/bench/bench/save_bench "\$TMPDIR" 21'\`.

## A class's results

\`bench/result_share.sh\` (which runs \`bench/result_bench\`) starts a Samba server of its
own on a free port of lo and mounts its share through GVFS as GNOME's Files does. "I'm
Done!" is clicked in the real window (offscreen platform) and timed from the click to its
return: the window only makes the record and hands it to the results thread, which keeps it
in the outbox and writes it to the share; the time until the result file is in the share's
folder is taken beside it. A write is one result kept in the outbox (flushed) and then
delivered (a temporary file flushed, renamed without replacing, the folder flushed). Thirty
machines are thirty processes, each with an outbox of its own, started together.
DOC
echo "$profile"
echo "written to docs/performance.md"

# The class results window over 10,000 results, locally and on a Samba share.
bash "$src/bench/class_results.sh" "$build" "$src"
