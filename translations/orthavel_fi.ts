<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Tulostuspalvelun kirjastoa (libcups) ei ole asennettu.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Oletustulostinta ei ole asetettu.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Tulostuspalveluun ei saada yhteyttä.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Tulostuspalvelu ei vastannut.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Sivua ei voitu valmistella.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>syytä ei kerrottu</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Tulostuspalvelu vastasi: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>väärin</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>ei vastausta</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>oikea kirjoitusasu %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>välilyönti</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>sarkain</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>kirjain %1 väärin</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>kirjain %1 liikaa</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>kirjaimet %1 ja %2 väärin päin</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>yksi kirjain puuttuu</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>%n kirjain puuttuu</numerusform>
            <numerusform>%n kirjainta puuttuu</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>yksi kirjain puuttuu ennen kirjainta %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>%n kirjain puuttuu ennen kirjainta %1</numerusform>
            <numerusform>%n kirjainta puuttuu ennen kirjainta %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>yksi kirjain puuttuu kirjaimen %1 jälkeen</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>%n kirjain puuttuu kirjaimen %1 jälkeen</numerusform>
            <numerusform>%n kirjainta puuttuu kirjaimen %1 jälkeen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Avaa tiedosto</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
        <translation>Kuule%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Tuloksesi:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 avaaminen ei onnistu: tiedostoa ei ole olemassa.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 avaaminen ei onnistu: se on kansio eikä tiedosto.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 avaaminen ei onnistu: se ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 avaaminen ei onnistu: sinulla ei ole lupaa lukea sitä.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 avaaminen ei onnistu.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Sanalistan ”%1”</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 lukeminen ei onnistunut.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 sisältö loppuu kesken: siinä on vain %n sana ja ääni 10:stä.</numerusform>
            <numerusform>%1 sisältö loppuu kesken: siinä on vain %n sanaa ja ääntä 10:stä.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 jokin sana tai äänen nimi on yli %2 tavua pitkä.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 lataaminen ei onnistu.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Sanelu</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Kuuntele sana %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Vastaus %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Arvio %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Oikea kirjoitusasu %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Valmis!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>T&amp;ulosta...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n prosentti</numerusform>
            <numerusform>%n prosenttia</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikein</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>väärin</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>oikein</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>väärin</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, Orthavelin kehittäjien tekemä</translation>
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
            <numerusform>%1    %n/%2 kirjoitettu kuten listassa</numerusform>
            <numerusform>%1    %n/%2 kirjoitettu kuten listassa</numerusform>
        </translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Sanelua ei voitu tulostaa.</translation>
    </message>
</context>
</TS>
