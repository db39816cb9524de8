#!/usr/bin/env bash
# Runs one fuzzer as JOBS processes side by side for SECONDS, all feeding one corpus
# (libFuzzer's -jobs: each job adds what it finds to CORPUS and picks up what the others
# add there; SEEDS, the committed ones, are only read), then writes one line on how many
# inputs they ran to OUT/NAME.inputs, for `make fuzz` to print once every fuzzer is done.
#
# The jobs add overlapping finds, ten thousand files in ten minutes of the word list, and
# every job runs every file before it starts; so after a passing run the corpus is merged
# down to the files that bring something new (-merge=1), and the next run starts at once.
#
# Each job's log is OUT/NAME-jobs/fuzz-N.log, kept until the next run. A failing run
# shows every log whole; a passing one shows each job's final statistics only, since
# ten minutes of four jobs is tens of thousands of lines of progress.
#
#   run_fuzzer.sh OUT NAME JOBS SECONDS FUZZER CORPUS SEEDS [LIBFUZZER OPTION...]
set -euo pipefail
shopt -s nullglob

(($# >= 7)) || {
    echo "usage: run_fuzzer.sh OUT NAME JOBS SECONDS FUZZER CORPUS SEEDS [LIBFUZZER OPTION...]" >&2
    exit 2
}
out=$1 name=$2 jobs=$3 seconds=$4 fuzzer=$5 corpus=$6 seeds=$7
shift 7
[[ $jobs =~ ^[1-9][0-9]*$ && $seconds =~ ^[1-9][0-9]*$ ]] || {
    echo "run_fuzzer.sh: JOBS and SECONDS must be whole numbers above 0" >&2
    exit 2
}

logs="$out/$name-jobs"
rm -rf "$logs"
mkdir -p "$logs"
rm -f "$out/$name.inputs"

# libFuzzer writes the jobs' logs in its working folder and copies each one to its own
# output when the job ends; the logs themselves are what is shown below.
status=0
(cd "$logs" && exec "$fuzzer" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
    "$@" "$corpus" "$seeds" >"$logs/jobs.log" 2>&1) || status=$?

for log in "$logs"/fuzz-*.log; do
    echo "== $name, ${log##*/}"
    if ((status != 0)); then
        cat "$log"
    else
        grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs|stat::)' "$log" || true
    fi
done
if ((status != 0)); then
    grep -E '^=+ Job [0-9]+ exited' "$logs/jobs.log" || cat "$logs/jobs.log"
fi

# Every job ends with "Done N runs in S second(s)" and stat::number_of_executed_units
# (-print_final_stats=1), a crashed one with the statistics alone. The rate is per job,
# over the seconds each ran (start-up and corpus loading included).
# Numbers are printed with %.0f: mawk's %d stops at 2^31 - 1.
awk -v name="$name" -v jobs="$jobs" -v seconds="$seconds" '
    function grouped(n,    s) {
        s = sprintf("%.0f", n)
        while (s ~ /[0-9][0-9][0-9][0-9]/) {
            sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
        }
        return s
    }
    /^stat::number_of_executed_units:/ { units += $2; reported++ }
    /^Done [0-9]+ runs in [0-9]+ second/ { ran += $5; done++ }
    END {
        if (done < jobs) {
            ran = jobs * seconds
        }
        line = sprintf("%s: %s inputs in %d s by %d job%s (%s/s per job)", name, grouped(units),
                       seconds, jobs, jobs == 1 ? "" : "s", grouped(ran > 0 ? units / ran : 0))
        if (reported < jobs) {
            line = line sprintf("; only %d of the %d jobs reported", reported, jobs)
        }
        print line
    }' "$logs"/fuzz-*.log /dev/null | tee "$out/$name.inputs"

# Merged beside the corpus and swapped in only when the merge is through, so a merge cut
# short leaves the corpus as the jobs left it. Nothing to merge after a failure: the
# corpus stays as it was for the run that reproduces it.
if ((status == 0)); then
    merged="$corpus.merged"
    rm -rf "$merged" "$corpus.old"
    mkdir "$merged"
    if "$fuzzer" -merge=1 "$@" "$merged" "$corpus" >"$logs/merge.log" 2>&1; then
        mv "$corpus" "$corpus.old"
        mv "$merged" "$corpus"
        rm -rf "$corpus.old"
        grep -E '^MERGE-OUTER: [0-9]+ new files' "$logs/merge.log" || true
    else
        status=$?
        echo "FAIL: merging the corpus of $name failed:" >&2
        cat "$logs/merge.log" >&2
        rm -rf "$merged"
    fi
fi
exit "$status"
