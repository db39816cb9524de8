<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>Biblioteka usługi drukowania (libcups) nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Nie ustawiono drukarki domyślnej.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Nie można połączyć się z usługą drukowania.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Usługa drukowania nie odpowiedziała.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Nie udało się przygotować strony.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nie podano powodu</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Usługa drukowania odpowiedziała: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>źle</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>poprawna pisownia %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>nic</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>spacja</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>litera %1 błędna</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>litera %1 niepotrzebna</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>litery %1 i %2 zamienione</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>brakuje litery</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>brakuje %n litery</numerusform>
            <numerusform>brakuje %n liter</numerusform>
            <numerusform>brakuje %n liter</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>brakuje litery przed literą %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>brakuje %n litery przed literą %1</numerusform>
            <numerusform>brakuje %n liter przed literą %1</numerusform>
            <numerusform>brakuje %n liter przed literą %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>brakuje litery po literze %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>brakuje %n litery po literze %1</numerusform>
            <numerusform>brakuje %n liter po literze %1</numerusform>
            <numerusform>brakuje %n liter po literze %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Nie ma folderu %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Nie masz prawa zmieniać pliku %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Nie masz prawa tworzyć plików w folderze %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Udało się zapisać tylko część strony: może dysk jest pełny.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
        <translation>
            <numerusform>Pierwsza próba: %n z %1 napisane jak na liście.</numerusform>
            <numerusform>Pierwsza próba: %n z %1 napisane jak na liście.</numerusform>
            <numerusform>Pierwsza próba: %n z %1 napisane jak na liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Druga próba: %n z %1.</numerusform>
            <numerusform>Druga próba: %n z %1.</numerusform>
            <numerusform>Druga próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Trzecia próba: %n z %1.</numerusform>
            <numerusform>Trzecia próba: %n z %1.</numerusform>
            <numerusform>Trzecia próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Czwarta próba: %n z %1.</numerusform>
            <numerusform>Czwarta próba: %n z %1.</numerusform>
            <numerusform>Czwarta próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Piąta próba: %n z %1.</numerusform>
            <numerusform>Piąta próba: %n z %1.</numerusform>
            <numerusform>Piąta próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Szósta próba: %n z %1.</numerusform>
            <numerusform>Szósta próba: %n z %1.</numerusform>
            <numerusform>Szósta próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Siódma próba: %n z %1.</numerusform>
            <numerusform>Siódma próba: %n z %1.</numerusform>
            <numerusform>Siódma próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Ósma próba: %n z %1.</numerusform>
            <numerusform>Ósma próba: %n z %1.</numerusform>
            <numerusform>Ósma próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Dziewiąta próba: %n z %1.</numerusform>
            <numerusform>Dziewiąta próba: %n z %1.</numerusform>
            <numerusform>Dziewiąta próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Dziesiąta próba: %n z %1.</numerusform>
            <numerusform>Dziesiąta próba: %n z %1.</numerusform>
            <numerusform>Dziesiąta próba: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Próba %1: %n z %2.</numerusform>
            <numerusform>Próba %1: %n z %2.</numerusform>
            <numerusform>Próba %1: %n z %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <translation>
            <numerusform>Jeszcze nie skończone: na razie %n z %1 napisane jak na liście.</numerusform>
            <numerusform>Jeszcze nie skończone: na razie %n z %1 napisane jak na liście.</numerusform>
            <numerusform>Jeszcze nie skończone: na razie %n z %1 napisane jak na liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>Pominięto %n próbę.</numerusform>
            <numerusform>Pominięto %n próby.</numerusform>
            <numerusform>Pominięto %n prób.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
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
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Twoje imię na wydrukowanej stronie:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
        <translation>Dźwięk%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Twój wynik:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 nie daje się otworzyć: nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 nie daje się otworzyć: to folder, a nie plik.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 nie daje się otworzyć: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 nie daje się otworzyć: nie masz prawa jej czytać.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 nie daje się otworzyć.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>Lista słów „%1”</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 nie dała się odczytać.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 kończy się za wcześnie: ma tylko %n z 10 słów i dźwięków.</numerusform>
            <numerusform>%1 kończy się za wcześnie: ma tylko %n z 10 słów i dźwięków.</numerusform>
            <numerusform>%1 kończy się za wcześnie: ma tylko %n z 10 słów i dźwięków.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 ma słowo lub nazwę dźwięku dłuższą niż %2 bajtów.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 nie daje się wczytać.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Dyktando</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Posłuchaj słowa %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Ocena %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Poprawna pisownia %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Dyktando</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Powtórz źle napisane słowa</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Zacznij od nowa</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Zacznij od nowa w innej &amp;kolejności</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Twoje &amp;imię...</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, stworzony przez twórców Orthavela</translation>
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
        <translation>Nie udało się wydrukować dyktanda.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Nie udało się przygotować strony.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Nie udało się zapisać strony.</translation>
    </message>
</context>
</TS>
