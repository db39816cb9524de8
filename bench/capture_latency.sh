#!/usr/bin/env bash
# The time from Record to the level meter's first update at a real sound server: a
# PulseAudio of its own with a null sink, recorded from the sink's monitor (SDL counts a
# monitor as a microphone only when asked to, with SDL_AUDIO_INCLUDE_MONITORS) and from a
# null source, which stands in for a microphone. A silent stream with a short latency
# keeps the sink running: the monitor delivers only while the sink plays, and a sink
# that renders in long blocks now and then holds a new recording's first samples back
# for up to its block's length (some two seconds with pacat's default latency).
# Prints "name median_ms worst_ms" for monitor and microphone, each over ROUNDS
# recordings (bench/capture_latency).
#
#   capture_latency.sh BUILD_DIR SOURCE_DIR [ROUNDS]
set -euo pipefail
build=$1 src=$2 rounds=${3:-20}
# shellcheck source=../tests/e2e/lib.sh
source "$src/tests/e2e/lib.sh"
need pulseaudio pactl pacat

pulse_runtime="$E2E_TMP/pulse"
mkdir -m 0700 "$pulse_runtime"
XDG_RUNTIME_DIR="$pulse_runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=out" -L module-native-protocol-unix \
    >"$E2E_TMP/pulseaudio.log" 2>&1 &
E2E_PIDS+=($!)
export PULSE_SERVER="unix:$pulse_runtime/pulse/native"
wait_for 20 pactl info || fail "PulseAudio did not start: $(cat "$E2E_TMP/pulseaudio.log")"
pacat --playback --raw --format=s16le --rate=48000 --channels=1 --device=out \
    --latency-msec=10 /dev/zero &
E2E_PIDS+=($!)

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
report() {
    echo "$1 $(median <"$2") $(sort -g "$2" | tail -n 1)"
}

# The server's default source is the sink's monitor while it has no other.
SDL_AUDIODRIVER=pulseaudio SDL_AUDIO_INCLUDE_MONITORS=1 \
    "$build/bench/capture_latency" "$rounds" >"$E2E_TMP/monitor" ||
    fail "recording from the monitor failed"
report monitor "$E2E_TMP/monitor"

pactl load-module module-null-source source_name=microphone >/dev/null
pactl set-default-source microphone
SDL_AUDIODRIVER=pulseaudio "$build/bench/capture_latency" "$rounds" >"$E2E_TMP/microphone" ||
    fail "recording from the null source failed"
report microphone "$E2E_TMP/microphone"
