<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, intento %2, %3: %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>letra %1: %2 por %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>letra %1: %2 de más</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>letra %1: %2 por %3, intercambiadas</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>letra %1: falta %3</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Empezó con</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Palabras bien</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Puntuación %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Palabras mal</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Id. del resultado</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Secuencias de letras correctas</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Secuencias de letras</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Proporción de secuencias</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>la lista entera</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>las palabras mal escritas</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Elegir una carpeta de resultados</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Libro de hoja de cálculo (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Exportar los resultados de la clase</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Guardar la hoja de la clase como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>La biblioteca del servicio de impresión (libcups) no está instalada.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>No hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>No se puede contactar con el servicio de impresión.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>El servicio de impresión no ha respondido.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>No se ha podido preparar la página.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>El servicio de impresión ha respondido: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>ortografía correcta %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>espacio</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>letra %1 mal</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>letra %1 sobra</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>letras %1 y %2 cambiadas de sitio</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>falta una letra</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>falta %n letra</numerusform>
            <numerusform>faltan %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>falta una letra antes de la letra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>falta %n letra antes de la letra %1</numerusform>
            <numerusform>faltan %n letras antes de la letra %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>falta una letra después de la letra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>falta %n letra después de la letra %1</numerusform>
            <numerusform>faltan %n letras después de la letra %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>No tienes permiso para cambiar el archivo %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>No tienes permiso para crear archivos en la carpeta %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Solo se ha podido escribir una parte de la página: puede que el disco esté lleno.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Primer intento: %n de %1 escrita como en la lista.</numerusform>
            <numerusform>Primer intento: %n de %1 escritas como en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Segundo intento: %n de %1.</numerusform>
            <numerusform>Segundo intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Tercer intento: %n de %1.</numerusform>
            <numerusform>Tercer intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Cuarto intento: %n de %1.</numerusform>
            <numerusform>Cuarto intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Quinto intento: %n de %1.</numerusform>
            <numerusform>Quinto intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sexto intento: %n de %1.</numerusform>
            <numerusform>Sexto intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Séptimo intento: %n de %1.</numerusform>
            <numerusform>Séptimo intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Octavo intento: %n de %1.</numerusform>
            <numerusform>Octavo intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Noveno intento: %n de %1.</numerusform>
            <numerusform>Noveno intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Décimo intento: %n de %1.</numerusform>
            <numerusform>Décimo intento: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Intento %1: %n de %2.</numerusform>
            <numerusform>Intento %1: %n de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Aún sin terminar: por ahora, %n de %1 escrita como en la lista.</numerusform>
            <numerusform>Aún sin terminar: por ahora, %n de %1 escritas como en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n intento sin mostrar.</numerusform>
            <numerusform>%n intentos sin mostrar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Guardar la lista</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Listas de palabras (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Elegir un sonido</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Sonidos (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Guardar los resultados de los alumnos en</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Usar otros nombres</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Quitar los espacios</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Dejar los espacios</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Guardar una &amp;copia...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Hacer el dictado</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ahora no</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Tu nombre, para la página impresa:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Tu profesor guarda los resultados de esta lista.
Tu nombre, para tu profesor:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Las palabras según el acierto al primer intento</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>El primer intento de cada alumno, lista a lista</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Bien al primer intento, la última lista</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Primer intento, lista a lista</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Todavía no hay resultados.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Bien al primer intento</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% de los alumnos</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: la más difícil %2 (%3 bien al primer intento), la más fácil %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Mediana de la clase</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>La mediana de la clase en el primer intento pasó de %1 en %2 a %3 en %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Una sola lista: abre una carpeta con varias listas para ver las semanas una junto a otra.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>no tienes permiso para leerlo</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>es más grande de lo que puede ser un resultado</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>lo escribió un Orthavel más reciente</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>no es un resultado, o está dañado</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Archivos que no se pudieron leer: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Elegir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Leyendo los resultados</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Las respuestas del alumno, intento a intento</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Alumnos</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Palabras</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>E&amp;xportar a una hoja de cálculo...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Leyendo los resultados...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>No se pudo leer la carpeta: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Resultados: %1. Alumnos: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>falta la biblioteca de hojas de cálculo (libxlsxwriter)</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>No se pudieron exportar los resultados de la clase a %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>&amp;Carpeta de resultados:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>¿&amp;Qué archivos?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Borrar los resultados de un alumno...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>¿Borrar todos los resultados de %1 de la carpeta de resultados?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Archivos que se borrarán: %1. No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Archivos borrados: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Archivos borrados: %1. Archivos que no se pudieron borrar: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nueva lista con las palabras más difíciles...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>No se ha podido imprimir la hoja de la clase.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>No se ha podido preparar la página.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>No se ha podido guardar la hoja de la clase.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Oír%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Tu puntuación:%1 %</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 no se puede abrir: ese archivo no existe.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 no se puede abrir: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 no se puede abrir: no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 no se puede abrir: no tienes permiso para leerla.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 no se puede abrir.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>La lista de palabras «%1»</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 no se ha podido leer.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 se acaba antes de tiempo: solo tiene %n de sus 10 palabras y sonidos.</numerusform>
            <numerusform>%1 se acaba antes de tiempo: solo tiene %n de sus 10 palabras y sonidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 tiene una palabra o un nombre de sonido de más de %2 bytes.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 no se puede cargar.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Oír la palabra %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Ortografía correcta %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>¡He terminado!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n por ciento</numerusform>
            <numerusform>%n por ciento</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Dictado</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Repetir las palabras mal escritas</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Empezar de nuevo</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Empezar de nuevo en otro &amp;orden</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Tu &amp;nombre...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nueva lista...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Editar la lista...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 palabra para repetir</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n palabra para repetir</numerusform>
            <numerusform>%n palabras para repetir</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Empezado de nuevo</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Empezado de nuevo en otro orden</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Resultado %1, bien</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Resultado %1, mal</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>¿Hacer ahora el dictado con %1?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>La ventana del dictado sigue teniendo la lista de antes.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Resultados de la clase...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>tu resultado está guardado en este ordenador y llegará a tu profesor más tarde</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>tu profesor guarda tus resultados</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>no se ha podido guardar tu resultado: díselo a tu profesor</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>con voz sintética</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>grabado, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>con voz sintética: falta %1</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>con voz sintética: %1 no se puede reproducir</translation>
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
        <translation>Una palabra de una lista no puede tener comillas dobles (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Una palabra de una lista no puede tener un salto de línea.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Una palabra de una lista no puede tener más de 4096 bytes.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>no tienes permiso para escribir en esa carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>el disco solo se puede leer</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>ese nombre de archivo no está permitido ahí</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>falta la biblioteca de sonido (libsndfile)</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>El archivo de sonido de la palabra %1 ya no está.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>No se ha podido escribir el sonido de la palabra %1: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>La palabra %1 no se puede escribir en una lista.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>El nombre del sonido de la palabra %1 no se puede escribir en una lista.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>El idioma de las palabras no se puede escribir en una lista.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Ya hay algo con ese nombre que no es un archivo de lista.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>No se ha podido escribir la lista: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 La lista y sus sonidos están como estaban.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Esta copia de Orthavel no puede grabar.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Palabra %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Nivel de grabación de la palabra %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oír</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Oír la palabra %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Elegir archivo...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Elegir un archivo de sonido para la palabra %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Quitar sonido</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Quitar el sonido de la palabra %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>No se puede grabar. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Idioma de las palabras:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Idioma de las palabras</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, sin voz instalada</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Sonido de la palabra %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Dejar de grabar la palabra %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Grabar la palabra %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Oír</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Palabra %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>No se ha podido grabar la palabra %1.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>Se ha perdido la conexión con el micrófono mientras se grababa la palabra %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>Ha fallado la grabación de la palabra %1.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>No se ha oído nada mientras se grababa la palabra %1.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>La palabra se queda con el sonido que tenía. ¿Está encendido el micrófono?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>No se ha podido reproducir la grabación de la palabra %1.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 no se puede usar como sonido.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Un sonido tiene que ser un archivo de %1 MB como mucho.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>lista nueva</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>La palabra %1 está vacía.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Una lista tiene diez palabras: escribe una en cada fila.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>La palabra %1 empieza o acaba con un espacio.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Las palabras %1 empiezan o acaban con un espacio.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>La corrección es exacta: si un alumno no pone el espacio, la palabra está mal.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>La carpeta ya tiene archivos que no ha creado esta lista: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>¿Reemplazarlos con los sonidos nuevos, o dar otros nombres a los sonidos nuevos?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>No se ha podido guardar la lista.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>¿Guardar la lista nueva?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Los cambios se pierden si no los guardas.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Para grabar hace falta la biblioteca de sonido SDL, que no está instalada (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>No se ha podido iniciar el sistema de sonido (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No se ha encontrado ningún micrófono.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Ya hay una grabación en curso.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>No se ha podido abrir el micrófono (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>El micrófono se ha desconectado.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>El micrófono ha dejado de enviar sonido.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 ha cambiado desde que el editor la abrió.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Otra ventana u otro programa ha guardado la lista o ha cambiado sus sonidos. Conserva las dos guardando la tuya como copia, reemplázala por la tuya o vuelve al editor.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Guardar los resultados de los alu&amp;mnos en:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Guardar los resultados de los alumnos en</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>Elegir car&amp;peta...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>No guardar ningún resultado de esta lista</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, hecho por los desarrolladores de Orthavel</translation>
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
        <translation>No se ha podido imprimir el dictado.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>No se ha podido preparar la página.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>No se ha podido guardar la página.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primer intento</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Todo bien en el intento</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Todavía mal</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Bien al primer intento</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Errores ortográficos más frecuentes</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Error más frecuente</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Alumnos que lo cometen</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Secuencias de letras correctas</translation>
    </message>
</context>
</TS>
