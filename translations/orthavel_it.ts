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
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Apri file</translation>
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
    <message numerus="yes">
        <source>%1    %n of %2 spelt as in the list</source>
        <extracomment>The printed page&apos;s header after the list&apos;s name: the date and time of printing, then how many answers are spelt as the list spells them, out of %2.</extracomment>
        <translation>
            <numerusform>%1    %n su %2 scritta come nell&apos;elenco</numerusform>
            <numerusform>%1    %n su %2 scritte come nell&apos;elenco</numerusform>
        </translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Non è stato possibile stampare il dettato.</translation>
    </message>
</context>
</TS>
