<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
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
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
        <translation>Oír%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Tu puntuación:%1%</translation>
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
</TS>
