#!/usr/bin/env bash
# The program under a desktop in another language (LANGUAGE=de or fr), driven as a
# teacher would: a list that fails at start-up, the window, a finished test, the pupil's
# name given through Test > Your Name..., File > Open's dialog (Qt's own words translated
# too) and a list that fails there, Help > About, the printed page and a print that fails.
# The words on the printed page, its header and the window below it, are read back; each
# screen is left as a screenshot to be looked at.
#
#   translated_run.sh ORTHAVEL SAMPLE_DIR ARTIFACT_DIR LANGUAGE
source "$(dirname "$0")/lib.sh"
orthavel=$1 sample=$2 artifacts=$3 language=$4
mkdir -p "$artifacts"
need pdftotext
# What the language calls things: the menus' access keys (File, Open, Print, Exit, Help,
# About, Test, Your Name), the Open and the name dialogs' titles, and words of the
# printed page: its header's name and tries, a Read button, the Done button and the score
# line. The English words the page must not have are those the language says otherwise
# (German's "Name:" is English's too).
pupil="Lena Vogel"
english=("First try" "spelt as in the list" "Read  1" "I'm Done!" "Your Score")
case $language in
de)
    keys=(d f d b h b t d)
    dialog_title="Datei öffnen"
    name_title="Dein Name"
    name_line="Name: $pupil"
    tries="Erster Versuch: 1 von 10 wie in der Liste geschrieben."
    read_caption="Hören 1"
    done_caption="Fertig!"
    score="Dein Ergebnis: 10 %"
    ;;
fr)
    keys=(f o i q a p d n)
    dialog_title="Ouvrir un fichier"
    name_title="Ton nom"
    name_line="Nom : $pupil"
    tries="Premier essai : 1 sur 10 écrit comme dans la liste."
    read_caption="Écoute 1"
    done_caption="J'ai fini !"
    score="Ton score : 10 %"
    english+=("Name:")
    ;;
*) fail "no words listed for language '$language'" ;;
esac
shot() { echo "$artifacts/l10n-$language-$1.png"; }
start_display
start_cups
add_file_printer pdfout

# 1. A list missing at start-up: the message, in the language, then the program ends.
empty="$E2E_TMP/empty"
mkdir "$empty" "$E2E_TMP/no-data"
launch "$empty" env LANGUAGE="$language" XDG_DATA_HOME="$E2E_TMP/no-data" \
    XDG_DATA_DIRS="$E2E_TMP/no-data" "$orthavel"
wait_message_box "missing list"
snapshot "$box" "$(shot start-up-failed)"
close_message_box "$box"
wait_for 10 has_ended "$pid" || fail "the program did not end after the start-up message"

# 2. The window, then a finished test with the first answer right.
launch_window "$sample" env LANGUAGE="$language" SDL_AUDIODRIVER=dummy "$orthavel"
snapshot "$window" "$(shot start)"
xdotool mousemove --window "$window" 150 $((menu + 37)) click 1
xdotool type --delay 20 "because"
xdotool mousemove --window "$window" 72 $((menu + 372)) click 1
finished() { import -window "$window" "$(shot finished)" &&
    [ "$(pixel "$(shot finished)" 430 $((menu + 24 + 32 * 9 + 13)))" = "#00FFFF" ]; }
wait_for 10 finished || fail "the test did not finish"

# 3. Test > Your Name...: the dialog under its translated title takes the pupil's name.
menu_command "${keys[6]}" "${keys[7]}"
dialog=$(find_window "^$name_title\$") || fail "no dialog titled \"$name_title\" appeared"
snapshot "$dialog" "$(shot your-name)"
focus_window "$dialog"
xdotool type --delay 20 "$pupil"
xdotool key Return
wait_for 10 not_viewable "$dialog" || fail "the name dialog stayed open"

# 4. Printed: the header and the window's words, read off the document sent.
menu_command "${keys[0]}" "${keys[2]}"
wait_for 30 test -s "$CUPS_DIR/out/pdfout.ps" || fail "nothing was printed"
documents=("$CUPS_DIR"/spool/d*-001)
[ -f "${documents[0]}" ] || fail "the print service kept no document"
pdftotext "${documents[0]}" "$E2E_TMP/printed.txt" || fail "no text could be read off the page"
pdftoppm -r 60 -png -singlefile "${documents[0]}" "$artifacts/l10n-$language-printed" ||
    fail "the page could not be drawn"
# The page's text has ordinary spaces where the window has no-break ones, and may write
# "fi" as its ligature.
plain() { sed 's/\xc2\xa0/ /g; s/\xef\xac\x81/fi/g; s/  */ /g'; }
plain <"$E2E_TMP/printed.txt" >"$E2E_TMP/printed-plain.txt"
for words in "$name_line" "sample.tst" "$tries" "$read_caption" "$done_caption" "$score"; do
    grep -qF "$(echo "$words" | plain)" "$E2E_TMP/printed-plain.txt" ||
        fail "the printed page lacks \"$words\": $(cat "$E2E_TMP/printed.txt")"
done
for words in "${english[@]}"; do
    ! grep -qF "$(echo "$words" | plain)" "$E2E_TMP/printed-plain.txt" ||
        fail "the printed page says \"$words\" in English: $(cat "$E2E_TMP/printed.txt")"
done

# 5. Help > About.
menu_command "${keys[4]}" "${keys[5]}"
wait_message_box "about"
snapshot "$box" "$(shot about)"
close_message_box "$box"

# 6. File > Open: the dialog under its translated title, with Qt's own buttons; a list
# that ends early is named in a message.
head -n 4 "$sample/sample.tst" >"$E2E_TMP/short.tst"
menu_command "${keys[0]}" "${keys[1]}"
dialog=$(find_window "^$dialog_title\$") || fail "no dialog titled \"$dialog_title\" appeared"
snapshot "$dialog" "$(shot file-open)"
focus_window "$dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$E2E_TMP/short.tst"
xdotool key Return
wait_for 10 not_viewable "$dialog" || fail "the dialog stayed open"
wait_message_box "a list that ends early"
snapshot "$box" "$(shot open-failed)"
close_message_box "$box"

# 7. A print that fails: no printer any more.
lpadmin -x pdfout
menu_command "${keys[0]}" "${keys[2]}"
wait_message_box "no printer"
snapshot "$box" "$(shot print-failed)"
close_message_box "$box"
# The window takes input again: its File menu opens under the language's access key.
before=$(visible_windows)
focus_window "$window"
xdotool key --window "$window" "alt+${keys[0]}"
wait_for 10 more_windows_than "$before" || fail "the window does not answer after the messages"
xdotool key Escape
wait_for 10 windows_back_to "$before" || fail "the File menu did not close"

# 8. File > Exit.
menu_command "${keys[0]}" "${keys[3]}"
wait_for 10 has_ended "$pid" || fail "File > Exit did not end the program"
echo "PASS: $language: start-up message, window, finished test, name dialog, printed page," \
    "About, File Open dialog, failed Open and failed print, screenshots in $artifacts"
