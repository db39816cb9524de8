<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Knihovna tiskové služby (libcups) není nainstalovaná.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Není nastavená výchozí tiskárna.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Tisková služba není dostupná.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Tisková služba neodpověděla.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Stránku se nepodařilo připravit.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>důvod neuveden</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Tisková služba odpověděla: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>špatně</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>bez odpovědi</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>správný pravopis %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>nic</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>mezera</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>písmeno %1 špatně</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>písmeno %1 navíc</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>písmena %1 a %2 prohozená</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>chybí jedno písmeno</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>chybí %n písmeno</numerusform>
            <numerusform>chybí %n písmena</numerusform>
            <numerusform>chybí %n písmen</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>chybí jedno písmeno před písmenem %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>chybí %n písmeno před písmenem %1</numerusform>
            <numerusform>chybí %n písmena před písmenem %1</numerusform>
            <numerusform>chybí %n písmen před písmenem %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>chybí jedno písmeno za písmenem %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>chybí %n písmeno za písmenem %1</numerusform>
            <numerusform>chybí %n písmena za písmenem %1</numerusform>
            <numerusform>chybí %n písmen za písmenem %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 není složka.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 je složka.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Nemáš právo měnit soubor %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Nemáš právo vytvářet soubory ve složce %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Podařilo se zapsat jen část stránky: disk je možná plný.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
        <translation>
            <numerusform>První pokus: %n z %1 napsáno jako v seznamu.</numerusform>
            <numerusform>První pokus: %n z %1 napsáno jako v seznamu.</numerusform>
            <numerusform>První pokus: %n z %1 napsáno jako v seznamu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Druhý pokus: %n z %1.</numerusform>
            <numerusform>Druhý pokus: %n z %1.</numerusform>
            <numerusform>Druhý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Třetí pokus: %n z %1.</numerusform>
            <numerusform>Třetí pokus: %n z %1.</numerusform>
            <numerusform>Třetí pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Čtvrtý pokus: %n z %1.</numerusform>
            <numerusform>Čtvrtý pokus: %n z %1.</numerusform>
            <numerusform>Čtvrtý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Pátý pokus: %n z %1.</numerusform>
            <numerusform>Pátý pokus: %n z %1.</numerusform>
            <numerusform>Pátý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Šestý pokus: %n z %1.</numerusform>
            <numerusform>Šestý pokus: %n z %1.</numerusform>
            <numerusform>Šestý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Sedmý pokus: %n z %1.</numerusform>
            <numerusform>Sedmý pokus: %n z %1.</numerusform>
            <numerusform>Sedmý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Osmý pokus: %n z %1.</numerusform>
            <numerusform>Osmý pokus: %n z %1.</numerusform>
            <numerusform>Osmý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Devátý pokus: %n z %1.</numerusform>
            <numerusform>Devátý pokus: %n z %1.</numerusform>
            <numerusform>Devátý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Desátý pokus: %n z %1.</numerusform>
            <numerusform>Desátý pokus: %n z %1.</numerusform>
            <numerusform>Desátý pokus: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Pokus %1: %n z %2.</numerusform>
            <numerusform>Pokus %1: %n z %2.</numerusform>
            <numerusform>Pokus %1: %n z %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <translation>
            <numerusform>Ještě nedokončeno: zatím %n z %1 napsáno jako v seznamu.</numerusform>
            <numerusform>Ještě nedokončeno: zatím %n z %1 napsáno jako v seznamu.</numerusform>
            <numerusform>Ještě nedokončeno: zatím %n z %1 napsáno jako v seznamu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n pokus vynechán.</numerusform>
            <numerusform>%n pokusy vynechány.</numerusform>
            <numerusform>%n pokusů vynecháno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Otevřít soubor</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Tvoje jméno</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Tvoje jméno na vytištěnou stránku:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tvoje jméno</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
        <translation>Zvuk%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Tvůj výsledek:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 nejde otevřít: takový soubor neexistuje.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 nejde otevřít: je to složka, ne soubor.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 nejde otevřít: není to obyčejný soubor.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 nejde otevřít: nemáš právo ho číst.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 nejde otevřít.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Seznam slov „%1“</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 se nepodařilo přečíst.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 končí příliš brzy: obsahuje jen %n z 10 slov a zvuků.</numerusform>
            <numerusform>%1 končí příliš brzy: obsahuje jen %n z 10 slov a zvuků.</numerusform>
            <numerusform>%1 končí příliš brzy: obsahuje jen %n z 10 slov a zvuků.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 obsahuje slovo nebo název zvuku delší než %2 bajtů.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 nejde načíst.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Diktát</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Poslechnout slovo %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpověď %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Hodnocení %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Správný pravopis %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Hotovo!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n procento</numerusform>
            <numerusform>%n procenta</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>špatně</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Uložit jako &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Diktát</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Zkusit znovu špatná slova</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>Začít z&amp;novu</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Začít znovu v jiném &amp;pořadí</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Tvoje &amp;jméno...</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>špatně</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, vytvořili vývojáři Orthavelu</translation>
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
        <translation>Diktát se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Stránku se nepodařilo připravit.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Stránku se nepodařilo uložit.</translation>
    </message>
</context>
</TS>
