#!/usr/bin/env bash
# The real program killed (SIGKILL) at random moments after "I'm Done!" on a list that keeps
# its results, while the result is being kept and written: started again, it delivers what
# it kept. Each result in the folder is whole, none is there twice, every finish the kill
# came well after is there, and the outbox is empty at the end.
#
#   kill_finish.sh ORTHAVEL RESULT_COURIER SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 courier=$2 sample=$3 artifacts=$4
mkdir -p "$artifacts"
start_display
export SDL_AUDIODRIVER=dummy

lists="$E2E_TMP/lists"
mkdir -p "$lists/results"
cp "$sample"/*.wav "$lists/"
# The sample list, keeping its results beside it.
{
    cat "$sample/sample.tst"
    printf '"#results","results"\r\n'
} >"$lists/week 3.tst"
outbox="$XDG_DATA_HOME/orthavel/outbox"

# Starts the program on the list and waits for its window; sets $pid and $window.
start_program() {
    launch "$lists" "$orthavel" "week 3.tst"
    window=$(find_window '^Orthavel .') || fail "the window did not appear"
    focus_window "$window"
    menu=$(($(window_height "$window") - CLIENT_HEIGHT))
}

rounds=8
must=0
for round in $(seq "$rounds"); do
    start_program
    # Read 1: the name is asked first; then the answer, then "I'm Done!".
    xdotool mousemove --window "$window" 48 $((menu + 36)) click 1
    wait_for 10 more_windows_than 1 || fail "no name was asked before the first Read"
    xdotool type --delay 10 "Pupil $round"
    xdotool key Return
    wait_for 10 windows_back_to 1 || fail "the name dialog did not close"
    xdotool type --delay 10 "becuase"
    # A moment from none to a quarter of a second: while the result is put in the outbox,
    # written to its folder, renamed, or after.
    delay=$((RANDOM % 250))
    xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
    sleep "$(awk -v d="$delay" 'BEGIN { printf "%.3f", d / 1000 }')"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    # The finish a kill came a fifth of a second after was kept by then.
    [ "$delay" -lt 200 ] || must=$((must + 1))
done

# Started again: the outbox goes out once the window is up.
start_program
wait_for 30 sh -c "[ -z \"\$(find '$outbox' -name '*.result' 2>/dev/null)\" ]" ||
    fail "the outbox was not delivered at the start: $(ls "$outbox")"
stop_pid "$pid"

"$courier" check "$lists/results" >"$E2E_TMP/there"
! grep '^broken' "$E2E_TMP/there" || fail "half a result in the folder"
whole=$(grep -c '^whole' "$E2E_TMP/there" || true)
distinct=$(awk '$1 == "whole" { print $2 }' "$E2E_TMP/there" | sort -u | wc -l)
[ "$whole" -eq "$distinct" ] || fail "a result is in the folder twice"
[ "$whole" -le "$rounds" ] || fail "$whole results for $rounds finishes"
[ "$whole" -ge "$must" ] ||
    fail "$whole results in the folder, but $must finishes were killed well after they were kept"
echo "$whole of $rounds finishes killed at random moments are in the folder, whole and once each ($must had to be)"
