<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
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
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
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
</TS>
