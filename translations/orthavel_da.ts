<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, forsøg %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rigtigt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>forkert</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>bogstav %1: %2 for %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>bogstav %1: %2 tilføjet</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>bogstav %1: %2 for %3, byttet om</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>bogstav %1: %3 mangler</translation>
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
        <translation>Computer</translation>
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
        <translation>Afsluttet</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Forsøg</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Begyndte med</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Rigtige ord</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Point %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Forkerte ord</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Resultat-id</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Række</translation>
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
        <translation>Rigtigt</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Rigtige bogstavsekvenser</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Bogstavsekvenser</translation>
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
        <translation>de forkerte ord</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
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
        <translation>Vælg en resultatmappe</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Regnearksprojektmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommaseparerede værdier (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Eksportér klassens resultater</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Gem klassens oversigt som PDF</translation>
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
        <translation>Side %1 af %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Udskrivningstjenestens bibliotek (libcups) er ikke installeret.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Der er ikke valgt en standardprinter.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Udskrivningstjenesten kan ikke nås.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Udskrivningstjenesten svarede ikke.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Siden kunne ikke gøres klar.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ingen grund angivet</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Udskrivningstjenesten svarede: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>forkert</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>intet svar</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>rigtig stavning %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>ingenting</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>mellemrum</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>bogstav %1 forkert</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>bogstav %1 for meget</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>bogstav %1 og %2 byttet om</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>der mangler et bogstav</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>der mangler %n bogstav</numerusform>
            <numerusform>der mangler %n bogstaver</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>der mangler et bogstav før bogstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>der mangler %n bogstav før bogstav %1</numerusform>
            <numerusform>der mangler %n bogstaver før bogstav %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>der mangler et bogstav efter bogstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>der mangler %n bogstav efter bogstav %1</numerusform>
            <numerusform>der mangler %n bogstaver efter bogstav %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Mappen %1 findes ikke.</translation>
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
        <translation>Du må ikke ændre filen %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Du må ikke lave filer i mappen %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Kun en del af siden kunne skrives: disken er måske fuld.</translation>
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
            <numerusform>Første forsøg: %n af %1 stavet som i listen.</numerusform>
            <numerusform>Første forsøg: %n af %1 stavet som i listen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Andet forsøg: %n af %1.</numerusform>
            <numerusform>Andet forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Tredje forsøg: %n af %1.</numerusform>
            <numerusform>Tredje forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Fjerde forsøg: %n af %1.</numerusform>
            <numerusform>Fjerde forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Femte forsøg: %n af %1.</numerusform>
            <numerusform>Femte forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sjette forsøg: %n af %1.</numerusform>
            <numerusform>Sjette forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Syvende forsøg: %n af %1.</numerusform>
            <numerusform>Syvende forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Ottende forsøg: %n af %1.</numerusform>
            <numerusform>Ottende forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Niende forsøg: %n af %1.</numerusform>
            <numerusform>Niende forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Tiende forsøg: %n af %1.</numerusform>
            <numerusform>Tiende forsøg: %n af %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Forsøg %1: %n af %2.</numerusform>
            <numerusform>Forsøg %1: %n af %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Ikke færdig endnu: indtil videre %n af %1 stavet som i listen.</numerusform>
            <numerusform>Ikke færdig endnu: indtil videre %n af %1 stavet som i listen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n forsøg udeladt.</numerusform>
            <numerusform>%n forsøg udeladt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Åbn fil</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokumenter (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Gem liste</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Ordlister (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Vælg en lyd</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Lyde (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Gem elevernes resultater i</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstat</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Brug andre navne</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Fjern mellemrummene</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Behold mellemrummene</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Gem som &amp;kopi...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Tag testen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ikke nu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Dit navn, til den udskrevne side:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Din lærer gemmer resultaterne af denne liste.
Dit navn, til din lærer:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Ordene efter rigtige i første forsøg</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Hver elevs første forsøg, liste for liste</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Rigtigt i første forsøg, den seneste liste</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Første forsøg, liste for liste</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Ingen resultater endnu.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Rigtigt i første forsøg</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% af eleverne</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: sværest %2 (%3 rigtige i første forsøg), lettest %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Klassens median</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Klassens median i første forsøg gik fra %1 i %2 til %3 i %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Kun én liste: åbn en mappe med flere lister for at se ugerne side om side.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>den findes ikke</translation>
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
        <translation>du må ikke læse den</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>den kunne ikke læses</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>den er større, end et resultat kan være</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>en nyere Orthavel skrev den</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>det er ikke et resultat, eller det er beskadiget</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Filer, der ikke kunne læses: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassens resultater</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Vælg mappe...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Opdater</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Læser resultaterne</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Elever</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Elevens svar, forsøg for forsøg</translation>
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
        <translation>E&amp;ksportér til regneark...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Læser resultaterne...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Mappen kunne ikke læses: %1.</translation>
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
        <translation>regnearksbiblioteket (libxlsxwriter) mangler</translation>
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
        <translation>&amp;Slet en elevs resultater...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Slette alle resultater for %1 fra resultatmappen?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Filer, der slettes: %1. De kan ikke fås tilbage.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Slettede filer: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Slettede filer: %1. Filer, der ikke kunne slettes: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagrammer</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Ny liste med de sværeste ord...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Udskriv...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Gem som &amp;PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Udskrevet: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Klassens oversigt kunne ikke udskrives.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Siden kunne ikke gøres klar.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Klassens oversigt kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Lyt%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Dit resultat:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 kan ikke åbnes: filen findes ikke.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 kan ikke åbnes: det er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 kan ikke åbnes: det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 kan ikke åbnes: du må ikke læse den.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 kan ikke åbnes.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Ordlisten »%1«</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 kunne ikke læses.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 slutter for tidligt: den har kun %n af sine 10 ord og lyde.</numerusform>
            <numerusform>%1 slutter for tidligt: den har kun %n af sine 10 ord og lyde.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 har et ord eller lydnavn på mere end %2 byte.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 kan ikke indlæses.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Stavetest</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Lyt til ord %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Svar %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Bedømmelse %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Rigtig stavning %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Færdig!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Udskriv...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>rigtigt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>forkert</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Gem som &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Prøv de forkerte ord igen</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Start forfra</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Start forfra i en anden &amp;rækkefølge</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Dit &amp;navn...</translation>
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
        <translation>1 ord at prøve igen</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n ord at prøve igen</numerusform>
            <numerusform>%n ord at prøve igen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Startet forfra</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Startet forfra i en anden rækkefølge</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Bedømmelse %1, rigtigt</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Bedømmelse %1, forkert</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Vil du tage stavetesten på %1 nu?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Testvinduet har stadig den liste, det havde før.</translation>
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
        <translation>dit resultat er gemt på denne computer og sendes til din lærer senere</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>din lærer gemmer dine resultater</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>dit resultat kunne ikke gemmes: sig det til din lærer</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>læses op af talesyntesen</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>optaget, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>læses op af talesyntesen: %1 mangler</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>læses op af talesyntesen: %1 kan ikke afspilles</translation>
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
        <translation>Et ord i en liste kan ikke indeholde anførselstegn (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Et ord i en liste kan ikke indeholde et linjeskift.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Et ord i en liste kan ikke være længere end 4096 byte.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>mappen findes ikke</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>du må ikke skrive i den mappe</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>disken kan kun læses</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>filnavnet er ikke tilladt der</translation>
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
        <translation>Lydfilen til ord %1 er her ikke længere.</translation>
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
        <translation>Ordenes sprog kan ikke skrives i en liste.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Noget, der ikke er en listefil, har allerede det navn.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Listen kunne ikke skrives: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Listen og dens lyde er, som de var.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Denne kopi af Orthavel kan ikke optage.</translation>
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
        <translation>Optageniveau for ord %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lyt</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Lyt til ord %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Vælg fil...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Vælg en lydfil til ord %1</translation>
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
        <translation>Optagelse er ikke mulig. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>Ordenes &amp;sprog:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Ordenes sprog</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Gem so&amp;m...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;k</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, ingen stemme installeret</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivebordets sprog</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Lyd til ord %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Optag</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Stop optagelsen af ord %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Optag ord %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lyt</translation>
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
        <translation>Ord %1 kunne ikke optages.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Mikrofonen forsvandt, mens ord %1 blev optaget.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Optagelsen af ord %1 mislykkedes.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Der kunne ikke høres noget, mens ord %1 blev optaget.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Ordet beholder den lyd, det havde. Er mikrofonen tændt?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Optagelsen af ord %1 kunne ikke afspilles.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 kan ikke bruges som lyd.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>En lyd skal være en fil på højst %1 MB.</translation>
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
        <translation>En liste har ti ord: skriv et i hver række.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Ord %1 begynder eller slutter med et mellemrum.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Ordene %1 begynder eller slutter med et mellemrum.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Bedømmelsen er nøjagtig: den, der udelader mellemrummet, får ordet forkert.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Mappen har allerede filer, som denne liste ikke har lavet: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Skal de erstattes af de nye lyde, eller skal de nye lyde have andre navne?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Listen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Gem den nye liste?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Gem ændringerne i %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Ændringerne går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Optagelse kræver lydbiblioteket SDL, som ikke er installeret (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Lydsystemet kunne ikke startes (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Der blev ikke fundet nogen mikrofon.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Der er allerede en optagelse i gang.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Mikrofonen kunne ikke åbnes (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Mikrofonen blev koblet fra.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Mikrofonen holdt op med at sende lyd.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ikke gemte ændringer</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gemt %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 er blevet ændret, siden editoren åbnede den.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Et andet vindue eller program har gemt listen eller ændret dens lyde. Behold begge ved at gemme din som en kopi, erstat den med din, eller gå tilbage til editoren.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Gem ele&amp;vernes resultater i:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Gem elevernes resultater i</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>Vælg ma&amp;ppe...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ingen</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Gem ingen resultater af denne liste</translation>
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
        <translation>rigtigt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>forkert</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, lavet af Orthavels udviklere</translation>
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
        <translation>Stavetesten kunne ikke udskrives.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Siden kunne ikke gøres klar.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Siden kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>endnu ikke</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Forsøg</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Første forsøg</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bedste</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Alt rigtigt ved forsøg</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Stadig forkert</translation>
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
        <translation>Rigtigt i første forsøg</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Hyppigste stavefejl</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Hyppigste fejl</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Elever, der laver den</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Rigtige bogstavsekvenser</translation>
    </message>
</context>
</TS>
