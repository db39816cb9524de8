<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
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
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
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
        <translation>Lyssna på ord %1</translation>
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
</TS>
