<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, försök %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rätt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>bokstav %1: %2 i stället för %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>bokstav %1: %2 för mycket</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>bokstav %1: %2 i stället för %3, omkastade</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>bokstav %1: %3 saknas</translation>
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
        <translation>Dator</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Började</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Försök</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Började med</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Rätt ord</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Resultat %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Fel ord</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Resultat-id</translation>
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
        <translation>Rätt</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Rätta bokstavssekvenser</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Bokstavssekvenser</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Andel sekvenser</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>hela listan</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>de felstavade orden</translation>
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
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Välj en resultatmapp</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Kalkylarbetsbok (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommaavgränsade värden (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Exportera klassens resultat</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Spara klassöversikten som PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Utskriftstjänstens bibliotek (libcups) är inte installerat.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Ingen standardskrivare är inställd.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Det går inte att nå utskriftstjänsten.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Utskriftstjänsten svarade inte.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Sidan kunde inte förberedas.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>inget skäl angavs</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Utskriftstjänsten svarade: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>fel</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>inget svar</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>rätt stavning %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>ingenting</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>mellanslag</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabb</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>bokstav %1 fel</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>bokstav %1 för mycket</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>bokstav %1 och %2 har bytt plats</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>en bokstav saknas</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>%n bokstav saknas</numerusform>
            <numerusform>%n bokstäver saknas</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>en bokstav saknas före bokstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>%n bokstav saknas före bokstav %1</numerusform>
            <numerusform>%n bokstäver saknas före bokstav %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>en bokstav saknas efter bokstav %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>%n bokstav saknas efter bokstav %1</numerusform>
            <numerusform>%n bokstäver saknas efter bokstav %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 är ingen mapp.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 är en mapp.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Du får inte ändra filen %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Du får inte skapa filer i mappen %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Bara en del av sidan kunde skrivas: disken kan vara full.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Första försöket: %n av %1 stavade som i listan.</numerusform>
            <numerusform>Första försöket: %n av %1 stavade som i listan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Andra försöket: %n av %1.</numerusform>
            <numerusform>Andra försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Tredje försöket: %n av %1.</numerusform>
            <numerusform>Tredje försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Fjärde försöket: %n av %1.</numerusform>
            <numerusform>Fjärde försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Femte försöket: %n av %1.</numerusform>
            <numerusform>Femte försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sjätte försöket: %n av %1.</numerusform>
            <numerusform>Sjätte försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Sjunde försöket: %n av %1.</numerusform>
            <numerusform>Sjunde försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Åttonde försöket: %n av %1.</numerusform>
            <numerusform>Åttonde försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Nionde försöket: %n av %1.</numerusform>
            <numerusform>Nionde försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Tionde försöket: %n av %1.</numerusform>
            <numerusform>Tionde försöket: %n av %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Försök %1: %n av %2.</numerusform>
            <numerusform>Försök %1: %n av %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Inte klart än: hittills %n av %1 stavade som i listan.</numerusform>
            <numerusform>Inte klart än: hittills %n av %1 stavade som i listan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n försök utelämnat.</numerusform>
            <numerusform>%n försök utelämnade.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Öppna fil</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Spara lista</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Ordlistor (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Välj ett ljud</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Ljud (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Spara elevernas resultat i</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Använd andra namn</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Ta bort mellanslagen</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Behåll mellanslagen</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Spara som &amp;kopia...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Gör testet</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Inte nu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Ditt namn, för den utskrivna sidan:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Din lärare sparar resultaten från den här listan.
Ditt namn, till din lärare:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Orden efter rätt första gången</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Varje elevs första försök, lista för lista</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Rätt första gången, den senaste listan</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Första försöket, lista för lista</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Inga resultat än.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Rätt första gången</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% av eleverna</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: svårast %2 (%3 rätt första gången), lättast %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Klassens median</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Klassens median vid första försöket gick från %1 i %2 till %3 i %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Bara en lista: öppna en mapp med flera listor för att se veckorna sida vid sida.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>den finns inte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det är inte en fil</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>du får inte läsa den</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>den kunde inte läsas</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>den är större än ett resultat kan vara</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>en nyare Orthavel skrev den</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>det är inte ett resultat, eller så är det skadat</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Filer som inte kunde läsas: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassens resultat</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Välj mapp...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Uppdatera</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Läser resultaten</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Elever</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Elevens svar, försök för försök</translation>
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
        <translation>&amp;Ord</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>E&amp;xportera till kalkylblad...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Läser resultaten...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Mappen kunde inte läsas: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Resultat: %1. Elever: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Klassens resultat</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>kalkylbladsbiblioteket (libxlsxwriter) saknas</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Klassens resultat kunde inte exporteras till %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>Resultat&amp;mapp:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>V&amp;ilka filer?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Ta bort en elevs resultat...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Ta bort alla resultat för %1 från resultatmappen?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Filer som tas bort: %1. De går inte att få tillbaka.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Borttagna filer: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Borttagna filer: %1. Filer som inte kunde tas bort: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagram</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Ny lista med de svåraste orden...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Skriv ut...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Spara som &amp;PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Utskrivet: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Klassöversikten kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Sidan kunde inte förberedas.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Klassöversikten kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Hör%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Ditt resultat:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 går inte att öppna: filen finns inte.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 går inte att öppna: det är en mapp, inte en fil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 går inte att öppna: det är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 går inte att öppna: du får inte läsa den.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 går inte att öppna.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Ordlistan ”%1”</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 kunde inte läsas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 tar slut för tidigt: den har bara %n av sina 10 ord och ljud.</numerusform>
            <numerusform>%1 tar slut för tidigt: den har bara %n av sina 10 ord och ljud.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 har ett ord eller ljudnamn som är längre än %2 byte.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 går inte att läsa in.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Stavningstest</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Hör ord %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Svar %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Rättning %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Rätt stavning %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Klar!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ppna</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Skriv ut...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>rätt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Spara som P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Försök igen med orden som blev fel</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Börja om</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Börja om i en annan &amp;ordning</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Ditt &amp;namn...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Ny lista...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Redigera lista...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 ord att försöka igen</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n ord att försöka igen</numerusform>
            <numerusform>%n ord att försöka igen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Började om</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Började om i en annan ordning</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Rättning %1, rätt</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Rättning %1, fel</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Vill du göra stavningstestet med %1 nu?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Testfönstret har fortfarande listan det hade förut.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Klassens resultat...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>ditt resultat är sparat på den här datorn och skickas till din lärare senare</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>din lärare sparar dina resultat</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>ditt resultat kunde inte sparas: säg till din lärare</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>läses upp av talsyntesen</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>inspelat, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>läses upp av talsyntesen: %1 saknas</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>läses upp av talsyntesen: %1 går inte att spela upp</translation>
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
        <translation>Ett ord i en lista kan inte innehålla citattecken (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Ett ord i en lista kan inte innehålla en radbrytning.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Ett ord i en lista kan inte vara längre än 4096 byte.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>mappen finns inte</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>du får inte skriva i den mappen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>disken kan bara läsas</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>filnamnet är inte tillåtet där</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>ljudbiblioteket (libsndfile) saknas</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunde inte skrivas</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Ljudfilen för ord %1 finns inte längre.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Ljudet för ord %1 kunde inte skrivas: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Ord %1 kan inte skrivas i en lista.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Ljudnamnet för ord %1 kan inte skrivas i en lista.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Ordens språk kan inte skrivas i en lista.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Något som inte är en listfil har redan det namnet.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Listan kunde inte skrivas: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Listan och dess ljud är som de var.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Det här exemplaret av Orthavel kan inte spela in.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Ord %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Inspelningsnivå för ord %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Hör</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Hör ord %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Välj fil...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Välj en ljudfil för ord %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Ta bort ljud</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Ta bort ljudet för ord %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Inspelning går inte. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Ordens språk:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Ordens språk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Spara so&amp;m...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>St&amp;äng</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, ingen röst installerad</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivbordets språk</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Ljud för ord %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Spela &amp;in</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Sluta spela in ord %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Spela in ord %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Hör</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Ny lista</translation>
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
        <translation>Ord %1 kunde inte spelas in.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Mikrofonen försvann medan ord %1 spelades in.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Inspelningen av ord %1 misslyckades.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Ingenting hördes medan ord %1 spelades in.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Ordet behåller det ljud det hade. Är mikrofonen på?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Inspelningen av ord %1 gick inte att spela upp.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 kan inte användas som ljud.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Ett ljud måste vara en fil på högst %1 MB.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>ny lista</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Ord %1 är tomt.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>En lista har tio ord: skriv ett på varje rad.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Ord %1 börjar eller slutar med ett mellanslag.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Orden %1 börjar eller slutar med ett mellanslag.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Rättningen är exakt: den som inte skriver mellanslaget får ordet fel.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Mappen har redan filer som den här listan inte har gjort: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Ersätta dem med de nya ljuden, eller ge de nya ljuden andra namn?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Listan kunde inte sparas.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Spara den nya listan?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Spara ändringarna i %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Ändringarna försvinner om du inte sparar dem.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>För att spela in behövs ljudbiblioteket SDL, som inte är installerat (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Ljudsystemet kunde inte startas (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Ingen mikrofon hittades.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>En inspelning pågår redan.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Mikrofonen kunde inte öppnas (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Mikrofonen kopplades bort.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Mikrofonen slutade skicka ljud.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Sparade %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 har ändrats sedan redigeraren öppnade den.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Ett annat fönster eller program har sparat listan eller ändrat dess ljud. Behåll båda genom att spara din som en kopia, ersätt den med din, eller gå tillbaka till redigeraren.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Spara elevernas &amp;resultat i:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Spara elevernas resultat i</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>&amp;Välj mapp...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>I&amp;nga</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Spara inga resultat från den här listan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inga</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>rätt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fel</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, gjort av Orthavels utvecklare</translation>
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
        <translation>Stavningstestet kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Sidan kunde inte förberedas.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Sidan kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>inte än</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Försök</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Första försöket</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Allt rätt vid försök</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Fortfarande fel</translation>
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
        <translation>Rätt första gången</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Vanligaste felstavningarna</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Vanligaste felet</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Elever som gör det</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Rätta bokstavssekvenser</translation>
    </message>
</context>
</TS>
