#!/bin/sh
# Makes data/sample: sample.tst and the ten WAVE files it names, spoken by espeak-ng.
# The results are committed, so running Orthavel needs no speech engine; run this
# again only to change the words. Needs espeak-ng and sox.
set -eu
out="$(dirname "$0")/../data/sample"
mkdir -p "$out"
words="because friend beautiful necessary island separate February library different believe"
# Every word at the same loudness (RMS level, in dB below full scale).
level=-20

: > "$out/sample.tst"
for word in $words; do
    name=$(echo "$word" | tr '[:upper:]' '[:lower:]')
    espeak-ng -v en-gb -s 130 -w "$out/$name.raw.wav" "$word"
    # Mono, 16-bit, 22050 Hz, trimmed of leading and trailing silence: small files.
    sox -D "$out/$name.raw.wav" -r 22050 -c 1 -b 16 -e signed-integer "$out/$name.trim.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
    rms=$(sox "$out/$name.trim.wav" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')
    gain=$(awk -v level="$level" -v rms="$rms" 'BEGIN { printf "%.2f", level - rms }')
    # The gain brings the word to the level (its peaks limited below full scale); 8 ms of
    # fade at each end lets it start and stop without a click; then a little silence.
    sox -D "$out/$name.trim.wav" "$out/$name.wav" gain -l "$gain" fade t 0.008 -0 0.008 \
        pad 0.05 0.1
    rm "$out/$name.raw.wav" "$out/$name.trim.wav"
    printf '"%s","%s.wav"\r\n' "$word" "$name" >> "$out/sample.tst"
done
