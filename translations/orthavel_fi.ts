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
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Kansiota %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ei ole kansio.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 on kansio.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Sinulla ei ole lupaa muuttaa tiedostoa %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Sinulla ei ole lupaa tehdä tiedostoja kansioon %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Vain osa sivusta voitiin kirjoittaa: levy voi olla täynnä.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
        <translation>
            <numerusform>Ensimmäinen yritys: %n/%1 kirjoitettu kuten listassa.</numerusform>
            <numerusform>Ensimmäinen yritys: %n/%1 kirjoitettu kuten listassa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Toinen yritys: %n/%1.</numerusform>
            <numerusform>Toinen yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Kolmas yritys: %n/%1.</numerusform>
            <numerusform>Kolmas yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Neljäs yritys: %n/%1.</numerusform>
            <numerusform>Neljäs yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Viides yritys: %n/%1.</numerusform>
            <numerusform>Viides yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Kuudes yritys: %n/%1.</numerusform>
            <numerusform>Kuudes yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Seitsemäs yritys: %n/%1.</numerusform>
            <numerusform>Seitsemäs yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Kahdeksas yritys: %n/%1.</numerusform>
            <numerusform>Kahdeksas yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Yhdeksäs yritys: %n/%1.</numerusform>
            <numerusform>Yhdeksäs yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Kymmenes yritys: %n/%1.</numerusform>
            <numerusform>Kymmenes yritys: %n/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Yritys %1: %n/%2.</numerusform>
            <numerusform>Yritys %1: %n/%2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <translation>
            <numerusform>Ei vielä valmis: tähän mennessä %n/%1 kirjoitettu kuten listassa.</numerusform>
            <numerusform>Ei vielä valmis: tähän mennessä %n/%1 kirjoitettu kuten listassa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n yritys jätetty pois.</numerusform>
            <numerusform>%n yritystä jätetty pois.</numerusform>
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
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Tallenna PDF:ksi</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Nimesi tulostetulle sivulle:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nimesi</translation>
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
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Tallenna &amp;PDF:ksi...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Sanelu</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Kirjoita väärät sanat uudelleen</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Aloita alusta</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Aloita alusta eri &amp;järjestyksessä</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>&amp;Nimesi...</translation>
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
    <message>
        <source>The form could not be printed.</source>
        <translation>Sanelua ei voitu tulostaa.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Sivua ei voitu valmistella.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Sivua ei voitu tallentaa.</translation>
    </message>
</context>
</TS>
