<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>A biblioteca do serviço de impressão (libcups) não está instalada.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Não está configurada nenhuma impressora predefinida.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Não é possível contactar o serviço de impressão.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>O serviço de impressão não respondeu.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Não foi possível preparar a página.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo indicado</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>O serviço de impressão respondeu: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>errado</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>escrita correta %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>espaço</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>letra %1 errada</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>letra %1 a mais</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>letras %1 e %2 trocadas</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>falta uma letra</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>falta %n letra</numerusform>
            <numerusform>faltam %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>falta uma letra antes da letra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>falta %n letra antes da letra %1</numerusform>
            <numerusform>faltam %n letras antes da letra %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>falta uma letra depois da letra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>falta %n letra depois da letra %1</numerusform>
            <numerusform>faltam %n letras depois da letra %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Não tens permissão para alterar o ficheiro %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Não tens permissão para criar ficheiros na pasta %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Só foi possível escrever uma parte da página: talvez o disco esteja cheio.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
        <translation>
            <numerusform>Primeira tentativa: %n de %1 escrita como na lista.</numerusform>
            <numerusform>Primeira tentativa: %n de %1 escritas como na lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Segunda tentativa: %n de %1.</numerusform>
            <numerusform>Segunda tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Terceira tentativa: %n de %1.</numerusform>
            <numerusform>Terceira tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Quarta tentativa: %n de %1.</numerusform>
            <numerusform>Quarta tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Quinta tentativa: %n de %1.</numerusform>
            <numerusform>Quinta tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sexta tentativa: %n de %1.</numerusform>
            <numerusform>Sexta tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Sétima tentativa: %n de %1.</numerusform>
            <numerusform>Sétima tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Oitava tentativa: %n de %1.</numerusform>
            <numerusform>Oitava tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Nona tentativa: %n de %1.</numerusform>
            <numerusform>Nona tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Décima tentativa: %n de %1.</numerusform>
            <numerusform>Décima tentativa: %n de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Tentativa %1: %n de %2.</numerusform>
            <numerusform>Tentativa %1: %n de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <translation>
            <numerusform>Ainda não terminou: até agora, %n de %1 escrita como na lista.</numerusform>
            <numerusform>Ainda não terminou: até agora, %n de %1 escritas como na lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n tentativa não mostrada.</numerusform>
            <numerusform>%n tentativas não mostradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Abrir ficheiro</translation>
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
        <translation>O teu nome</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>O teu nome, para a página impressa:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O teu nome</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
        <translation>Ouvir%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>A tua pontuação:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 não pode ser aberta: esse ficheiro não existe.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 não pode ser aberta: é uma pasta, não um ficheiro.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 não pode ser aberta: não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 não pode ser aberta: não tens permissão para a ler.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 não pode ser aberta.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>A lista de palavras «%1»</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 não pôde ser lida.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 acaba antes do tempo: só tem %n das suas 10 palavras e sons.</numerusform>
            <numerusform>%1 acaba antes do tempo: só tem %n das suas 10 palavras e sons.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 tem uma palavra ou um nome de som com mais de %2 bytes.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 não pode ser carregada.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Ouvir a palavra %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Resposta %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Escrita correta %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Terminei!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n por cento</numerusform>
            <numerusform>%n por cento</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Ditado</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Tentar outra vez as palavras erradas</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Começar de novo</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Começar de novo noutra &amp;ordem</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>O teu &amp;nome...</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, feito pelos programadores do Orthavel</translation>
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
        <translation>Não foi possível imprimir o ditado.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Não foi possível preparar a página.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>Não foi possível guardar a página.</translation>
    </message>
</context>
</TS>
