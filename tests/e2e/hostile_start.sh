#!/usr/bin/env bash
# Started on a list that cannot be loaded, the program shows its message and exits
# non-zero, at once, never showing the test window: for every kind of bad list.
#
#   hostile_start.sh ORTHAVEL ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 artifacts=$2
mkdir -p "$artifacts"
start_display

d="$E2E_TMP/lists"
mkdir -p "$d"
: >"$d/empty.tst"
printf ',,,\r\n,\n\r,,,' >"$d/separators.tst"
printf '"castle","castle.wav\r\n"knight"' >"$d/unterminated.tst"
for _ in 1 2 3 4 5; do printf 'castle\0,c\0.wav\r\n'; done >"$d/nul.tst"
for _ in 1 2 3 4 5 6 7 8 9; do printf 'castle,castle.wav\r'; done >"$d/lone_cr.tst"
printf '\xef\xbb\xbf' >"$d/bom.tst"
for _ in 1 2 3 4 5 6 7 8 9; do printf '\xc3\x28,\xff\xfe\r\n'; done >"$d/bad_utf8.tst"
truncate -s 200M "$d/huge.tst"
mkdir "$d/folder.tst"
mkfifo "$d/fifo.tst"

check_case() {
    local name=$1 path=$2
    local started=$SECONDS
    (cd "$d" && SDL_AUDIODRIVER=dummy exec "$orthavel" "$path") >>"$E2E_TMP/orthavel.log" 2>&1 &
    local pid=$!
    E2E_PIDS+=($pid)
    local box
    box=$(find_window '^Orthavel$') || fail "$name: no message appeared"
    [ "$(window_width "$box")" -ne 539 ] || fail "$name: the test window was shown"
    import -window "$box" "$artifacts/start-$name.png"
    focus_window "$box"
    xdotool key Return
    wait_for 10 sh -c "! kill -0 $pid" || fail "$name: the program did not end"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -ne 0 ] || fail "$name: exit status 0"
    ((SECONDS - started < 10)) || fail "$name: took $((SECONDS - started)) s"
    echo "ok: $name (exit $status)"
}

for name in empty separators unterminated nul lone_cr bom bad_utf8 huge folder fifo; do
    check_case "$name" "$d/$name.tst"
done
check_case dev_zero /dev/zero
check_case wildcard '*.tst'
check_case missing "$d/missing.tst"
echo "PASS: every bad list gave a message and a non-zero exit"
