#!/usr/bin/env bash
# make bench: start-up, peak memory and response of Orthavel against a bare Qt window,
# on this machine, printed as a table and written to docs/performance.md.
#
#   run.sh BUILD_DIR SOURCE_DIR [RUNS]
set -euo pipefail
build=$1 src=$2 runs=${3:-15}
source "$src/tests/e2e/lib.sh"
need Xvfb
# A bare X server, no window manager: the map is the program's own doing.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_for 20 test -s "$E2E_TMP/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$E2E_TMP/display")" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$E2E_TMP/bare" && : >"$E2E_TMP/text" && : >"$E2E_TMP/orthavel"
for _ in $(seq "$runs"); do # interleaved, so drift hits all alike
    "$build/bench/map_timer" 300 "$build/bench/bare_window" >>"$E2E_TMP/bare" 2>/dev/null
    "$build/bench/map_timer" 300 "$build/bench/text_window" >>"$E2E_TMP/text" 2>/dev/null
    (cd "$src/data/sample" && "$build/bench/map_timer" 300 "$build/ui/orthavel") \
        >>"$E2E_TMP/orthavel" 2>/dev/null
done
bare_ms=$(cut -d' ' -f1 "$E2E_TMP/bare" | median)
orth_ms=$(cut -d' ' -f1 "$E2E_TMP/orthavel" | median)
bare_kb=$(cut -d' ' -f2 "$E2E_TMP/bare" | median)
orth_kb=$(cut -d' ' -f2 "$E2E_TMP/orthavel" | median)
text_ms=$(cut -d' ' -f1 "$E2E_TMP/text" | median)
text_kb=$(cut -d' ' -f2 "$E2E_TMP/text" | median)

: >"$E2E_TMP/response"
for _ in $(seq "$runs"); do
    mkdir -p "$E2E_TMP/work"
    QT_QPA_PLATFORM=offscreen "$build/bench/response_bench" "$E2E_TMP/work" \
        >>"$E2E_TMP/response" 2>/dev/null
done
: >"$E2E_TMP/speech"
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$build/bench/response_bench" "$E2E_TMP/work" speech \
        >>"$E2E_TMP/speech" 2>/dev/null
done
spoken_first_ms=$(cut -d' ' -f1 "$E2E_TMP/speech" | median)
spoken_later_ms=$(cut -d' ' -f2 "$E2E_TMP/speech" | median)
samples_first_ms=$(cut -d' ' -f3 "$E2E_TMP/speech" | median)
samples_later_ms=$(cut -d' ' -f4 "$E2E_TMP/speech" | median)
first_ms=$(cut -d' ' -f1 "$E2E_TMP/response" | median)
later_ms=$(cut -d' ' -f2 "$E2E_TMP/response" | median)
key_ms=$(cut -d' ' -f3 "$E2E_TMP/response" | median)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "NOT met" }'; }
startup_ratio=$(ratio "$orth_ms" "$bare_ms")
memory_ratio=$(ratio "$orth_kb" "$bare_kb")

table=$(
    cat <<TABLE
| measure (median of $runs runs) | Orthavel | bare Qt window | ratio or figure | target | |
|---|---|---|---|---|---|
| start-up to window mapped | $orth_ms ms | $bare_ms ms | $startup_ratio x | <= 1.25 x | $(verdict "$startup_ratio" 1.25) |
| peak resident memory | $((orth_kb / 1024)) MB | $((bare_kb / 1024)) MB | $memory_ratio x | <= 1.3 x | $(verdict "$memory_ratio" 1.3) |
| first Read click (opens audio) | $first_ms ms | | | <= 50 ms | $(verdict "$first_ms" 50) |
| later Read click | $later_ms ms | | | <= 5 ms | $(verdict "$later_ms" 5) |
| keystroke to marker updated | $key_ms ms | | | <= 1 ms | $(verdict "$key_ms" 1) |
| first spoken Read click (loads the synthesiser) | $spoken_first_ms ms | | | <= 50 ms | $(verdict "$spoken_first_ms" 50) |
| later spoken Read click | $spoken_later_ms ms | | | <= 5 ms | $(verdict "$spoken_later_ms" 5) |
| first click to its first speech samples queued | $samples_first_ms ms | | | <= 100 ms | $(verdict "$samples_first_ms" 100) |
| later click to its first speech samples queued | $samples_later_ms ms | | | <= 100 ms | $(verdict "$samples_later_ms" 100) |

Reference: the bare window with one line edit showing a word (\`bench/text_window\`) takes
$text_ms ms to map ($(ratio "$text_ms" "$bare_ms") x the bare window) and $((text_kb / 1024)) MB
($(ratio "$text_kb" "$bare_kb") x): the cost of loading fonts, which any window with text pays.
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

Start-up is the time from fork to the first MapNotify of the program's window on a bare
Xvfb (no window manager), for \`orthavel\` in \`data/sample\` and for \`bench/bare_window\`,
a plain QWidget of the same size; runs interleaved. Memory is the peak resident size
300 ms after the map. Clicks and keystrokes are timed inside the real window
(\`bench/response_bench\`, offscreen platform, SDL's dummy driver, a 5-second stereo
44.1 kHz WAVE file): the time \`click()\` and the key press hold the event loop. Spoken
clicks are timed the same way on the sample's words with every sound name empty, each
run a fresh process, so that the first click loads SDL, eSpeak NG and its English voice;
"samples queued" is the time from the click to the first block of speech in SDL's queue.

$table
DOC
echo "written to docs/performance.md"
