#!/usr/bin/env bash
# A whole run in an empty HOME (start, answer, finish, open another list, print a page,
# print with no printer, exit) writes no file outside the toolkit's and font library's caches, opens
# every list and sound read-only, and leaves them byte for byte as they were. Every
# file-changing system call of the program is traced with strace.
#
#   nothing_written.sh ORTHAVEL SAMPLE_DIR FIXTURES ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 sample=$2 fixtures=$3 artifacts=$4
mkdir -p "$artifacts"
need strace sha256sum
start_display
start_cups
add_file_printer traced

work="$E2E_TMP/work"
mkdir -p "$work"
cp "$sample"/* "$work/"
cp "$fixtures/second.tst" "$work/other list.tst"
(cd "$work" && sha256sum -- *) >"$E2E_TMP/before.sums"
export HOME="$E2E_TMP/home"
mkdir -m 0700 "$HOME"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

trace="$E2E_TMP/trace"
# One file a thread (-ff): a call interrupted by another thread's is then never split
# into "unfinished" and "resumed" lines, whose result the filter below could not see.
launch_window "$work" env SDL_AUDIODRIVER=dummy strace -f -ff -qq -o "$trace" \
    -e trace=open,openat,creat,truncate,ftruncate,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,chmod,fchmodat \
    "$orthavel"
# The window belongs to the traced program, not to strace.
pid=$(xdotool getwindowpid "$window")

xdotool mousemove --window "$window" 48 $((menu + 36)) click 1
xdotool type --delay 20 "because"
xdotool key Return
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
# File > Open the other list through the dialog.
menu_command f o
dialog=$(find_window '^File Open$') || fail "no File Open dialog"
focus_window "$dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$work/other list.tst"
xdotool key Return
wait_for 10 not_viewable "$dialog" || fail "the dialog stayed"
# File > Print: the page reaches the print service, streamed, with no file of ours.
menu_command f p
wait_for 30 test -s "$CUPS_DIR/out/traced.ps" || fail "the page was not printed"
window_answers || fail "the window does not answer after printing"
[ -z "$(message_boxes)" ] || fail "a message appeared although the page printed"
# File > Print with no printer: the message, closed with Enter.
lpadmin -x traced
menu_command f p
wait_message_box "print"
close_message_box "$box"
# File > Exit.
tracer=${E2E_PIDS[-1]}
menu_command f e
wait_for 10 has_ended "$tracer" || fail "File > Exit did not end the program"
cat "$trace".* >"$trace" && rm -f "$trace".*
cp "$trace" "$artifacts/nothing-written.trace"

(cd "$work" && sha256sum -- *) >"$E2E_TMP/after.sums"
diff "$E2E_TMP/before.sums" "$E2E_TMP/after.sums" || fail "a list or sound changed"

# Calls that write, create, rename or remove, and succeeded, outside what the platform
# keeps for itself: the toolkit's and fontconfig's caches under HOME, the runtime
# folder, devices and /proc.
writes=$(grep -vE '= -1 ' "$trace" |
    grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|truncate\(|mkdir|rename|unlink|rmdir|link\(|linkat|symlink|chmod' |
    grep -vE "\"($HOME/\.cache/|$XDG_RUNTIME_DIR/|/dev/|/proc/)" || true)
[ -z "$writes" ] || fail "the program wrote outside the caches:
$writes"
# The lists and sounds were opened, and only for reading.
grep -E "\"$work/" "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' &&
    fail "a list or sound was opened for writing"
grep -q "\"$work/other list.tst\", O_RDONLY" "$trace" || fail "the trace does not show the list opened"
left=$(cd "$HOME" && find . -type f ! -path './.cache/*' | head)
[ -z "$left" ] || fail "files were left in HOME: $left"
echo "PASS: nothing written; lists and sounds unchanged"
