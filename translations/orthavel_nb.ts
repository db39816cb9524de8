<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, forsøk %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>riktig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>feil</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>bokstav %1: %2 for %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>bokstav %1: %2 lagt til</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>bokstav %1: %2 for %3, byttet om</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>bokstav %1: %3 mangler</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Forsøk</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Begynte med</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Riktige ord</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Poeng %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Feil ord</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Resultat-ID</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Riktig</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Riktige bokstavsekvenser</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Bokstavsekvenser</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Andel sekvenser</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>hele listen</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>de feile ordene</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Velg en resultatmappe</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Regnearkarbeidsbok (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommaseparerte verdier (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Eksporter klassens resultater</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Lagre klasseoversikten som PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokumenter (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 av %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Utskriftstjenestens bibliotek (libcups) er ikke installert.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Ingen standardskriver er valgt.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Utskriftstjenesten kan ikke nås.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Utskriftstjenesten svarte ikke.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Siden kunne ikke gjøres klar.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ingen grunn oppgitt</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Utskriftstjenesten svarte: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>feil</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>ikke noe svar</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>riktig staving %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>ingenting</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>mellomrom</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>bokstav %1 feil</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>bokstav %1 for mye</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>bokstav %1 og %2 har byttet plass</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>det mangler en bokstav</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>det mangler %n bokstav</numerusform>
            <numerusform>det mangler %n bokstaver</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>det mangler en bokstav før bokstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>det mangler %n bokstav før bokstav %1</numerusform>
            <numerusform>det mangler %n bokstaver før bokstav %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>det mangler en bokstav etter bokstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>det mangler %n bokstav etter bokstav %1</numerusform>
            <numerusform>det mangler %n bokstaver etter bokstav %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Mappen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 er ikke en mappe.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 er en mappe.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Du har ikke lov til å endre filen %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Du har ikke lov til å lage filer i mappen %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Bare en del av siden kunne skrives: disken er kanskje full.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Første forsøk: %n av %1 stavet som i listen.</numerusform>
            <numerusform>Første forsøk: %n av %1 stavet som i listen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Andre forsøk: %n av %1.</numerusform>
            <numerusform>Andre forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Tredje forsøk: %n av %1.</numerusform>
            <numerusform>Tredje forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Fjerde forsøk: %n av %1.</numerusform>
            <numerusform>Fjerde forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Femte forsøk: %n av %1.</numerusform>
            <numerusform>Femte forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sjette forsøk: %n av %1.</numerusform>
            <numerusform>Sjette forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Sjuende forsøk: %n av %1.</numerusform>
            <numerusform>Sjuende forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Åttende forsøk: %n av %1.</numerusform>
            <numerusform>Åttende forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Niende forsøk: %n av %1.</numerusform>
            <numerusform>Niende forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Tiende forsøk: %n av %1.</numerusform>
            <numerusform>Tiende forsøk: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Forsøk %1: %n av %2.</numerusform>
            <numerusform>Forsøk %1: %n av %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Ikke ferdig ennå: så langt %n av %1 stavet som i listen.</numerusform>
            <numerusform>Ikke ferdig ennå: så langt %n av %1 stavet som i listen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n forsøk utelatt.</numerusform>
            <numerusform>%n forsøk utelatt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Åpne fil</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokumenter (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Lagre liste</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Ordlister (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Velg en lyd</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Lyder (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Ta vare på elevenes resultater i</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstatt</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Bruk andre navn</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Fjern mellomrommene</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Behold mellomrommene</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Lagre som &amp;kopi...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Ta prøven</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ikke nå</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Ditt navn</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Ditt navn, til den utskrevne siden:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt navn</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Læreren din tar vare på resultatene fra denne listen.
Navnet ditt, til læreren din:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Ordene etter riktige ved første forsøk</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Hver elevs første forsøk, liste for liste</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Riktig ved første forsøk, den siste listen</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Første forsøk, liste for liste</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Ingen resultater ennå.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Riktig ved første forsøk</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% av elevene</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: vanskeligst %2 (%3 riktige ved første forsøk), lettest %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Klassens median</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Klassens median ved første forsøk gikk fra %1 i %2 til %3 i %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Bare én liste: åpne en mappe med flere lister for å se ukene side om side.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>den finnes ikke</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det er ikke en fil</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>du har ikke lov til å lese den</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>den kunne ikke leses</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>den er større enn et resultat kan være</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>en nyere Orthavel skrev den</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>det er ikke et resultat, eller det er skadet</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Filer som ikke kunne leses: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassens resultater</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Velg mappe...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Oppdater</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Leser resultatene</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Elever</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Elevens svar, forsøk for forsøk</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Elever</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>O&amp;rd</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>E&amp;ksporter til regneark...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Leser resultatene...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Mappen kunne ikke leses: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Resultater: %1. Elever: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Klassens resultater</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>regnearkbiblioteket (libxlsxwriter) mangler</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Klassens resultater kunne ikke eksporteres til %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>Resultat&amp;mappe:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Hvilke filer?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Slett en elevs resultater...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Slette alle resultatene til %1 fra resultatmappen?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Filer som slettes: %1. De kan ikke hentes tilbake.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Slettede filer: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Slettede filer: %1. Filer som ikke kunne slettes: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagrammer</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Ny liste med de vanskeligste ordene...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>Skriv &amp;ut...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Lagre som &amp;PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Skrevet ut: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Klasseoversikten kunne ikke skrives ut.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Siden kunne ikke gjøres klar.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Klasseoversikten kunne ikke lagres.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Lytt%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Ditt resultat:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 kan ikke åpnes: filen finnes ikke.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 kan ikke åpnes: det er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 kan ikke åpnes: det er ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 kan ikke åpnes: du har ikke lov til å lese den.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 kan ikke åpnes.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Ordlisten «%1»</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 kunne ikke leses.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 slutter for tidlig: den har bare %n av sine 10 ord og lyder.</numerusform>
            <numerusform>%1 slutter for tidlig: den har bare %n av sine 10 ord og lyder.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 har et ord eller lydnavn på mer enn %2 byte.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 kan ikke lastes inn.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Staveprøve</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Lytt til ord %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Svar %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Vurdering %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Riktig staving %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Ferdig!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;pne</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Skriv ut...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n prosent</numerusform>
            <numerusform>%n prosent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>riktig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>feil</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Lagre som P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prøve</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Prøv igjen med ordene som ble feil</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Begynn på nytt</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Begynn på nytt i en annen &amp;rekkefølge</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Ditt &amp;navn...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Ny liste...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Rediger liste...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 ord å prøve igjen</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n ord å prøve igjen</numerusform>
            <numerusform>%n ord å prøve igjen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Begynt på nytt</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Begynt på nytt i en annen rekkefølge</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Vurdering %1, riktig</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Vurdering %1, feil</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Vil du ta staveprøven på %1 nå?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Prøvevinduet har fortsatt listen det hadde før.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Klassens resultater...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>resultatet ditt er lagret på denne datamaskinen og sendes til læreren din senere</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>læreren din tar vare på resultatene dine</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>resultatet ditt kunne ikke lagres: si fra til læreren din</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>leses opp av talesyntesen</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>tatt opp, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>leses opp av talesyntesen: %1 mangler</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>leses opp av talesyntesen: %1 kan ikke spilles av</translation>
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
        <translation>Et ord i en liste kan ikke inneholde anførselstegn (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Et ord i en liste kan ikke inneholde et linjeskift.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Et ord i en liste kan ikke være lengre enn 4096 byte.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>mappen finnes ikke</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>du har ikke lov til å skrive i den mappen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er full</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>disken kan bare leses</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>filnavnet er ikke tillatt der</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>lydbiblioteket (libsndfile) mangler</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunne ikke skrives</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Lydfilen til ord %1 er ikke der lenger.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Lyden til ord %1 kunne ikke skrives: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Ord %1 kan ikke skrives i en liste.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Lydnavnet til ord %1 kan ikke skrives i en liste.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Språket til ordene kan ikke skrives i en liste.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Noe som ikke er en listefil, har allerede det navnet.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Listen kunne ikke skrives: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Listen og lydene er som før.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Denne kopien av Orthavel kan ikke ta opp lyd.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Ord %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Opptaksnivå for ord %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lytt</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Lytt til ord %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Velg fil...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Velg en lydfil til ord %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Fjern lyd</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Fjern lyden til ord %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Opptak er ikke mulig. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>Språket til &amp;ordene:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Språket til ordene</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Lag&amp;re</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Lagre so&amp;m...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, ingen stemme installert</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivebordets språk</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Lyd til ord %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Ta opp</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Stopp opptaket av ord %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Ta opp ord %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lytt</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Ny liste</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Ord %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Ord %1 kunne ikke tas opp.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Mikrofonen forsvant mens ord %1 ble tatt opp.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Opptaket av ord %1 mislyktes.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Ingenting ble hørt mens ord %1 ble tatt opp.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Ordet beholder lyden det hadde. Er mikrofonen på?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Opptaket av ord %1 kunne ikke spilles av.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 kan ikke brukes som lyd.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>En lyd må være en fil på høyst %1 MB.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>ny liste</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Ord %1 er tomt.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>En liste har ti ord: skriv ett på hver rad.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Ord %1 begynner eller slutter med et mellomrom.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Ordene %1 begynner eller slutter med et mellomrom.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Rettingen er nøyaktig: den som utelater mellomrommet, får ordet feil.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Mappen har allerede filer som denne listen ikke har laget: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Skal de erstattes med de nye lydene, eller skal de nye lydene få andre navn?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Listen kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Lagre den nye listen?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Lagre endringene i %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Endringene går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Opptak krever lydbiblioteket SDL, som ikke er installert (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Lydsystemet kunne ikke startes (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Ingen mikrofon ble funnet.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Et opptak er allerede i gang.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Mikrofonen kunne ikke åpnes (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Mikrofonen ble koblet fra.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Mikrofonen sluttet å sende lyd.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ulagrede endringer</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Lagret %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 er endret siden redigeringsvinduet åpnet den.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Et annet vindu eller program har lagret listen eller endret lydene i den. Behold begge ved å lagre din som en kopi, erstatt den med din, eller gå tilbake til redigeringen.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Ta vare på &amp;elevenes resultater i:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Ta vare på elevenes resultater i</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>&amp;Velg mappe...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ingen</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Ikke ta vare på resultater fra denne listen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>riktig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>feil</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, laget av Orthavel-utviklerne</translation>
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
        <translation>Staveprøven kunne ikke skrives ut.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Siden kunne ikke gjøres klar.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Siden kunne ikke lagres.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>ikke ennå</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Forsøk</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Første forsøk</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Alt riktig ved forsøk</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Fortsatt feil</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Riktig ved første forsøk</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Vanligste feilstavinger</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Vanligste feil</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Elever som gjør den</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Riktige bokstavsekvenser</translation>
    </message>
</context>
</TS>
