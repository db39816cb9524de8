<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, pokus %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>špatně</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>písmeno %1: %2 místo %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>písmeno %1: navíc %2</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>písmeno %1: %2 místo %3, přehozeno</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>písmeno %1: chybí %3</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Žák</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Pokus</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Začátek od</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Správná slova</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Skóre %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Špatná slova</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>ID výsledku</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpověď</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Správně</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Správné dvojice písmen</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Dvojice písmen</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Podíl dvojic</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>celý seznam</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>špatná slova</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Odpovědi</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Vyber složku s výsledky</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Sešit tabulkového procesoru (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Hodnoty oddělené čárkami (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Export výsledků třídy</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Uložit přehled třídy jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Knihovna tiskové služby (libcups) není nainstalovaná.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Není nastavená výchozí tiskárna.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Tisková služba není dostupná.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Tisková služba neodpověděla.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Stránku se nepodařilo připravit.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>důvod neuveden</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Tisková služba odpověděla: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>špatně</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>bez odpovědi</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>správný pravopis %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>nic</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>mezera</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>písmeno %1 špatně</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>písmeno %1 navíc</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>písmena %1 a %2 prohozená</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>chybí jedno písmeno</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>chybí %n písmeno</numerusform>
            <numerusform>chybí %n písmena</numerusform>
            <numerusform>chybí %n písmen</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>chybí jedno písmeno před písmenem %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>chybí %n písmeno před písmenem %1</numerusform>
            <numerusform>chybí %n písmena před písmenem %1</numerusform>
            <numerusform>chybí %n písmen před písmenem %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>chybí jedno písmeno za písmenem %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>chybí %n písmeno za písmenem %1</numerusform>
            <numerusform>chybí %n písmena za písmenem %1</numerusform>
            <numerusform>chybí %n písmen za písmenem %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 není složka.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 je složka.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Nemáš právo měnit soubor %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Nemáš právo vytvářet soubory ve složce %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Podařilo se zapsat jen část stránky: disk je možná plný.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>První pokus: podle seznamu správně %n z %1.</numerusform>
            <numerusform>První pokus: podle seznamu správně %n z %1.</numerusform>
            <numerusform>První pokus: podle seznamu správně %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Druhý pokus: %n z %1.</numerusform>
            <numerusform>Druhý pokus: %n z %1.</numerusform>
            <numerusform>Druhý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Třetí pokus: %n z %1.</numerusform>
            <numerusform>Třetí pokus: %n z %1.</numerusform>
            <numerusform>Třetí pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Čtvrtý pokus: %n z %1.</numerusform>
            <numerusform>Čtvrtý pokus: %n z %1.</numerusform>
            <numerusform>Čtvrtý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Pátý pokus: %n z %1.</numerusform>
            <numerusform>Pátý pokus: %n z %1.</numerusform>
            <numerusform>Pátý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Šestý pokus: %n z %1.</numerusform>
            <numerusform>Šestý pokus: %n z %1.</numerusform>
            <numerusform>Šestý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Sedmý pokus: %n z %1.</numerusform>
            <numerusform>Sedmý pokus: %n z %1.</numerusform>
            <numerusform>Sedmý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Osmý pokus: %n z %1.</numerusform>
            <numerusform>Osmý pokus: %n z %1.</numerusform>
            <numerusform>Osmý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Devátý pokus: %n z %1.</numerusform>
            <numerusform>Devátý pokus: %n z %1.</numerusform>
            <numerusform>Devátý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Desátý pokus: %n z %1.</numerusform>
            <numerusform>Desátý pokus: %n z %1.</numerusform>
            <numerusform>Desátý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Pokus %1: %n z %2.</numerusform>
            <numerusform>Pokus %1: %n z %2.</numerusform>
            <numerusform>Pokus %1: %n z %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Ještě nedokončeno: zatím podle seznamu správně %n z %1.</numerusform>
            <numerusform>Ještě nedokončeno: zatím podle seznamu správně %n z %1.</numerusform>
            <numerusform>Ještě nedokončeno: zatím podle seznamu správně %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n pokus vynechán.</numerusform>
            <numerusform>%n pokusy vynechány.</numerusform>
            <numerusform>%n pokusů vynecháno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Otevřít soubor</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Uložit seznam</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Seznamy slov (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Vybrat zvuk</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Zvuky (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Ukládat výsledky žáků do</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradit</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Použít jiné názvy</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Odstranit mezery</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>Ne&amp;chat mezery</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Uložit jako &amp;kopii...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Psát diktát</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Teď ne</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Tvoje jméno</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Tvoje jméno na vytištěnou stránku:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tvoje jméno</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Tvůj učitel si ukládá výsledky tohoto seznamu.
Tvoje jméno pro učitele:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Slova podle úspěchu napoprvé</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>První pokus každého žáka, seznam po seznamu</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Správně napoprvé, poslední seznam</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>První pokus, seznam po seznamu</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Zatím žádné výsledky.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Správně napoprvé</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% žáků</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: nejtěžší %2 (%3 správně napoprvé), nejlehčí %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Medián třídy</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Medián třídy při prvním pokusu se změnil z %1 v %2 na %3 v %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Jen jeden seznam: otevři složku s několika seznamy a uvidíš týdny vedle sebe.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>není tam</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>nemáš oprávnění ho číst</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nelze ho přečíst</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>je větší, než výsledek může být</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>zapsal ho novější Orthavel</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>není to výsledek, nebo je poškozený</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Soubory, které nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Výsledky třídy</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Vybrat složku...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Čtení výsledků</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Žáci</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Odpovědi žáka, pokus po pokusu</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>Žác&amp;i</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Slova</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Slova</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>&amp;Exportovat do tabulky...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Čtení výsledků...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Složku nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Výsledky: %1. Žáci: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Výsledky třídy</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>chybí knihovna pro tabulky (libxlsxwriter)</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Výsledky třídy nelze exportovat do %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>Slo&amp;žka s výsledky:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Které soubory?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>Odst&amp;ranit výsledky žáka...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Smazat všechny výsledky žáka %1 ze složky s výsledky?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Soubory ke smazání: %1. Nepůjde je obnovit.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Smazané soubory: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Smazané soubory: %1. Soubory, které nelze smazat: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Grafy</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nový seznam z nejtěžších slov...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Uložit jako &amp;PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Vytištěno: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Přehled třídy se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Stránku se nepodařilo připravit.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Přehled třídy se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Pusť%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Tvůj výsledek:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 nejde otevřít: takový soubor neexistuje.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 nejde otevřít: je to složka, ne soubor.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 nejde otevřít: není to obyčejný soubor.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 nejde otevřít: nemáš právo ho číst.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 nejde otevřít.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Seznam slov „%1“</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 se nepodařilo přečíst.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 končí příliš brzy: obsahuje jen %n z 10 slov a zvuků.</numerusform>
            <numerusform>%1 končí příliš brzy: obsahuje jen %n z 10 slov a zvuků.</numerusform>
            <numerusform>%1 končí příliš brzy: obsahuje jen %n z 10 slov a zvuků.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 obsahuje slovo nebo název zvuku delší než %2 bajtů.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 nejde načíst.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Diktát</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Pusť slovo %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpověď %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Hodnocení %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Správný pravopis %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Hotovo!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n procento</numerusform>
            <numerusform>%n procenta</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>špatně</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Uložit jako &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Diktát</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Zkusit znovu špatná slova</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>Začít z&amp;novu</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Začít znovu v jiném &amp;pořadí</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Tvoje &amp;jméno...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nový seznam...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Upravit seznam...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 slovo k opakování</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n slovo k opakování</numerusform>
            <numerusform>%n slova k opakování</numerusform>
            <numerusform>%n slov k opakování</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Začato znovu</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Začato znovu v jiném pořadí</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Hodnocení %1, správně</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Hodnocení %1, špatně</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Psát teď diktát podle %1?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Okno diktátu má pořád dřívější seznam.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Výsledky třídy...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>tvůj výsledek je uložen v tomto počítači a k učiteli dorazí později</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>tvůj učitel si ukládá tvoje výsledky</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>tvůj výsledek se nepodařilo uložit: řekni to učiteli</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>čte hlasový syntezátor</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>nahráno, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>čte hlasový syntezátor: %1 chybí</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>čte hlasový syntezátor: %1 nejde přehrát</translation>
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
        <translation>Slovo v seznamu nesmí obsahovat uvozovky (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Slovo v seznamu nesmí obsahovat konec řádku.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Slovo v seznamu nesmí být delší než 4096 bajtů.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>do té složky nemáš právo zapisovat</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>z disku jde jen číst</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>takový název souboru tam není povolený</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>chybí zvuková knihovna (libsndfile)</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>soubor se nepodařilo zapsat</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Zvukový soubor slova %1 už tam není.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Zvuk slova %1 se nepodařilo zapsat: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Slovo %1 nejde zapsat do seznamu.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Název zvuku slova %1 nejde zapsat do seznamu.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Jazyk slov nejde zapsat do seznamu.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Tento název už má něco, co není soubor se seznamem.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Seznam se nepodařilo zapsat: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Seznam a jeho zvuky zůstaly tak, jak byly.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Tato kopie Orthavelu neumí nahrávat.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Slovo %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Úroveň nahrávání slova %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Poslechnout</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Poslechnout slovo %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Vybrat soubor...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Vybrat zvukový soubor pro slovo %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Odebrat zvuk</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Odebrat zvuk slova %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Nahrávat nejde. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Jazyk slov:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Jazyk slov</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložit j&amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;vřít</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, není nainstalovaný hlas</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Jazyk pracovní plochy</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Zvuk slova %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Zastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nahrát</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Zastavit nahrávání slova %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Nahrát slovo %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Poslechnout</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nový seznam</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Slovo %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Slovo %1 se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Spojení s mikrofonem se přerušilo, když se nahrávalo slovo %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Nahrávání slova %1 se nepodařilo.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Když se nahrávalo slovo %1, nebylo nic slyšet.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Slovo si nechá zvuk, který mělo. Je mikrofon zapnutý?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Nahrávku slova %1 se nepodařilo přehrát.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 nejde použít jako zvuk.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Zvuk musí být soubor o velikosti nejvýš %1 MB.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>nový seznam</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Slovo %1 je prázdné.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Seznam má deset slov: napiš jedno do každého řádku.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Slovo %1 začíná nebo končí mezerou.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Slova %1 začínají nebo končí mezerou.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Opravuje se přesně: kdo mezeru vynechá, má slovo špatně.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Ve složce už jsou soubory, které tento seznam nevytvořil: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Nahradit je novými zvuky, nebo dát novým zvukům jiné názvy?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Seznam se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Uložit nový seznam?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Uložit změny v %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Změny se ztratí, když je neuložíš.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Nahrávání potřebuje zvukovou knihovnu SDL, která není nainstalovaná (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Zvukový systém se nepodařilo spustit (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nenašel se žádný mikrofon.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Nahrávání už probíhá.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Mikrofon se nepodařilo otevřít (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Mikrofon byl odpojen.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Mikrofon přestal posílat zvuk.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Neuložené změny</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uloženo %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>Soubor %1 se změnil od chvíle, kdy ho editor otevřel.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Jiné okno nebo program seznam uložil nebo změnil jeho zvuky. Ponech oba tím, že svůj uložíš jako kopii, nahraď ho svým, nebo se vrať do editoru.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Výs&amp;ledky žáků ukládat do:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Výsledky žáků ukládat do</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>Vybrat &amp;složku...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Žá&amp;dné</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Neukládat žádné výsledky tohoto seznamu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>špatně</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, vytvořili vývojáři Orthavelu</translation>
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
        <translation>Diktát se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Stránku se nepodařilo připravit.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Stránku se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>zatím ne</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Žák</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Pokusy</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>První pokus</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Vše správně při pokusu</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Stále špatně</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Správně napoprvé</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Nejčastější chybné tvary</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Nejčastější chyba</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Žáků s touto chybou</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Správné dvojice písmen</translation>
    </message>
</context>
</TS>
