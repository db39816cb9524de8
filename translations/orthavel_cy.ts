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
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Agor ffeil</translation>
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
    <message numerus="yes">
        <source>%1    %n of %2 spelt as in the list</source>
        <extracomment>The printed page&apos;s header after the list&apos;s name: the date and time of printing, then how many answers are spelt as the list spells them, out of %2.</extracomment>
        <translation>
            <numerusform>%1    %n o %2 wedi&apos;u sillafu fel yn y rhestr</numerusform>
            <numerusform>%1    %n o %2 wedi&apos;u sillafu fel yn y rhestr</numerusform>
            <numerusform>%1    %n o %2 wedi&apos;u sillafu fel yn y rhestr</numerusform>
            <numerusform>%1    %n o %2 wedi&apos;u sillafu fel yn y rhestr</numerusform>
            <numerusform>%1    %n o %2 wedi&apos;u sillafu fel yn y rhestr</numerusform>
        </translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Doedd dim modd argraffu&apos;r prawf.</translation>
    </message>
</context>
</TS>
