<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, tentativo %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>lettera %1: %2 al posto di %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>lettera %1: %2 in più</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>lettera %1: %2 al posto di %3, scambiate</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>lettera %1: manca %3</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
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
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Tentativo</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Iniziato con</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Parole giuste</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Punteggio %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Parole sbagliate</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>ID del risultato</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Sequenze di lettere corrette</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Sequenze di lettere</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Quota di sequenze</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>l&apos;intero elenco</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>le parole sbagliate</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Scegli una cartella dei risultati</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Cartella di lavoro (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valori separati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Esporta i risultati della classe</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Salva il prospetto della classe come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>La libreria del servizio di stampa (libcups) non è installata.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Non è impostata nessuna stampante predefinita.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Il servizio di stampa non è raggiungibile.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Il servizio di stampa non ha risposto.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Non è stato possibile preparare la pagina.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Il servizio di stampa ha risposto: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>ortografia corretta %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>niente</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>spazio</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>lettera %1 sbagliata</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>lettera %1 in più</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>lettere %1 e %2 scambiate</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>manca una lettera</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>manca %n lettera</numerusform>
            <numerusform>mancano %n lettere</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>manca una lettera prima della lettera %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>manca %n lettera prima della lettera %1</numerusform>
            <numerusform>mancano %n lettere prima della lettera %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>manca una lettera dopo la lettera %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>manca %n lettera dopo la lettera %1</numerusform>
            <numerusform>mancano %n lettere dopo la lettera %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Non hai il permesso di modificare il file %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Non hai il permesso di creare file nella cartella %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Solo una parte della pagina è stata scritta: forse il disco è pieno.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Primo tentativo: %n su %1 scritta come nell&apos;elenco.</numerusform>
            <numerusform>Primo tentativo: %n su %1 scritte come nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Secondo tentativo: %n su %1.</numerusform>
            <numerusform>Secondo tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Terzo tentativo: %n su %1.</numerusform>
            <numerusform>Terzo tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Quarto tentativo: %n su %1.</numerusform>
            <numerusform>Quarto tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Quinto tentativo: %n su %1.</numerusform>
            <numerusform>Quinto tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sesto tentativo: %n su %1.</numerusform>
            <numerusform>Sesto tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Settimo tentativo: %n su %1.</numerusform>
            <numerusform>Settimo tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Ottavo tentativo: %n su %1.</numerusform>
            <numerusform>Ottavo tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Nono tentativo: %n su %1.</numerusform>
            <numerusform>Nono tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Decimo tentativo: %n su %1.</numerusform>
            <numerusform>Decimo tentativo: %n su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Tentativo %1: %n su %2.</numerusform>
            <numerusform>Tentativo %1: %n su %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Non ancora finito: per ora %n su %1 scritta come nell&apos;elenco.</numerusform>
            <numerusform>Non ancora finito: per ora %n su %1 scritte come nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n tentativo non mostrato.</numerusform>
            <numerusform>%n tentativi non mostrati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salva l&apos;elenco</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Elenchi di parole (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Scegli un suono</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Suoni (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Conserva i risultati degli alunni in</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Usa altri nomi</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Togli gli spazi</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Lascia gli spazi</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Salva una &amp;copia...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Fai il dettato</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Non ora</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Il tuo nome, per la pagina stampata:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Il tuo insegnante conserva i risultati di questo elenco.
Il tuo nome, per il tuo insegnante:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Le parole secondo la riuscita al primo tentativo</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Il primo tentativo di ogni alunno, elenco per elenco</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Giusto al primo tentativo, l&apos;ultimo elenco</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Primo tentativo, elenco per elenco</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Nessun risultato per ora.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Giusto al primo tentativo</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% degli alunni</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: la più difficile %2 (%3 giuste al primo tentativo), la più facile %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Mediana della classe</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>La mediana della classe al primo tentativo è passata da %1 in %2 a %3 in %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Un solo elenco: apri una cartella con più elenchi per vedere le settimane una accanto all&apos;altra.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>non hai il permesso di leggerlo</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>è più grande di quanto possa essere un risultato</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>l&apos;ha scritto un Orthavel più recente</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>non è un risultato, oppure è danneggiato</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>File che non è stato possibile leggere: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Risultati della classe</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Scegli cartella...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Lettura dei risultati</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Le risposte dell&apos;alunno, tentativo per tentativo</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Alunni</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Parole</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>&amp;Esporta in un foglio di calcolo...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Lettura dei risultati...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Non è stato possibile leggere la cartella: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Risultati: %1. Alunni: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Risultati della classe</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>manca la libreria per i fogli di calcolo (libxlsxwriter)</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Non è stato possibile esportare i risultati della classe in %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>Cartella dei &amp;risultati:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Quali file?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>Eli&amp;mina i risultati di un alunno...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Eliminare tutti i risultati di %1 dalla cartella dei risultati?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>File da eliminare: %1. Non si potranno recuperare.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>File eliminati: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>File eliminati: %1. File che non è stato possibile eliminare: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>Gra&amp;fici</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nuovo elenco con le parole più difficili...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salva come P&amp;DF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Non è stato possibile stampare il prospetto della classe.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Non è stato possibile preparare la pagina.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Non è stato possibile salvare il prospetto della classe.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Senti%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Il tuo punteggio:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 non si può aprire: questo file non esiste.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 non si può aprire: è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 non si può aprire: non è un file normale.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 non si può aprire: non hai il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 non si può aprire.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>L&apos;elenco di parole «%1»</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 non si è potuto leggere.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 finisce troppo presto: contiene solo %n delle sue 10 parole e suoni.</numerusform>
            <numerusform>%1 finisce troppo presto: contiene solo %n delle sue 10 parole e suoni.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 ha una parola o un nome di suono più lungo di %2 byte.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 non si può caricare.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Dettato</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Senti la parola %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Risposta %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Risultato %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Ortografia corretta %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Ho finito!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n per cento</numerusform>
            <numerusform>%n per cento</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salva come &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Dettato</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>Riprova le parole &amp;sbagliate</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Ricomincia in un altro &amp;ordine</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Il tuo &amp;nome...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nuovo elenco...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Modifica l&apos;elenco...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 parola da riprovare</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n parola da riprovare</numerusform>
            <numerusform>%n parole da riprovare</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Ricominciato</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Ricominciato in un altro ordine</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Risultato %1, giusto</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Risultato %1, sbagliato</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Fare ora il dettato con %1?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>La finestra del dettato ha ancora l&apos;elenco di prima.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Risultati della classe...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>il tuo risultato è salvato su questo computer e arriverà al tuo insegnante più tardi</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>il tuo insegnante conserva i tuoi risultati</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>non è stato possibile salvare il tuo risultato: dillo al tuo insegnante</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>detta dalla voce sintetica</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>registrata, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>detta dalla voce sintetica: %1 non c&apos;è</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>detta dalla voce sintetica: %1 non si può riprodurre</translation>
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
        <translation>Una parola di un elenco non può contenere le virgolette doppie (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Una parola di un elenco non può contenere un a capo.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Una parola di un elenco non può superare i 4096 byte.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>la cartella non c&apos;è</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>non hai il permesso di scrivere in quella cartella</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>il disco si può solo leggere</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>quel nome di file lì non è permesso</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>manca la libreria dei suoni (libsndfile)</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Il file del suono della parola %1 non c&apos;è più.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Non è stato possibile scrivere il suono della parola %1: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>La parola %1 non si può scrivere in un elenco.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Il nome del suono della parola %1 non si può scrivere in un elenco.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>La lingua delle parole non si può scrivere in un elenco.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Qualcosa che non è un file di elenco ha già quel nome.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Non è stato possibile scrivere l&apos;elenco: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 L&apos;elenco e i suoi suoni sono rimasti com&apos;erano.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Questa copia di Orthavel non può registrare.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Parola %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Livello di registrazione della parola %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Ascolta la parola %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Scegli un file di suono per la parola %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Togli suono</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Togli il suono della parola %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Non si può registrare. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Lingua delle parole:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Lingua delle parole</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, nessuna voce installata</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La lingua del desktop</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Suono della parola %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Ferma la registrazione della parola %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Registra la parola %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nuovo elenco</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Parola %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Non è stato possibile registrare la parola %1.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Il collegamento con il microfono si è interrotto mentre si registrava la parola %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>La registrazione della parola %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Non si è sentito niente mentre si registrava la parola %1.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>La parola tiene il suono che aveva. Il microfono è acceso?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Non è stato possibile riprodurre la registrazione della parola %1.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 non si può usare come suono.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Un suono deve essere un file di al massimo %1 MB.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>nuovo elenco</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>La parola %1 è vuota.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Un elenco ha dieci parole: scrivine una in ogni riga.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>La parola %1 comincia o finisce con uno spazio.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Le parole %1 cominciano o finiscono con uno spazio.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>La correzione è esatta: chi non mette lo spazio ha la parola sbagliata.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Nella cartella ci sono già file che questo elenco non ha creato: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Sostituirli con i nuovi suoni, o dare altri nomi ai nuovi suoni?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Non è stato possibile salvare l&apos;elenco.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Salvare il nuovo elenco?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Le modifiche vanno perse se non le salvi.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Per registrare serve la libreria dei suoni SDL, che non è installata (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Non è stato possibile avviare il sistema dei suoni (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Non è stato trovato nessun microfono.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>C&apos;è già una registrazione in corso.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Non è stato possibile aprire il microfono (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Il microfono è stato scollegato.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Il microfono non manda più suono.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 è cambiato da quando l&apos;editor l&apos;ha aperto.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Un&apos;altra finestra o un altro programma ha salvato l&apos;elenco o ne ha cambiato i suoni. Tienili entrambi salvando il tuo come copia, sostituiscilo con il tuo o torna all&apos;editor.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Conserva i risultati degli alunni &amp;in:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Conserva i risultati degli alunni in</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>Scegli car&amp;tella...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuna</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Non conservare alcun risultato di questo elenco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, creato dagli sviluppatori di Orthavel</translation>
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
        <translation>Non è stato possibile stampare il dettato.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Non è stato possibile preparare la pagina.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Non è stato possibile salvare la pagina.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primo tentativo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Tutto giusto al tentativo</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Ancora sbagliate</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Giusto al primo tentativo</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Errori di ortografia più frequenti</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Errore più frequente</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Alunni che lo commettono</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Sequenze di lettere corrette</translation>
    </message>
</context>
</TS>
