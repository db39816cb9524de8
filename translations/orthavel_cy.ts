<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy_GB">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, cynnig %2, %3: %4</translation>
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
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>llythyren %1: %2 yn lle %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>llythyren %1: %2 ychwanegol</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>llythyren %1: %2 yn lle %3, wedi&apos;u cyfnewid</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>llythyren %1: %3 wedi&apos;i gadael allan</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Disgybl</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cyfrif</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Cyfrifiadur</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Rhestr</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Dechrau</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Gorffen</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Cynnig</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Dechrau gyda</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Geiriau cywir</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Sgôr %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Geiriau anghywir</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Dynodydd y canlyniad</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rhes</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Gair</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ateb</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Cywir</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Llithriadau</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Dilyniannau llythrennau cywir</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Dilyniannau llythrennau</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Cyfran y dilyniannau</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>y rhestr gyfan</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>y geiriau anghywir</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ie</translation>
    </message>
    <message>
        <source>no</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Canlyniadau</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Atebion</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Dewis ffolder canlyniadau</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Llyfr gwaith taenlen (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Gwerthoedd wedi&apos;u gwahanu â choma (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Allforio canlyniadau&apos;r dosbarth</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Cadw dalen y dosbarth fel PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dogfennau PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Tudalen %1 o %2</translation>
    </message>
</context>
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
            <numerusform>mae %n o lythrennau ar goll</numerusform>
            <numerusform>mae %n llythyren ar goll</numerusform>
            <numerusform>mae %n o lythrennau ar goll</numerusform>
            <numerusform>mae %n o lythrennau ar goll</numerusform>
            <numerusform>mae %n o lythrennau ar goll</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>mae llythyren ar goll cyn llythyren %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>mae %n o lythrennau ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n o lythrennau ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n o lythrennau ar goll cyn llythyren %1</numerusform>
            <numerusform>mae %n o lythrennau ar goll cyn llythyren %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>mae llythyren ar goll ar ôl llythyren %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>mae %n o lythrennau ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n llythyren ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n o lythrennau ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n o lythrennau ar goll ar ôl llythyren %1</numerusform>
            <numerusform>mae %n o lythrennau ar goll ar ôl llythyren %1</numerusform>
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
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
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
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
    <message>
        <source>Save List</source>
        <translation>Cadw&apos;r rhestr</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Rhestrau geiriau (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Dewis sain</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Seiniau (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Pob ffeil (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Cadw Canlyniadau&apos;r Disgyblion Yn</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Disodli</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>Defnyddio &amp;enwau eraill</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Tynnu&apos;r bylchau</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>Cadw&apos;r &amp;bylchau</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Cadw fel &amp;copi...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Sefyll y prawf</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>Dim &amp;nawr</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dileu</translation>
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
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Mae dy athro yn cadw canlyniadau&apos;r rhestr hon.
Dy enw, ar gyfer dy athro:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Y geiriau yn ôl llwyddiant y tro cyntaf</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Cynnig cyntaf pob disgybl, rhestr wrth restr</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Cywir y tro cyntaf, y rhestr ddiweddaraf</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Cynnig cyntaf, rhestr wrth restr</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Dim canlyniadau eto.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Cywir y tro cyntaf</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% o&apos;r disgyblion</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: anoddaf %2 (%3 yn gywir y tro cyntaf), hawddaf %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Canolrif y dosbarth</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Aeth canolrif y dosbarth ar y cynnig cyntaf o %1 yn %2 i %3 yn %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Un rhestr yn unig: agor ffolder sy&apos;n dal sawl rhestr i weld yr wythnosau ochr yn ochr.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>nid yw yno</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ffolder yw e</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>nid ffeil yw e</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>ni chei di ei darllen</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nid oedd modd ei darllen</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>mae&apos;n fwy nag y gall canlyniad fod</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>fersiwn mwy newydd o Orthavel a&apos;i hysgrifennodd</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>nid canlyniad yw e, neu mae wedi&apos;i ddifrodi</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Ffeiliau nad oedd modd eu darllen: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Canlyniadau&apos;r dosbarth</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Dewis ffolder...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Adne&amp;wyddu</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Darllen y canlyniadau</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Disgyblion</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Atebion y disgybl, cynnig wrth gynnig</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>Dis&amp;gyblion</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Geiriau</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>Ge&amp;iriau</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>&amp;Allforio i daenlen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cau</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Darllen y canlyniadau...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Nid oedd modd darllen y ffolder: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Canlyniadau: %1. Disgyblion: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Canlyniadau&apos;r dosbarth</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>mae&apos;r llyfrgell taenlenni (libxlsxwriter) ar goll</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Nid oedd modd allforio canlyniadau&apos;r dosbarth i %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>&amp;Ffolder canlyniadau:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Pa ffeiliau?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Tynnu canlyniadau disgybl...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Dileu holl ganlyniadau %1 o&apos;r ffolder canlyniadau?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Ffeiliau i&apos;w dileu: %1. Nid oes modd eu cael yn ôl.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Ffeiliau wedi&apos;u dileu: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Ffeiliau wedi&apos;u dileu: %1. Ffeiliau nad oedd modd eu dileu: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>Sia&amp;rtiau</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>Rhestr &amp;newydd o&apos;r geiriau anoddaf...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>Argraff&amp;u...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>&amp;Cadw fel PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Argraffwyd: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Doedd dim modd argraffu dalen y dosbarth.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Doedd dim modd paratoi&apos;r dudalen.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Doedd dim modd cadw dalen y dosbarth.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Clyw%1</translation>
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
    <message>
        <source>&amp;New List...</source>
        <translation>Rhestr &amp;newydd...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>Go&amp;lygu&apos;r rhestr...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 gair i roi cynnig arall arno</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n gair i roi cynnig arall arnyn nhw</numerusform>
            <numerusform>%n gair i roi cynnig arall arnyn nhw</numerusform>
            <numerusform>%n gair i roi cynnig arall arnyn nhw</numerusform>
            <numerusform>%n gair i roi cynnig arall arnyn nhw</numerusform>
            <numerusform>%n gair i roi cynnig arall arnyn nhw</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Wedi dechrau eto</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Wedi dechrau eto mewn trefn arall</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Canlyniad %1, cywir</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Canlyniad %1, anghywir</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Sefyll y prawf sillafu ar %1 nawr?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Mae gan ffenestr y prawf y rhestr oedd ganddi o&apos;r blaen o hyd.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Canlyniadau&apos;r dosbarth...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>mae dy ganlyniad wedi&apos;i gadw ar y cyfrifiadur hwn a bydd yn mynd i dy athro yn nes ymlaen</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>mae dy athro yn cadw dy ganlyniadau</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>doedd dim modd cadw dy ganlyniad: dyweda wrth dy athro</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>yn cael ei ddweud gan y llais cyfrifiadur</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>wedi&apos;i recordio, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>yn cael ei ddweud gan y llais cyfrifiadur: mae %1 ar goll</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>yn cael ei ddweud gan y llais cyfrifiadur: does dim modd chwarae %1</translation>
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
        <translation>Does dim modd i air mewn rhestr gynnwys dyfynnod dwbl (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Does dim modd i air mewn rhestr gynnwys toriad llinell.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Does dim modd i air mewn rhestr fod yn hirach na 4096 beit.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>dydy&apos;r ffolder ddim yno</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>does gen ti ddim hawl i ysgrifennu yn y ffolder honno</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>mae&apos;r ddisg yn llawn</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>dim ond darllen y ddisg sy&apos;n bosib</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>dydy&apos;r enw ffeil ddim yn cael ei ganiatáu yno</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>mae&apos;r llyfrgell sain (libsndfile) ar goll</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>doedd dim modd ysgrifennu&apos;r ffeil</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Dydy ffeil sain gair %1 ddim yno bellach.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Doedd dim modd ysgrifennu sain gair %1: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Does dim modd ysgrifennu gair %1 mewn rhestr.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Does dim modd ysgrifennu enw sain gair %1 mewn rhestr.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Does dim modd ysgrifennu iaith y geiriau mewn rhestr.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Mae gan rywbeth nad yw&apos;n ffeil rhestr yr enw hwnnw&apos;n barod.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Doedd dim modd ysgrifennu&apos;r rhestr: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Mae&apos;r rhestr a&apos;i seiniau fel roedden nhw.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Does dim modd i&apos;r copi hwn o Orthavel recordio.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Gair</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sain</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Gair %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Lefel recordio gair %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Recordio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Clywed</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Clywed gair %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Dewis ffeil...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Dewis ffeil sain ar gyfer gair %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Tynnu&apos;r sain</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Tynnu sain gair %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Does dim modd recordio. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Iaith y geiriau:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Iaith y geiriau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Ca&amp;dw</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Cadw &amp;fel...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;au</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, dim llais wedi&apos;i osod</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Iaith y bwrdd gwaith</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Sain gair %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopio</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Recordio</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Stopio recordio gair %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Recordio gair %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Clywed</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Rhestr newydd</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Gair %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Doedd dim modd recordio gair %1.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Collwyd y cysylltiad â&apos;r meicroffon wrth recordio gair %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Methodd recordiad gair %1.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Chlywyd dim byd wrth recordio gair %1.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Mae&apos;r gair yn cadw&apos;r sain oedd ganddo. Ydy&apos;r meicroffon ymlaen?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Doedd dim modd chwarae recordiad gair %1.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>Does dim modd defnyddio %1 fel sain.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Rhaid i sain fod yn ffeil o %1 MB ar y mwyaf.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>rhestr newydd</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Mae gair %1 yn wag.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Mae deg gair mewn rhestr: teipia un ym mhob rhes.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Mae gair %1 yn dechrau neu&apos;n gorffen gyda bwlch.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Mae geiriau %1 yn dechrau neu&apos;n gorffen gyda bwlch.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Mae&apos;r marcio&apos;n fanwl: mae disgybl sy&apos;n gadael y bwlch allan yn cael y gair yn anghywir.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Mae ffeiliau yn y ffolder yn barod na wnaeth y rhestr hon mohonyn nhw: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Rhoi&apos;r seiniau newydd yn eu lle, neu roi enwau eraill i&apos;r seiniau newydd?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Doedd dim modd cadw&apos;r rhestr.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Cadw&apos;r rhestr newydd?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Cadw&apos;r newidiadau i %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Bydd y newidiadau&apos;n cael eu colli os nad wyt ti&apos;n eu cadw.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Mae angen llyfrgell sain SDL i recordio, ond dydy hi ddim wedi&apos;i gosod (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Doedd dim modd cychwyn y system sain (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Chafwyd hyd i ddim meicroffon.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Mae recordiad ar y gweill yn barod.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Doedd dim modd agor y meicroffon (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Cafodd y meicroffon ei ddatgysylltu.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Stopiodd y meicroffon anfon sain.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Newidiadau heb eu cadw</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Wedi cadw %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>Mae %1 wedi newid ers i&apos;r golygydd ei hagor.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Mae ffenestr neu raglen arall wedi cadw&apos;r rhestr neu newid ei seiniau. Cadw&apos;r ddwy drwy gadw dy un di fel copi, rho dy un di yn ei lle, neu dos yn ôl i&apos;r golygydd.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Cadw canlyniadau&apos;r disgyblion &amp;yn:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Cadw canlyniadau&apos;r disgyblion yn</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>D&amp;ewis Ffolder...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Di&amp;m</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Peidio â chadw canlyniadau&apos;r rhestr hon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Dim</translation>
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
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>ddim eto</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Disgybl</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Cynigion</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Cynnig cyntaf</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Gorau</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Pob un yn gywir yn y cynnig</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Yn dal yn anghywir</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Gair</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Cywir y tro cyntaf</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Camsillafiadau mwyaf cyffredin</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Llithriad mwyaf cyffredin</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Disgyblion sy&apos;n ei wneud</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Dilyniannau llythrennau cywir</translation>
    </message>
</context>
</TS>
