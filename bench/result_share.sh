#!/usr/bin/env bash
# A class's results, timed (bench/result_bench): one result kept and delivered into a local
# folder and into a Samba share of our own mounted through GVFS, median and worst; thirty
# machines finishing at once into the share, until the last result is there; and "I'm Done!"
# in the window on a list keeping its results on the share against one keeping none, with
# the time from the click until the result is on the share. Run by bench/run.sh, which
# prints the figures; alone: bash tests/isolated.sh bash bench/result_share.sh BUILD SRC N
set -euo pipefail
build=$1 src=$2 rounds=${3:-41}
# shellcheck source=../tests/e2e/lib.sh
source "$src/tests/e2e/lib.sh"
# shellcheck source=../tests/e2e/samba_share.sh
source "$src/tests/e2e/samba_share.sh"
start_share
trap 'stop_share; cleanup' EXIT
bench=$build/bench/result_bench

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
worst() { sort -g | tail -n 1; }

mkdir "$E2E_TMP/local"
"$bench" write "$E2E_TMP/local" "$rounds" >"$E2E_TMP/local.ms" || fail "the local writes failed"
"$bench" write "$share" "$rounds" >"$E2E_TMP/share.ms" || fail "the writes to the share failed"

# Thirty machines at once, each its own process and outbox: from the start of the first to
# the end of the last.
mkdir "$share/at once"
start=$(date +%s%N)
pids=()
for k in $(seq 30); do
    XDG_DATA_HOME="$E2E_TMP/machine-$k" "$bench" write "$share/at once" 1 >/dev/null &
    pids+=($!)
done
for p in "${pids[@]}"; do
    wait "$p" || fail "a machine's write failed"
done
thirty=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
[ "$(find "$share/at once/week 3" -name '*.json' | wc -l)" -eq 30 ] ||
    fail "the thirty results are not all on the share"

QT_QPA_PLATFORM=offscreen "$bench" finish "$share" "$rounds" >"$E2E_TMP/finish.ms" ||
    fail "the finish bench failed"

echo "local_median $(median <"$E2E_TMP/local.ms") local_worst $(worst <"$E2E_TMP/local.ms")"
echo "share_median $(median <"$E2E_TMP/share.ms") share_worst $(worst <"$E2E_TMP/share.ms")"
echo "thirty_at_once $thirty"
echo "click_keeping $(cut -d' ' -f1 "$E2E_TMP/finish.ms" | median) click_plain $(cut -d' ' -f2 "$E2E_TMP/finish.ms" | median)"
echo "on_share_median $(cut -d' ' -f3 "$E2E_TMP/finish.ms" | median) on_share_worst $(cut -d' ' -f3 "$E2E_TMP/finish.ms" | worst)"
