<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, Versuch %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>Buchstabe %1: %2 statt %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>Buchstabe %1: %2 zu viel</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>Buchstabe %1: %2 statt %3, vertauscht</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>Buchstabe %1: %3 fehlt</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Begonnen mit</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Richtige Wörter</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Ergebnis %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Falsche Wörter</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Ergebnis-ID</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Richtige Buchstabenfolgen</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Buchstabenfolgen</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Anteil der Folgen</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>der ganzen Liste</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>den falschen Wörtern</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Ergebnisordner wählen</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Tabellenarbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Klassenergebnisse exportieren</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Klassenübersicht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Die Programmbibliothek des Druckdienstes (libcups) ist nicht installiert.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Der Druckdienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Der Druckdienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Die Seite konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Der Druckdienst hat geantwortet: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>falsch</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>richtige Schreibweise %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>Buchstabe %1 falsch</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>Buchstabe %1 zu viel</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>Buchstaben %1 und %2 vertauscht</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>ein Buchstabe fehlt</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>%n Buchstabe fehlt</numerusform>
            <numerusform>%n Buchstaben fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>ein Buchstabe fehlt vor Buchstabe %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>%n Buchstabe fehlt vor Buchstabe %1</numerusform>
            <numerusform>%n Buchstaben fehlen vor Buchstabe %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>ein Buchstabe fehlt nach Buchstabe %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>%n Buchstabe fehlt nach Buchstabe %1</numerusform>
            <numerusform>%n Buchstaben fehlen nach Buchstabe %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Es gibt keinen Ordner %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Die Datei %1 darfst du nicht ändern.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Im Ordner %1 darfst du keine Dateien anlegen.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Nur ein Teil der Seite konnte geschrieben werden: Vielleicht ist der Datenträger voll.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Erster Versuch: %n von %1 wie in der Liste geschrieben.</numerusform>
            <numerusform>Erster Versuch: %n von %1 wie in der Liste geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Zweiter Versuch: %n von %1.</numerusform>
            <numerusform>Zweiter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Dritter Versuch: %n von %1.</numerusform>
            <numerusform>Dritter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Vierter Versuch: %n von %1.</numerusform>
            <numerusform>Vierter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Fünfter Versuch: %n von %1.</numerusform>
            <numerusform>Fünfter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sechster Versuch: %n von %1.</numerusform>
            <numerusform>Sechster Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Siebter Versuch: %n von %1.</numerusform>
            <numerusform>Siebter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Achter Versuch: %n von %1.</numerusform>
            <numerusform>Achter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Neunter Versuch: %n von %1.</numerusform>
            <numerusform>Neunter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Zehnter Versuch: %n von %1.</numerusform>
            <numerusform>Zehnter Versuch: %n von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Versuch %1: %n von %2.</numerusform>
            <numerusform>Versuch %1: %n von %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Noch nicht fertig: bisher %n von %1 wie in der Liste geschrieben.</numerusform>
            <numerusform>Noch nicht fertig: bisher %n von %1 wie in der Liste geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n Versuch ausgelassen.</numerusform>
            <numerusform>%n Versuche ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Wörterlisten (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Einen Ton wählen</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Töne (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Ergebnisse der Schüler speichern in</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Andere Namen nehmen</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>Leerzeichen &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>Leerzeichen &amp;behalten</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Als &amp;Kopie speichern...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Test machen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Dein Name für die gedruckte Seite:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Deine Lehrkraft bewahrt die Ergebnisse dieser Liste auf.
Dein Name für deine Lehrkraft:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Die Wörter nach Erfolg beim ersten Versuch</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Der erste Versuch jedes Schülers, Liste für Liste</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Richtig beim ersten Versuch, die neueste Liste</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Erster Versuch, Liste für Liste</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Noch keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Richtig beim ersten Versuch</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% der Schüler</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: am schwersten %2 (%3 richtig beim ersten Versuch), am leichtesten %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Median der Klasse</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Der Median der Klasse beim ersten Versuch ging von %1 in %2 zu %3 in %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Nur eine Liste: Öffne einen Ordner mit mehreren Listen, um die Wochen nebeneinander zu sehen.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>er ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>du darfst sie nicht lesen</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>sie ist größer, als ein Ergebnis sein kann</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>ein neueres Orthavel hat sie geschrieben</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>es ist kein Ergebnis, oder es ist beschädigt</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Dateien, die nicht gelesen werden konnten: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Ergebnisse werden gelesen</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Die Antworten des Schülers, Versuch für Versuch</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>Wö&amp;rter</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>In Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Ergebnisse werden gelesen...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Der Ordner konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Ergebnisse: %1. Schüler: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>die Tabellenbibliothek (libxlsxwriter) fehlt</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Die Klassenergebnisse konnten nicht nach %1 exportiert werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>Ergebnis&amp;ordner:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>Welche &amp;Dateien?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>Ergebnisse eines Schülers &amp;löschen...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Alle Ergebnisse von %1 aus dem Ergebnisordner löschen?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Zu löschende Dateien: %1. Sie lassen sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Gelöschte Dateien: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Gelöschte Dateien: %1. Dateien, die nicht gelöscht werden konnten: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>Dia&amp;gramme</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Neue Liste aus den schwersten Wörtern...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Die Klassenübersicht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Die Seite konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Die Klassenübersicht konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Hören%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Dein Ergebnis:%1 %</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 lässt sich nicht öffnen: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 lässt sich nicht öffnen: Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 lässt sich nicht öffnen: Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 lässt sich nicht öffnen: Du darfst sie nicht lesen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Die Wörterliste „%1“</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 endet zu früh: Sie enthält nur %n von 10 Wörtern und Tönen.</numerusform>
            <numerusform>%1 endet zu früh: Sie enthält nur %n von 10 Wörtern und Tönen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 hat ein Wort oder einen Tonnamen mit mehr als %2 Bytes.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Rechtschreibtest</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Wort %1 hören</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Bewertung %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Richtige Schreibweise %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n Prozent</numerusform>
            <numerusform>%n Prozent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Falsche Wörter noch einmal versuchen</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Neu anfangen</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>In anderer &amp;Reihenfolge neu anfangen</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>&amp;Dein Name...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Neue Liste...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Liste bearbeiten...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 Wort noch einmal versuchen</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n Wort noch einmal versuchen</numerusform>
            <numerusform>%n Wörter noch einmal versuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Neu angefangen</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>In anderer Reihenfolge neu angefangen</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Bewertung %1, richtig</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Bewertung %1, falsch</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Den Rechtschreibtest jetzt mit %1 machen?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Das Testfenster hat noch die Liste von vorher.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Klassenergebnisse...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>dein Ergebnis ist auf diesem Computer gespeichert und geht später an deine Lehrkraft</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>deine Lehrkraft bewahrt deine Ergebnisse auf</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>dein Ergebnis konnte nicht gespeichert werden: sag es deiner Lehrkraft</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>von der Sprachausgabe gesprochen</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>aufgenommen, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>von der Sprachausgabe gesprochen: %1 fehlt</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>von der Sprachausgabe gesprochen: %1 lässt sich nicht abspielen</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a double quote (&quot;).</source>
        <translation>Ein Wort in einer Liste darf kein doppeltes Anführungszeichen (&quot;) enthalten.</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Ein Wort in einer Liste darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Ein Wort in einer Liste darf nicht länger als 4096 Bytes sein.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>den Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>du darfst in diesen Ordner nicht schreiben</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>der Datenträger kann nur gelesen werden</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>der Dateiname ist dort nicht erlaubt</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>die Tonbibliothek (libsndfile) fehlt</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Die Tondatei von Wort %1 ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Der Ton von Wort %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Wort %1 kann nicht in eine Liste geschrieben werden.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Der Tonname von Wort %1 kann nicht in eine Liste geschrieben werden.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Die Sprache der Wörter kann nicht in eine Liste geschrieben werden.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Etwas, das keine Listendatei ist, hat schon diesen Namen.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Die Liste konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Die Liste und ihre Töne sind unverändert.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Dieses Orthavel kann nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Aufnahmepegel von Wort %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Wort %1 anhören</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Datei wählen...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Eine Tondatei für Wort %1 wählen</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Ton entfernen</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Den Ton von Wort %1 entfernen</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Aufnehmen geht nicht: %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>Sprache der &amp;Wörter:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Sprache der Wörter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, keine Stimme installiert</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Ton von Wort %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Auf&amp;nehmen</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Aufnahme von Wort %1 stoppen</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Wort %1 aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Wort %1: %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Wort %1 konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Die Verbindung zum Mikrofon ist abgebrochen, während Wort %1 aufgenommen wurde.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Die Aufnahme von Wort %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Während Wort %1 aufgenommen wurde, war nichts zu hören.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Das Wort behält seinen bisherigen Ton. Ist das Mikrofon an?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Die Aufnahme von Wort %1 ließ sich nicht abspielen.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 kann nicht als Ton verwendet werden.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Ein Ton muss eine Datei von höchstens %1 MB sein.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>neue Liste</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Wort %1 ist leer.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Eine Liste hat zehn Wörter: Schreib in jede Zeile eins.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Wort %1 beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Die Wörter %1 beginnen oder enden mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Es wird genau bewertet: Wer das Leerzeichen weglässt, hat das Wort falsch.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Im Ordner gibt es schon Dateien, die nicht von dieser Liste stammen: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Sollen die neuen Töne sie ersetzen, oder sollen die neuen Töne andere Namen bekommen?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Die Liste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Die neue Liste speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Die Änderungen gehen verloren, wenn du sie nicht speicherst.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Zum Aufnehmen wird die Tonbibliothek SDL gebraucht, die nicht installiert ist (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Das Tonsystem ließ sich nicht starten (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Es wurde kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Es läuft schon eine Aufnahme.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Das Mikrofon ließ sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Die Verbindung zum Mikrofon wurde getrennt.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Das Mikrofon sendet keinen Ton mehr.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 wurde geändert, seit der Editor die Liste geöffnet hat.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Ein anderes Fenster oder Programm hat die Liste gespeichert oder ihre Töne geändert. Behalte beide, indem du deine als Kopie speicherst, ersetze sie durch deine oder kehre zum Editor zurück.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>&amp;Ergebnisse der Schüler speichern in:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Ergebnisse der Schüler speichern in</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>&amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Keine Ergebnisse dieser Liste speichern</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, gemacht von den Orthavel-Entwicklern</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Der Test konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Die Seite konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Die Seite konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Alles richtig bei Versuch</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Noch falsch</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Richtig beim ersten Versuch</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Häufigste Falschschreibungen</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Häufigster Fehler</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Schüler mit diesem Fehler</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Richtige Buchstabenfolgen</translation>
    </message>
</context>
</TS>
