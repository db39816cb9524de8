<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy_GB">
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Dydy llyfrgell y gwasanaeth argraffu (libcups) ddim wedi&apos;i gosod.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Does dim argraffydd rhagosodedig wedi&apos;i osod.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Does dim modd cyrraedd y gwasanaeth argraffu.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Wnaeth y gwasanaeth argraffu ddim ateb.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Doedd dim modd paratoi&apos;r dudalen.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>dim rheswm wedi&apos;i roi</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Atebodd y gwasanaeth argraffu: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>anghywir</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>dim ateb</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>sillafiad cywir %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>dim byd</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>bwlch</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>llythyren %1 yn anghywir</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>llythyren %1 yn ormod</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>llythrennau %1 a %2 wedi&apos;u cyfnewid</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>mae llythyren ar goll</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>mae %n llythyren ar goll</numerusform>
            <numerusform>mae %n llythyren ar goll</numerusform>
            <numerusform>mae %n llythyren ar goll</numerusform>
            <numerusform>mae %n llythyren ar goll</numerusform>
            <numerusform>mae %n llythyren ar goll</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>mae llythyren ar goll cyn llythyren %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>mae %n llythyren ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll cyn llythyren %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>mae llythyren ar goll ar ôl llythyren %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>mae %n llythyren ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll ar ôl llythyren %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Does dim ffolder %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>Dydy %1 ddim yn ffolder.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>Ffolder yw %1.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Does gen ti ddim hawl i newid y ffeil %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Does gen ti ddim hawl i greu ffeiliau yn y ffolder %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Dim ond rhan o&apos;r dudalen oedd modd ei hysgrifennu: efallai bod y ddisg yn llawn.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Enw:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
        <translation>
            <numerusform>Cynnig cyntaf: %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
            <numerusform>Cynnig cyntaf: %n o %1 wedi&apos;i sillafu fel yn y rhestr.</numerusform>
            <numerusform>Cynnig cyntaf: %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
            <numerusform>Cynnig cyntaf: %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
            <numerusform>Cynnig cyntaf: %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Ail gynnig: %n o %1.</numerusform>
            <numerusform>Ail gynnig: %n o %1.</numerusform>
            <numerusform>Ail gynnig: %n o %1.</numerusform>
            <numerusform>Ail gynnig: %n o %1.</numerusform>
            <numerusform>Ail gynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Trydydd cynnig: %n o %1.</numerusform>
            <numerusform>Trydydd cynnig: %n o %1.</numerusform>
            <numerusform>Trydydd cynnig: %n o %1.</numerusform>
            <numerusform>Trydydd cynnig: %n o %1.</numerusform>
            <numerusform>Trydydd cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Pedwerydd cynnig: %n o %1.</numerusform>
            <numerusform>Pedwerydd cynnig: %n o %1.</numerusform>
            <numerusform>Pedwerydd cynnig: %n o %1.</numerusform>
            <numerusform>Pedwerydd cynnig: %n o %1.</numerusform>
            <numerusform>Pedwerydd cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Pumed cynnig: %n o %1.</numerusform>
            <numerusform>Pumed cynnig: %n o %1.</numerusform>
            <numerusform>Pumed cynnig: %n o %1.</numerusform>
            <numerusform>Pumed cynnig: %n o %1.</numerusform>
            <numerusform>Pumed cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Chweched cynnig: %n o %1.</numerusform>
            <numerusform>Chweched cynnig: %n o %1.</numerusform>
            <numerusform>Chweched cynnig: %n o %1.</numerusform>
            <numerusform>Chweched cynnig: %n o %1.</numerusform>
            <numerusform>Chweched cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Seithfed cynnig: %n o %1.</numerusform>
            <numerusform>Seithfed cynnig: %n o %1.</numerusform>
            <numerusform>Seithfed cynnig: %n o %1.</numerusform>
            <numerusform>Seithfed cynnig: %n o %1.</numerusform>
            <numerusform>Seithfed cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Wythfed cynnig: %n o %1.</numerusform>
            <numerusform>Wythfed cynnig: %n o %1.</numerusform>
            <numerusform>Wythfed cynnig: %n o %1.</numerusform>
            <numerusform>Wythfed cynnig: %n o %1.</numerusform>
            <numerusform>Wythfed cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Nawfed cynnig: %n o %1.</numerusform>
            <numerusform>Nawfed cynnig: %n o %1.</numerusform>
            <numerusform>Nawfed cynnig: %n o %1.</numerusform>
            <numerusform>Nawfed cynnig: %n o %1.</numerusform>
            <numerusform>Nawfed cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Degfed cynnig: %n o %1.</numerusform>
            <numerusform>Degfed cynnig: %n o %1.</numerusform>
            <numerusform>Degfed cynnig: %n o %1.</numerusform>
            <numerusform>Degfed cynnig: %n o %1.</numerusform>
            <numerusform>Degfed cynnig: %n o %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Cynnig %1: %n o %2.</numerusform>
            <numerusform>Cynnig %1: %n o %2.</numerusform>
            <numerusform>Cynnig %1: %n o %2.</numerusform>
            <numerusform>Cynnig %1: %n o %2.</numerusform>
            <numerusform>Cynnig %1: %n o %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <translation>
            <numerusform>Heb orffen eto: hyd yma, %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
            <numerusform>Heb orffen eto: hyd yma, %n o %1 wedi&apos;i sillafu fel yn y rhestr.</numerusform>
            <numerusform>Heb orffen eto: hyd yma, %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
            <numerusform>Heb orffen eto: hyd yma, %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
            <numerusform>Heb orffen eto: hyd yma, %n o %1 wedi&apos;u sillafu fel yn y rhestr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n cynnig wedi&apos;u hepgor.</numerusform>
            <numerusform>%n cynnig wedi&apos;i hepgor.</numerusform>
            <numerusform>%n cynnig wedi&apos;u hepgor.</numerusform>
            <numerusform>%n cynnig wedi&apos;u hepgor.</numerusform>
            <numerusform>%n cynnig wedi&apos;u hepgor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Agor ffeil</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Cadw fel PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dogfennau PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Dy enw</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Dy enw, ar gyfer y dudalen argraffedig:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dy enw</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
        <translation>Sain%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Dy sgôr:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>Does dim modd agor %1: does dim ffeil o&apos;r fath.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>Does dim modd agor %1: ffolder yw hi, nid ffeil.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>Does dim modd agor %1: dydy hi ddim yn ffeil gyffredin.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>Does dim modd agor %1: does gen ti ddim hawl i&apos;w darllen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>Does dim modd agor %1.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>y rhestr eiriau “%1”</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Doedd dim modd darllen %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>Daeth %1 i ben yn rhy gynnar: dim ond %n o&apos;i 10 gair a sain sydd ynddi.</numerusform>
            <numerusform>Daeth %1 i ben yn rhy gynnar: dim ond %n o&apos;i 10 gair a sain sydd ynddi.</numerusform>
            <numerusform>Daeth %1 i ben yn rhy gynnar: dim ond %n o&apos;i 10 gair a sain sydd ynddi.</numerusform>
            <numerusform>Daeth %1 i ben yn rhy gynnar: dim ond %n o&apos;i 10 gair a sain sydd ynddi.</numerusform>
            <numerusform>Daeth %1 i ben yn rhy gynnar: dim ond %n o&apos;i 10 gair a sain sydd ynddi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>Mae gair neu enw sain yn %1 sy&apos;n hirach na %2 beit.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>Does dim modd llwytho %1.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Prawf sillafu</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Clywed gair %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Ateb %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Canlyniad %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Sillafiad cywir %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Sgôr</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Wedi gorffen!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ffeil</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Agor</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>A&amp;rgraffu...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Gadael</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Cymorth</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Ynghylch</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n y cant</numerusform>
            <numerusform>%n y cant</numerusform>
            <numerusform>%n y cant</numerusform>
            <numerusform>%n y cant</numerusform>
            <numerusform>%n y cant</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>cywir</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>anghywir</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Cadw fel &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prawf</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>Rhoi cynnig arall ar y geiriau &amp;anghywir</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Dechrau eto</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Dechrau eto mewn &amp;trefn arall</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Dy &amp;enw...</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>cywir</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>anghywir</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, gan ddatblygwyr Orthavel</translation>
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
        <translation>Doedd dim modd argraffu&apos;r prawf.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Doedd dim modd paratoi&apos;r dudalen.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Doedd dim modd cadw&apos;r dudalen.</translation>
    </message>
</context>
</TS>
