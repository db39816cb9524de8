#!/usr/bin/env bash
# The teacher looks at the class: thirty pupils' results in the list's results folder
# (five delivered twice, one file hostile, one too large, made as the writer lays them out
# by make_class_results), File > Class Results... opened by keyboard in the real program,
# the workbook exported through the Save dialog and read back through LibreOffice Calc,
# and the CSV beside it, each with every pupil once, names beyond Latin-1 whole; and the
# editor opened on a new list of the hardest words. The class sheet printed (Alt+T) through
# a private print service: the document it was sent is text, every pupil on it once.
#
#   class_results.sh ORTHAVEL MAKE_CLASS_RESULTS SAMPLE_DIR ARTIFACT_DIR
source "$(dirname "$0")/lib.sh"
orthavel=$1 make_results=$2 sample=$3 artifacts=$4
mkdir -p "$artifacts"
need soffice pdftotext
start_display
start_cups
add_file_printer pdfout

lists="$E2E_TMP/lists"
mkdir -p "$lists"
cp "$sample"/* "$lists/"
# The list names its results folder, beside it.
printf '"#results","results"\r\n' >>"$lists/sample.tst"
"$make_results" "$lists/results" 30 1 2 5 --hostile >"$E2E_TMP/made.log" ||
    fail "the results could not be made"
grep -q '^65 files, 60 results$' "$E2E_TMP/made.log" || fail "made: $(cat "$E2E_TMP/made.log")"

launch_window "$lists" env SDL_AUDIODRIVER=dummy "$orthavel" "$lists/sample.tst"
menu_command f r
results=$(find_window '^Class Results$') || fail "File > Class Results... opened no window"
focus_window "$results"
snapshot "$results" "$artifacts/class-results.png"

# Export to a Spreadsheet... (Alt+E), through the Save dialog.
save_as() {
    local dialog=""
    # The button is offered once the read is done: Alt+E again until the dialog comes.
    for _ in $(seq 20); do
        focus_window "$results"
        xdotool key --window "$results" alt+e
        dialog=$(xdotool search --onlyvisible --name '^Export the Class Results$' 2>/dev/null | head -n 1 || true)
        [ -n "$dialog" ] && break
        sleep 1
    done
    [ -n "$dialog" ] || fail "the export dialog did not appear"
    focus_window "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
    wait_for 10 not_viewable "$dialog" || fail "the export dialog stayed open"
}
save_as "$E2E_TMP/class.xlsx"
wait_for 20 test -s "$E2E_TMP/class.xlsx" || fail "no workbook was written"
save_as "$E2E_TMP/class.csv"
wait_for 20 test -s "$E2E_TMP/class.csv" || fail "no CSV was written"

# The results sheet as Calc reads it: UTF-8, one row a result, every pupil once.
HOME="$E2E_TMP/office" soffice --headless --norestore \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir "$E2E_TMP/calc" \
    "$E2E_TMP/class.xlsx" >"$E2E_TMP/soffice.log" 2>&1 || fail "soffice: $(cat "$E2E_TMP/soffice.log")"
sheet="$E2E_TMP/calc/class.csv"
[ "$(head -n 1 "$sheet")" = "Pupil,Account,Computer,List,Started,Finished,Try,Began with,Words right,Score %,Words wrong,Result id" ] ||
    fail "the results sheet's header: $(head -n 1 "$sheet")"
# Sixty results (the five delivered twice counted once, the two bad files none).
[ "$(tail -n +2 "$sheet" | wc -l)" -eq 60 ] || fail "$(tail -n +2 "$sheet" | wc -l) result rows"
[ "$(tail -n +2 "$sheet" | cut -d, -f2 | sort -u | wc -l)" -eq 30 ] || fail "not thirty pupils"
grep -q '^Łukasz 2,pupil2,pc-1,week 1.tst,2026-03-02 09:' "$sheet" ||
    fail "Łukasz came back otherwise: $(grep pupil2, "$sheet" | head -n 1)"
grep -q '^Jiří 4,pupil4,' "$sheet" || fail "Jiří came back otherwise"

# The CSV: the answers, one row each, CR LF, as exported.
csv="$E2E_TMP/class.csv"
[ "$(wc -l <"$csv")" -eq 601 ] || fail "$(wc -l <"$csv") CSV lines"
[ "$(grep -c $'\r$' "$csv")" -eq 601 ] || fail "a CSV line without CR LF"
grep -q '^Zoë 1,pupil1,week 1.tst,2026-03-02 09:01:01,1,1,separate,separate,yes,' "$csv" ||
    fail "Zoë's first answer: $(grep pupil1, "$csv" | head -n 1)"

# Print... (Alt+T): the sheet goes to the print service as PDF, its text real text.
focus_window "$results"
xdotool key --window "$results" alt+t
sent_document() { compgen -G "$CUPS_DIR/spool/d*-001" >/dev/null; }
wait_for 30 sent_document || fail "nothing was printed: $(tail -5 "$CUPS_DIR/log/error_log")"
documents=("$CUPS_DIR"/spool/d*-001)
wait_for 30 pdftotext "${documents[0]}" "$E2E_TMP/sheet.txt" ||
    fail "no text could be read off the sheet"
sheet_text=$(cat "$E2E_TMP/sheet.txt")
grep -q '^results$' "$E2E_TMP/sheet.txt" || fail "the sheet does not name its folder: $sheet_text"
grep -q 'Results: 60\. Pupils: 30\.' "$E2E_TMP/sheet.txt" || fail "the sheet has no counts"
for n in $(seq 30); do
    [ "$(grep -c "(pupil$n)" "$E2E_TMP/sheet.txt")" -eq 1 ] || fail "pupil$n is not on the sheet once"
done
grep -q 'Łukasz 2 (pupil2)' "$E2E_TMP/sheet.txt" || fail "Łukasz came back otherwise from the sheet"
grep -q 'Page 1 of ' "$E2E_TMP/sheet.txt" || fail "the sheet's pages are not numbered"

# New List from the Hardest Words... (Alt+N) opens the editor on a new list.
focus_window "$results"
xdotool key --window "$results" alt+n
editor=$(find_window '^New List.* - Orthavel$') || fail "no editor opened on the hardest words"
snapshot "$editor" "$artifacts/class-results-new-list.png"

# The window is still there and answering after it all.
focus_window "$results"
snapshot "$results" "$artifacts/class-results-after.png"
kill -0 "$pid" || fail "the program ended"
echo "PASS"
