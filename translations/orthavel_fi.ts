<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, yritys %2, %3: %4</translation>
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
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>kirjain %1: %2, pitäisi olla %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>kirjain %1: ylimääräinen %2</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>kirjain %1: %2, pitäisi olla %3, paikat vaihtuneet</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>kirjain %1: %3 puuttuu</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Oppilas</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Aloitettu</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Alkoi</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Oikein</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Pisteet %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Väärin</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Tuloksen tunnus</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vastaus</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikein</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Oikeat kirjainparit</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Kirjainparit</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Parien osuus</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>koko lista</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>väärät sanat</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Vastaukset</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Valitse tuloskansio</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Laskentataulukon työkirja (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Pilkuin erotetut arvot (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Vie luokan tulokset</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Tallenna luokan yhteenveto PDF:ksi</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sivu %1 / %2</translation>
    </message>
</context>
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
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
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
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
    <message>
        <source>Save List</source>
        <translation>Tallenna lista</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Sanalistat (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Valitse ääni</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Äänet (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Säilytä oppilaiden tulokset kansiossa</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Korvaa</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>Käytä &amp;muita nimiä</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Poista välilyönnit</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Jätä välilyönnit</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Tallenna ko&amp;piona...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Tee sanelu</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ei nyt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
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
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Opettajasi säilyttää tämän listan tulokset.
Nimesi opettajallesi:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Sanat ensimmäisen yrityksen onnistumisen mukaan</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Jokaisen oppilaan ensimmäinen yritys lista listalta</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Oikein ensimmäisellä, viimeisin lista</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Ensimmäinen yritys lista listalta</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Ei vielä tuloksia.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Oikein ensimmäisellä</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% oppilaista</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: vaikein %2 (%3 oikein ensimmäisellä), helpoin %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Luokan mediaani</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Luokan mediaani ensimmäisellä yrityksellä muuttui: %1 listassa %2, %3 listassa %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Vain yksi lista: avaa kansio, jossa on useita listoja, niin näet viikot rinnakkain.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>sitä ei ole</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>se ei ole tiedosto</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>sinulla ei ole lukuoikeutta</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sitä ei voitu lukea</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>se on suurempi kuin tulos voi olla</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>uudempi Orthavel kirjoitti sen</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>se ei ole tulos, tai se on vioittunut</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Tiedostoja, joita ei voitu lukea: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Luokan tulokset</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Valitse kansio...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Päivitä</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Luetaan tuloksia</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Oppilaat</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Oppilaan vastaukset yritys yritykseltä</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Oppilaat</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Sanat</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Sanat</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>Vie &amp;laskentataulukkoon...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Luetaan tuloksia...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Kansiota ei voitu lukea: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Tuloksia: %1. Oppilaita: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Luokan tulokset</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>laskentataulukkokirjasto (libxlsxwriter) puuttuu</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Luokan tuloksia ei voitu viedä tiedostoon %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>&amp;Tuloskansio:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Mitkä tiedostot?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>Poista oppilaan t&amp;ulokset...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Poistetaanko kaikki oppilaan %1 tulokset tuloskansiosta?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Poistettavia tiedostoja: %1. Niitä ei saa takaisin.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Poistettuja tiedostoja: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Poistettuja tiedostoja: %1. Tiedostoja, joita ei voitu poistaa: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Kaaviot</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>Uusi lista vaikeimmista sa&amp;noista...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>Tulost&amp;a...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Tallenna P&amp;DF:ksi...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Tulostettu: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Luokan yhteenvetoa ei voitu tulostaa.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Sivua ei voitu valmistella.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Luokan yhteenvetoa ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Toista%1</translation>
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
        <translation>Toista sana %1</translation>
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
    <message>
        <source>&amp;New List...</source>
        <translation>Uu&amp;si lista...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Muokkaa listaa...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 sana kirjoitettavana uudelleen</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n sana kirjoitettavana uudelleen</numerusform>
            <numerusform>%n sanaa kirjoitettavana uudelleen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Aloitettu alusta</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Aloitettu alusta eri järjestyksessä</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Arvio %1, oikein</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Arvio %1, väärin</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Tehdäänkö sanelu nyt listalla %1?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Saneluikkunassa on yhä aiempi lista.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>Luokan &amp;tulokset...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>tuloksesi on tallennettu tälle tietokoneelle ja menee opettajallesi myöhemmin</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>opettajasi säilyttää tuloksesi</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>tulostasi ei voitu tallentaa: kerro opettajallesi</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>puhesyntetisaattori lukee</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>äänitetty, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>puhesyntetisaattori lukee: %1 puuttuu</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>puhesyntetisaattori lukee: tiedostoa %1 ei voi soittaa</translation>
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
        <translation>Listan sanassa ei voi olla lainausmerkkiä (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Listan sanassa ei voi olla rivinvaihtoa.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Listan sana ei voi olla yli 4096 tavua pitkä.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>kansiota ei ole</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>sinulla ei ole lupaa kirjoittaa siihen kansioon</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>levy on täynnä</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>levyä voi vain lukea</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>tiedostonimi ei ole siellä sallittu</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>äänikirjasto (libsndfile) puuttuu</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>tiedostoa ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Sanan %1 äänitiedostoa ei enää ole.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Sanan %1 ääntä ei voitu kirjoittaa: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Sanaa %1 ei voi kirjoittaa listaan.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Sanan %1 äänen nimeä ei voi kirjoittaa listaan.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Sanojen kieltä ei voi kirjoittaa listaan.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Jollakin, joka ei ole listatiedosto, on jo se nimi.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Listaa ei voitu kirjoittaa: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Lista ja sen äänet ovat ennallaan.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Tämä Orthavel ei voi äänittää.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Sana %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Sanan %1 äänitystaso</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Äänitä</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Toista sana %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Valitse tiedosto...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Valitse sanalle %1 äänitiedosto</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Poista ääni</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Poista sanan %1 ääni</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Äänittäminen ei onnistu. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Sanojen kieli:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Sanojen kieli</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Tallenna n&amp;imellä...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;ulje</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, ääntä ei ole asennettu</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Työpöydän kieli</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Sanan %1 ääni: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Pysäytä</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Ää&amp;nitä</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Pysäytä sanan %1 äänitys</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Äänitä sana %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>T&amp;oista</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Uusi lista</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Sana %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Sanaa %1 ei voitu äänittää.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Mikrofoni katosi, kun sanaa %1 äänitettiin.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Sanan %1 äänitys epäonnistui.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Mitään ei kuulunut, kun sanaa %1 äänitettiin.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Sanalla on edelleen sen vanha ääni. Onko mikrofoni päällä?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Sanan %1 äänitystä ei voitu soittaa.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>Tiedostoa %1 ei voi käyttää äänenä.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Äänen täytyy olla enintään %1 Mt:n tiedosto.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>uusi lista</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Sana %1 on tyhjä.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Listassa on kymmenen sanaa: kirjoita yksi joka riville.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Sana %1 alkaa tai loppuu välilyöntiin.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Sanat %1 alkavat tai loppuvat välilyöntiin.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Tarkistus on tarkka: jos oppilas jättää välilyönnin pois, sana on väärin.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Kansiossa on jo tiedostoja, joita tämä lista ei ole tehnyt: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Korvataanko ne uusilla äänillä, vai annetaanko uusille äänille muut nimet?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Listaa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Tallennetaanko uusi lista?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Tallennetaanko muutokset tiedostoon %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Muutokset katoavat, jos et tallenna niitä.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Äänittäminen tarvitsee SDL-äänikirjaston, jota ei ole asennettu (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Äänijärjestelmää ei voitu käynnistää (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Mikrofonia ei löytynyt.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Äänitys on jo käynnissä.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Mikrofonia ei voitu avata (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Mikrofonin yhteys katkesi.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Mikrofoni lakkasi lähettämästä ääntä.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Tallentamattomia muutoksia</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Tallennettu %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 on muuttunut sen jälkeen, kun editori avasi sen.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Toinen ikkuna tai ohjelma on tallentanut listan tai muuttanut sen ääniä. Pidä molemmat tallentamalla omasi kopiona, korvaa se omallasi tai palaa editoriin.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Säilytä oppilaiden tulokset &amp;kansiossa:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Säilytä oppilaiden tulokset kansiossa</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>&amp;Valitse kansio...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ei mitään</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Älä säilytä tämän listan tuloksia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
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
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>ei vielä</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Oppilas</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Yritykset</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Ensimmäinen yritys</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Paras</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Kaikki oikein yrityksellä</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Yhä väärin</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Oikein ensimmäisellä</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Yleisimmät väärät kirjoitusasut</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Yleisin virhe</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Oppilaita, jotka tekevät sen</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Oikeat kirjainparit</translation>
    </message>
</context>
</TS>
