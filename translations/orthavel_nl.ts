<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, poging %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>letter %1: %2 voor %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>letter %1: %2 te veel</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>letter %1: %2 voor %3, verwisseld</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>letter %1: %3 vergeten</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Poging</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Begonnen met</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Woorden goed</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Score %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Woorden fout</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Resultaat-id</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Juiste letterreeksen</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Letterreeksen</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Aandeel reeksen</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>de hele lijst</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>de foute woorden</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Kies een resultatenmap</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Spreadsheetwerkmap (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Door komma&apos;s gescheiden waarden (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Klasresultaten exporteren</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Klassenoverzicht opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>De bibliotheek van de afdrukdienst (libcups) is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Er is geen standaardprinter ingesteld.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>De afdrukdienst is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>De afdrukdienst heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>De pagina kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>geen reden gegeven</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>De afdrukdienst antwoordde: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>fout</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>juiste spelling %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>niets</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>spatie</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>letter %1 fout</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>letter %1 te veel</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>letters %1 en %2 omgewisseld</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>er mist een letter</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>er mist %n letter</numerusform>
            <numerusform>er missen %n letters</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>er mist een letter voor letter %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>er mist %n letter voor letter %1</numerusform>
            <numerusform>er missen %n letters voor letter %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>er mist een letter na letter %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>er mist %n letter na letter %1</numerusform>
            <numerusform>er missen %n letters na letter %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 is een map.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Je mag het bestand %1 niet wijzigen.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Je mag in de map %1 geen bestanden maken.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Er kon maar een deel van de pagina worden geschreven: misschien is de schijf vol.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Eerste poging: %n van %1 gespeld zoals in de lijst.</numerusform>
            <numerusform>Eerste poging: %n van %1 gespeld zoals in de lijst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Tweede poging: %n van %1.</numerusform>
            <numerusform>Tweede poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Derde poging: %n van %1.</numerusform>
            <numerusform>Derde poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Vierde poging: %n van %1.</numerusform>
            <numerusform>Vierde poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Vijfde poging: %n van %1.</numerusform>
            <numerusform>Vijfde poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Zesde poging: %n van %1.</numerusform>
            <numerusform>Zesde poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Zevende poging: %n van %1.</numerusform>
            <numerusform>Zevende poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Achtste poging: %n van %1.</numerusform>
            <numerusform>Achtste poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Negende poging: %n van %1.</numerusform>
            <numerusform>Negende poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Tiende poging: %n van %1.</numerusform>
            <numerusform>Tiende poging: %n van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Poging %1: %n van %2.</numerusform>
            <numerusform>Poging %1: %n van %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Nog niet klaar: tot nu toe %n van %1 gespeld zoals in de lijst.</numerusform>
            <numerusform>Nog niet klaar: tot nu toe %n van %1 gespeld zoals in de lijst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n poging weggelaten.</numerusform>
            <numerusform>%n pogingen weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Lijst opslaan</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Woordenlijsten (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Kies een geluid</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Geluiden (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Resultaten van de leerlingen bewaren in</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Andere namen gebruiken</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>Spaties &amp;weghalen</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>Spaties &amp;laten staan</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Opslaan als &amp;kopie...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Dictee maken</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Niet nu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Jouw naam</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Jouw naam, voor de afgedrukte pagina:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jouw naam</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Je leerkracht bewaart de resultaten van deze lijst.
Jouw naam, voor je leerkracht:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>De woorden naar succes bij de eerste poging</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>De eerste poging van elke leerling, lijst na lijst</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Goed bij de eerste poging, de laatste lijst</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Eerste poging, lijst na lijst</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Nog geen resultaten.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Goed bij de eerste poging</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% van de leerlingen</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: moeilijkst %2 (%3 goed bij de eerste poging), makkelijkst %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Mediaan van de klas</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>De mediaan van de klas bij de eerste poging ging van %1 in %2 naar %3 in %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Eén lijst maar: open een map met meerdere lijsten om de weken naast elkaar te zien.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>die bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>je mag die niet lezen</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>die kon niet gelezen worden</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>het is groter dan een resultaat kan zijn</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>een nieuwere Orthavel heeft het geschreven</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>het is geen resultaat, of het is beschadigd</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Bestanden die niet gelezen konden worden: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klasresultaten</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Map &amp;kiezen...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Resultaten lezen</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>De antwoorden van de leerling, poging na poging</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Leerlingen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>W&amp;oorden</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>&amp;Exporteren naar spreadsheet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Resultaten lezen...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>De map kon niet gelezen worden: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Resultaten: %1. Leerlingen: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Klasresultaten</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>de spreadsheetbibliotheek (libxlsxwriter) ontbreekt</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>De klasresultaten konden niet naar %1 worden geëxporteerd.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>Resultaten&amp;map:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Welke bestanden?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Resultaten van een leerling verwijderen...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Alle resultaten van %1 uit de resultatenmap verwijderen?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Te verwijderen bestanden: %1. Ze zijn daarna niet terug te halen.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Verwijderde bestanden: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Verwijderde bestanden: %1. Bestanden die niet verwijderd konden worden: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Grafieken</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nieuwe lijst van de moeilijkste woorden...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Op&amp;slaan als PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Afgedrukt: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Het klassenoverzicht kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>De pagina kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Het klassenoverzicht kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Luister%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Jouw score:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 kan niet worden geopend: dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 kan niet worden geopend: het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 kan niet worden geopend: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 kan niet worden geopend: je mag dit bestand niet lezen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>De woordenlijst ‘%1’</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 kon niet worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 houdt te vroeg op: er staat maar %n van de 10 woorden en geluiden in.</numerusform>
            <numerusform>%1 houdt te vroeg op: er staan maar %n van de 10 woorden en geluiden in.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 heeft een woord of geluidsnaam van meer dan %2 bytes.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Dictee</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Luister naar woord %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwoord %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Resultaat %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Juiste spelling %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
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
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Op&amp;slaan als PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Dictee</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>De &amp;foute woorden opnieuw proberen</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Opnieuw beginnen in een andere &amp;volgorde</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Jouw &amp;naam...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nieuwe lijst...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>Lijst &amp;bewerken...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 woord om opnieuw te proberen</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n woord om opnieuw te proberen</numerusform>
            <numerusform>%n woorden om opnieuw te proberen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Opnieuw begonnen</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Opnieuw begonnen in een andere volgorde</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Resultaat %1, goed</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Resultaat %1, fout</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Het dictee nu met %1 maken?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Het dicteevenster heeft nog de lijst van eerst.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Klasresultaten...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>je resultaat is op deze computer bewaard en gaat later naar je leerkracht</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>je leerkracht bewaart je resultaten</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>je resultaat kon niet worden bewaard: zeg het tegen je leerkracht</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>uitgesproken door de computerstem</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>opgenomen, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>uitgesproken door de computerstem: %1 ontbreekt</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>uitgesproken door de computerstem: %1 kan niet worden afgespeeld</translation>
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
        <translation>Een woord in een lijst mag geen dubbel aanhalingsteken (&quot;) bevatten.</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Een woord in een lijst mag geen regeleinde bevatten.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Een woord in een lijst mag niet langer zijn dan 4096 bytes.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>je mag niet in die map schrijven</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>de schijf kan alleen worden gelezen</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>die bestandsnaam is daar niet toegestaan</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>de geluidsbibliotheek (libsndfile) ontbreekt</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Het geluidsbestand van woord %1 is er niet meer.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Het geluid van woord %1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Woord %1 kan niet in een lijst worden geschreven.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>De geluidsnaam van woord %1 kan niet in een lijst worden geschreven.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>De taal van de woorden kan niet in een lijst worden geschreven.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Iets wat geen lijstbestand is, heeft die naam al.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>De lijst kon niet worden geschreven: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 De lijst en de geluiden zijn zoals ze waren.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Deze kopie van Orthavel kan niet opnemen.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Woord %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Opnameniveau van woord %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Woord %1 afspelen</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Bestand kiezen...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Kies een geluidsbestand voor woord %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Geluid weghalen</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Het geluid van woord %1 weghalen</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Opnemen kan niet. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>Taal van de &amp;woorden:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Taal van de woorden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Slu&amp;iten</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, geen stem geïnstalleerd</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>De taal van de computer</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Geluid van woord %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Opname van woord %1 stoppen</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Woord %1 opnemen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nieuwe lijst</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Woord %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Woord %1 kon niet worden opgenomen.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>De microfoon viel weg tijdens de opname van woord %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>De opname van woord %1 is mislukt.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Er was niets te horen tijdens de opname van woord %1.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Het woord houdt het geluid dat het had. Staat de microfoon aan?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>De opname van woord %1 kon niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 kan niet als geluid worden gebruikt.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Een geluid moet een bestand van hoogstens %1 MB zijn.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>nieuwe lijst</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Woord %1 is leeg.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Een lijst heeft tien woorden: typ er één in elke regel.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Woord %1 begint of eindigt met een spatie.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>De woorden %1 beginnen of eindigen met een spatie.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Er wordt precies nagekeken: wie de spatie weglaat, heeft het woord fout.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>De map heeft al bestanden die deze lijst niet heeft gemaakt: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Die vervangen door de nieuwe geluiden, of de nieuwe geluiden andere namen geven?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>De lijst kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>De nieuwe lijst opslaan?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>De wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>De wijzigingen gaan verloren als je ze niet opslaat.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Voor opnemen is de geluidsbibliotheek SDL nodig, en die is niet geïnstalleerd (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Het geluidssysteem kon niet worden gestart (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Er is geen microfoon gevonden.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Er loopt al een opname.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>De microfoon kon niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>De microfoon is losgekoppeld.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>De microfoon stuurt geen geluid meer.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 is gewijzigd sinds de editor hem opende.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Een ander venster of programma heeft de lijst opgeslagen of de geluiden ervan gewijzigd. Houd beide door de jouwe als kopie op te slaan, vervang hem door de jouwe, of ga terug naar de editor.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>&amp;Resultaten van de leerlingen bewaren in:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Resultaten van de leerlingen bewaren in</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>&amp;Map kiezen...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Geen</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Geen resultaten van deze lijst bewaren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, gemaakt door de ontwikkelaars van Orthavel</translation>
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
        <translation>Het dictee kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>De pagina kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>De pagina kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>nog niet</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Pogingen</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Eerste poging</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Alles goed bij poging</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Nog fout</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Goed bij de eerste poging</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Meest gemaakte spelfouten</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Meest gemaakte fout</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Leerlingen die hem maken</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Juiste letterreeksen</translation>
    </message>
</context>
</TS>
