#!/usr/bin/env bash
# The real program killed (SIGKILL) at random moments after "I'm Done!" on a list that keeps
# its results, each time once the score is on screen: while the result is being flushed,
# written to its folder, renamed, or after. Started again, it delivers what it kept. Every
# finish is in the folder, whole and once, and the outbox is empty at the end.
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

command -v strace >/dev/null || fail "strace is missing; 'make test' installs it"

# Starts the program on the list and waits for its window; sets $pid (the program's own)
# and $window. With "slow", the pupil's disk takes a second over each flush (strace holds
# every fsync), as a busy disk may: the result must be safe long before its flush is done.
start_program() {
    tracer=""
    if [ "${1:-}" = slow ]; then
        launch "$lists" strace -f -qq -o /dev/null --seccomp-bpf -e trace=fsync \
            -e inject=fsync:delay_enter=1000000 "$orthavel" "week 3.tst"
        tracer=$pid
        wait_for 10 pgrep -P "$tracer" || fail "strace did not start the program"
        pid=$(pgrep -P "$tracer")
        E2E_PIDS+=("$pid")
    else
        launch "$lists" "$orthavel" "week 3.tst"
    fi
    window=$(find_window '^Orthavel .') || fail "the window did not appear"
    focus_window "$window"
    menu=$(($(window_height "$window") - CLIENT_HEIGHT))
}

# Waits for the finish to be drawn: the cyan correction on the empty last row. No pause
# between looks, so that the kill comes as soon after as it can.
row_y() { echo $((menu + 24 + 32 * $1 + 13)); }
shot="$E2E_TMP/finish.png"
score_shown() {
    local until=$(($(date +%s) + 20))
    while [ "$(date +%s)" -lt "$until" ]; do
        import -window "$window" "$shot" 2>/dev/null &&
            [ "$(pixel "$shot" 430 "$(row_y 9)")" = "#00FFFF" ] && return 0
    done
    return 1
}

rounds=8
for round in $(seq "$rounds"); do
    # Every other round on a disk slow to flush.
    if ((round % 2)); then start_program slow; else start_program; fi
    # Read 1: the name is asked first; then the answer, then "I'm Done!".
    xdotool mousemove --window "$window" 48 $((menu + 36)) click 1
    wait_for 10 more_windows_than 1 || fail "no name was asked before the first Read"
    xdotool type --delay 10 "Pupil $round"
    xdotool key Return
    wait_for 10 windows_back_to 1 || fail "the name dialog did not close"
    xdotool type --delay 10 "becuase"
    xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
    score_shown || fail "the score of finish $round was never shown"
    # Then a moment from none to a quarter of a second.
    delay=$((RANDOM % 250))
    sleep "$(awk -v d="$delay" 'BEGIN { printf "%.3f", d / 1000 }')"
    kill -KILL "$pid"
    if [ -n "$tracer" ]; then
        wait_for 10 has_ended "$pid" || fail "the program outlived its kill"
        wait "$tracer" 2>/dev/null || true
    else
        wait "$pid" 2>/dev/null || true
    fi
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
[ "$whole" -eq "$rounds" ] ||
    fail "$whole results in the folder for $rounds finishes killed after their score was shown"
echo "all $rounds finishes killed at random moments after their score was shown are in the folder, whole and once each"
