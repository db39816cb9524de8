<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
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
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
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
</TS>
