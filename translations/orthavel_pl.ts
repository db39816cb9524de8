<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, próba %2, %3: %4</translation>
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
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>litera %1: %2 zamiast %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>litera %1: zbędne %2</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>litera %1: %2 zamiast %3, przestawione</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>litera %1: brak %3</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęto</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Zaczęto od</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Dobre słowa</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Wynik %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Złe słowa</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Identyfikator wyniku</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Poprawne sekwencje liter</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Sekwencje liter</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Udział sekwencji</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>cała lista</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>złe słowa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Wybierz folder wyników</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Skoroszyt arkusza kalkulacyjnego (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Wartości rozdzielone przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Eksportuj wyniki klasy</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Zapisz zestawienie klasy jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Pierwsza próba: jak na liście napisano %n z %1.</numerusform>
            <numerusform>Pierwsza próba: jak na liście napisano %n z %1.</numerusform>
            <numerusform>Pierwsza próba: jak na liście napisano %n z %1.</numerusform>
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
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Jeszcze nie skończone: jak na liście napisano na razie %n z %1.</numerusform>
            <numerusform>Jeszcze nie skończone: jak na liście napisano na razie %n z %1.</numerusform>
            <numerusform>Jeszcze nie skończone: jak na liście napisano na razie %n z %1.</numerusform>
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
    <message>
        <source>Save List</source>
        <translation>Zapisz listę</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Listy słów (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Wybierz dźwięk</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Dźwięki (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Wyniki uczniów zapisuj w</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Użyj innych nazw</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Usuń spacje</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Zostaw spacje</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Zapisz jako &amp;kopię...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Pisz dyktando</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nie teraz</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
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
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Twój nauczyciel przechowuje wyniki tej listy.
Twoje imię dla nauczyciela:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Słowa według powodzenia za pierwszym razem</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Pierwsza próba każdego ucznia, lista po liście</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Dobrze za pierwszym razem, ostatnia lista</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Pierwsza próba, lista po liście</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Na razie brak wyników.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% uczniów</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: najtrudniejsze %2 (%3 dobrze za pierwszym razem), najłatwiejsze %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Mediana klasy</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>Mediana klasy za pierwszym razem zmieniła się z %1 w %2 na %3 w %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Tylko jedna lista: otwórz folder z kilkoma listami, aby zobaczyć tygodnie obok siebie.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>nie masz prawa go odczytać</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nie udało się go odczytać</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>jest większy, niż może być wynik</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>zapisał go nowszy Orthavel</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>to nie jest wynik albo jest uszkodzony</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Pliki, których nie udało się odczytać: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Wyniki klasy</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Wybierz folder...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Odczytywanie wyników</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Odpowiedzi ucznia, próba po próbie</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Uczniowie</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Słowa</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>&amp;Eksportuj do arkusza...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Odczytywanie wyników...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Nie udało się odczytać folderu: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Wyniki: %1. Uczniowie: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Wyniki klasy</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>brak biblioteki arkuszy (libxlsxwriter)</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Nie udało się wyeksportować wyników klasy do %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>&amp;Folder wyników:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Które pliki?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>Usuń wyniki u&amp;cznia...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Usunąć wszystkie wyniki ucznia %1 z folderu wyników?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Pliki do usunięcia: %1. Nie będzie można ich odzyskać.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Usunięte pliki: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Usunięte pliki: %1. Pliki, których nie udało się usunąć: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagramy</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nowa lista z najtrudniejszych słów...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>D&amp;rukuj...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Wydrukowano: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Nie udało się wydrukować zestawienia klasy.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Nie udało się przygotować strony.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Nie udało się zapisać zestawienia klasy.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Usłysz%1</translation>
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
        <translation>Usłysz słowo %1</translation>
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
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nowa lista...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Edytuj listę...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 słowo do powtórzenia</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n słowo do powtórzenia</numerusform>
            <numerusform>%n słowa do powtórzenia</numerusform>
            <numerusform>%n słów do powtórzenia</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Zaczęto od nowa</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Zaczęto od nowa w innej kolejności</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Ocena %1, dobrze</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Ocena %1, źle</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Pisać teraz dyktando z listy %1?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>Okno dyktanda ma wciąż poprzednią listę.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Wyniki klasy...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>twój wynik jest zapisany na tym komputerze i trafi do nauczyciela później</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>twój nauczyciel przechowuje twoje wyniki</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>nie udało się zapisać twojego wyniku: powiedz o tym nauczycielowi</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>czyta syntezator mowy</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>nagrane, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>czyta syntezator mowy: brak pliku %1</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>czyta syntezator mowy: nie da się odtworzyć %1</translation>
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
        <translation>Słowo na liście nie może zawierać cudzysłowu (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Słowo na liście nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Słowo na liście nie może mieć więcej niż 4096 bajtów.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>nie ma tego folderu</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>nie masz prawa zapisywać w tym folderze</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>z dysku można tylko czytać</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>taka nazwa pliku nie jest tam dozwolona</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>brak biblioteki dźwięku (libsndfile)</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Pliku dźwięku słowa %1 już nie ma.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Nie udało się zapisać dźwięku słowa %1: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Słowa %1 nie da się zapisać na liście.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Nazwy dźwięku słowa %1 nie da się zapisać na liście.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>Języka słów nie da się zapisać na liście.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Tę nazwę ma już coś, co nie jest plikiem listy.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Nie udało się zapisać listy: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 Lista i jej dźwięki są takie jak przedtem.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Ta kopia Orthavela nie może nagrywać.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Słowo %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Poziom nagrania słowa %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Posłuchaj słowa %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Wybierz plik dźwięku dla słowa %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Usuń dźwięk</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Usuń dźwięk słowa %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Nagrywanie nie jest możliwe. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Język słów:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Język słów</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, brak zainstalowanego głosu</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Dźwięk słowa %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Zatrzymaj nagrywanie słowa %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Nagraj słowo %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nowa lista</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Słowo %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Nie udało się nagrać słowa %1.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Mikrofon przestał działać podczas nagrywania słowa %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Nagrywanie słowa %1 się nie udało.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Podczas nagrywania słowa %1 nic nie było słychać.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Słowo ma nadal swój dawny dźwięk. Czy mikrofon jest włączony?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Nie udało się odtworzyć nagrania słowa %1.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 nie może być dźwiękiem.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Dźwięk musi być plikiem o rozmiarze najwyżej %1 MB.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>nowa lista</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Słowo %1 jest puste.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Lista ma dziesięć słów: wpisz po jednym w każdym wierszu.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Słowo %1 zaczyna się albo kończy spacją.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Słowa %1 zaczynają się albo kończą spacją.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>Sprawdzanie jest dokładne: kto nie wpisze spacji, ma słowo źle.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>W folderze są już pliki, których ta lista nie utworzyła: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Zastąpić je nowymi dźwiękami czy dać nowym dźwiękom inne nazwy?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Nie udało się zapisać listy.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Zapisać nową listę?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Zmiany przepadną, jeśli ich nie zapiszesz.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Do nagrywania potrzebna jest biblioteka dźwięku SDL, która nie jest zainstalowana (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Nie udało się uruchomić systemu dźwięku (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nie znaleziono mikrofonu.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Nagrywanie już trwa.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Nie udało się otworzyć mikrofonu (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Mikrofon został odłączony.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Mikrofon przestał przesyłać dźwięk.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>Plik %1 zmienił się od chwili otwarcia w edytorze.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Inne okno lub program zapisał listę albo zmienił jej dźwięki. Zachowaj obie, zapisując swoją jako kopię, zastąp ją swoją albo wróć do edytora.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>&amp;Wyniki uczniów zapisuj w:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Wyniki uczniów zapisuj w</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>Wybierz &amp;folder...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Brak</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Nie zapisuj wyników tej listy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>jeszcze nie</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Pierwsza próba</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Wszystko dobrze w próbie</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Nadal źle</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Najczęstsze błędne zapisy</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Najczęstszy błąd</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Uczniów z tym błędem</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Poprawne sekwencje liter</translation>
    </message>
</context>
</TS>
