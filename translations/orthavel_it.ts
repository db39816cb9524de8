<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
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
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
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
</TS>
