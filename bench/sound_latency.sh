#!/usr/bin/env bash
# The time from a Read click to the word's first sample at a real sound server: a
# PulseAudio null sink of its own, with a silent stream kept playing (so that the sink's
# suspend and resume are not timed) and its monitor read in 2 ms fragments. The clicks
# are real X clicks (xdotool) on Orthavel with SDL on its pulseaudio driver; `paplay` of
# the same recording, started afresh each time, is the reference. Each sound's own
# silence before it starts is taken off. Prints "name median_ms" lines (recording_first,
# recording, spoken_first, spoken, paplay), then "longest_stretch_ms N": by how much the
# longest sound heard at the sink outlasted the sound itself (a gap or an underrun
# would show there).
#
#   sound_latency.sh BUILD_DIR SOURCE_DIR ROUNDS
set -euo pipefail
build=$1 src=$2 rounds=$3
# shellcheck source=../tests/e2e/lib.sh
source "$src/tests/e2e/lib.sh"
need pulseaudio pactl pacat paplay parec xdotool
start_display

pulse_runtime="$E2E_TMP/pulse"
mkdir -m 0700 "$pulse_runtime"
XDG_RUNTIME_DIR="$pulse_runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=out" -L module-native-protocol-unix \
    >"$E2E_TMP/pulseaudio.log" 2>&1 &
E2E_PIDS+=($!)
export PULSE_SERVER="unix:$pulse_runtime/pulse/native" PULSE_SINK=out
wait_for 20 pactl info || fail "PulseAudio did not start: $(cat "$E2E_TMP/pulseaudio.log")"
pacat --playback --raw --format=s16le --rate=48000 --channels=1 --device=out /dev/zero &
E2E_PIDS+=($!)

sample="$src/data/sample"
spoken="$E2E_TMP/spoken"
mkdir -p "$spoken"
words=(because friend beautiful necessary island separate February library different believe)
for word in "${words[@]}"; do printf '"%s",""\r\n' "$word"; done >"$spoken/spoken.tst"
mapfile -t recordings < <(sed -n 's/^"[^"]*","\([^"]*\)".*/\1/p' "$sample/sample.tst")

# The silence each sound starts with, to be taken off, and how long it then sounds.
mapfile -t recording_lead < <(cd "$sample" && "$build/bench/lead_in" "${recordings[@]}")
mapfile -t spoken_lead < <("$build/bench/lead_in" "${words[@]}")
: >"$E2E_TMP/stretch"

: >"$E2E_TMP/latency"
# One round: the program started afresh on a list, each Read clicked once; each time less
# that row's lead-in, the first click apart from the others.
click_round() {
    local dir=$1 kind=$2
    shift 2
    local leads=("$@") steps="$E2E_TMP/steps" row
    launch "$dir" env SDL_AUDIODRIVER=pulseaudio "$build/app/orthavel" "$(basename "$dir"/*.tst)"
    window=$(find_window '^Orthavel$') || fail "the window did not appear"
    local menu=$(($(window_height "$window") - CLIENT_HEIGHT))
    : >"$steps"
    for row in $(seq 0 9); do
        printf 'xdotool mousemove --window %s 48 %s\txdotool click 1\n' \
            "$window" $((menu + 36 + 32 * row)) >>"$steps"
    done
    row=0
    while read -r ms span; do
        [ "$ms" != none ] || fail "$kind Read $((row + 1)) was not heard"
        name=$kind
        [ "$row" -gt 0 ] || name=${kind}_first
        read -r lead sounding <<<"${leads[row]}"
        echo "$name $(awk -v a="$ms" -v b="$lead" 'BEGIN { printf "%.1f", a - b }')" \
            >>"$E2E_TMP/latency"
        awk -v a="$span" -v b="$sounding" 'BEGIN { printf "%.1f\n", a - b }' >>"$E2E_TMP/stretch"
        row=$((row + 1))
    done < <("$build/bench/sink_monitor" out.monitor "$steps")
    # eSpeak NG opens a sound server client of its own even to speak into memory; the
    # walled-off helper has none to open, so no "eSpeak" shows in the volume control.
    pactl list clients >"$E2E_TMP/clients"
    grep -q 'application.name = "eSpeak"' "$E2E_TMP/clients" &&
        fail "the synthesiser connected to the sound server"
    stop_pid "$pid"
}
for _ in $(seq "$rounds"); do
    click_round "$sample" recording "${recording_lead[@]}"
    click_round "$spoken" spoken "${spoken_lead[@]}"
done

# The reference: paplay of the first recording, started afresh each time.
: >"$E2E_TMP/steps"
for _ in $(seq "$rounds"); do
    printf '\tpaplay --device=out %s\n' "$sample/${recordings[0]}" >>"$E2E_TMP/steps"
done
read -r first_lead _ <<<"${recording_lead[0]}"
while read -r ms _; do
    [ "$ms" != none ] || fail "paplay was not heard"
    echo "paplay $(awk -v a="$ms" -v b="$first_lead" 'BEGIN { printf "%.1f", a - b }')" \
        >>"$E2E_TMP/latency"
done < <("$build/bench/sink_monitor" out.monitor "$E2E_TMP/steps")

for name in recording_first recording spoken_first spoken paplay; do
    echo "$name $(awk -v n="$name" '$1 == n { print $2 }' "$E2E_TMP/latency" | sort -g |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
done
echo "longest_stretch_ms $(sort -g "$E2E_TMP/stretch" | tail -n 1)"
