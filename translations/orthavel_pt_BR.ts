<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, tentativa %2, %3: %4</translation>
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
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>letra %1: %2 em vez de %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>letra %1: %2 a mais</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>letra %1: %2 em vez de %3, trocadas</translation>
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
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Tentativa</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Começou com</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Palavras certas</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Pontuação %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Palavras erradas</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>ID do resultado</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Sequências de letras corretas</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Sequências de letras</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Proporção de sequências</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>a lista inteira</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>as palavras erradas</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Escolher uma pasta de resultados</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Pasta de trabalho de planilha (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Exportar os resultados da turma</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Salvar a folha da turma como PDF</translation>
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
        <translation>A biblioteca do serviço de impressão (libcups) não está instalada.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Nenhuma impressora padrão foi configurada.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Não foi possível contatar o serviço de impressão.</translation>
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
        <translation>nenhum motivo informado</translation>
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
        <translation>Você não tem permissão para alterar o arquivo %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Você não tem permissão para criar arquivos na pasta %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Só foi possível salvar uma parte da página: talvez o disco esteja cheio.</translation>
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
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
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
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
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salvar a lista</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Listas de palavras (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Escolher um som</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Sons (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Guardar os resultados dos alunos em</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Usar outros nomes</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Tirar os espaços</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Deixar os espaços</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Salvar uma &amp;cópia...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Fazer o ditado</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Agora não</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Seu nome, para a página impressa:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Seu professor guarda os resultados desta lista.
Seu nome, para o seu professor:</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>As palavras pelo acerto na primeira tentativa</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>A primeira tentativa de cada aluno, lista a lista</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Certo na primeira tentativa, a lista mais recente</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Primeira tentativa, lista a lista</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Ainda não há resultados.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Certo na primeira tentativa</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% dos alunos</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1: a mais difícil %2 (%3 certas na primeira tentativa), a mais fácil %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Mediana da turma</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>A mediana da turma na primeira tentativa passou de %1 em %2 para %3 em %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Só uma lista: abra uma pasta com várias listas para ver as semanas lado a lado.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>você não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não foi possível lê-lo</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>é maior do que um resultado pode ser</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>foi escrito por um Orthavel mais recente</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>não é um resultado, ou está danificado</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Arquivos que não puderam ser lidos: %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Resultados da turma</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Escolher pasta...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Lendo os resultados</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>As respostas do aluno, tentativa a tentativa</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Alunos</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>Pa&amp;lavras</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>E&amp;xportar para uma planilha...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Lendo os resultados...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Não foi possível ler a pasta: %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Resultados: %1. Alunos: %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Resultados da turma</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>falta a biblioteca de planilhas (libxlsxwriter)</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Não foi possível exportar os resultados da turma para %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>&amp;Pasta de resultados:</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Quais arquivos?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Remover os resultados de um aluno...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Excluir todos os resultados de %1 da pasta de resultados?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Arquivos a excluir: %1. Não será possível recuperá-los.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Arquivos excluídos: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Arquivos excluídos: %1. Arquivos que não puderam ser excluídos: %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nova lista com as palavras mais difíceis...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salvar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Impresso em: %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>Não foi possível imprimir a folha da turma.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>Não foi possível preparar a página.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>Não foi possível salvar a folha da turma.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Ouvir%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Sua pontuação:%1%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 não pode ser aberta: esse arquivo não existe.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 não pode ser aberta: é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 não pode ser aberta: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 não pode ser aberta: você não tem permissão para lê-la.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 não pode ser aberta.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>A lista de palavras “%1”</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 não pôde ser lida.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 acaba antes da hora: tem só %n das suas 10 palavras e sons.</numerusform>
            <numerusform>%1 acaba antes da hora: tem só %n das suas 10 palavras e sons.</numerusform>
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
        <translation>&amp;Arquivo</translation>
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
        <translation>&amp;Sobre</translation>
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
        <translation>Salvar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Ditado</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>&amp;Tentar de novo as palavras erradas</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Começar de novo</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Começar de novo em outra &amp;ordem</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Seu &amp;nome...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nova lista...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Editar a lista...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 palavra para tentar de novo</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n palavra para tentar de novo</numerusform>
            <numerusform>%n palavras para tentar de novo</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Começou de novo</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Começou de novo em outra ordem</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Resultado %1, certo</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Resultado %1, errado</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Fazer o ditado com %1 agora?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>A janela do ditado ainda tem a lista de antes.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Resultados da turma...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>seu resultado está salvo neste computador e vai para o seu professor mais tarde</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>seu professor guarda seus resultados</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>não foi possível salvar seu resultado: avise o seu professor</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>falada pela voz sintética</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>gravada, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>falada pela voz sintética: %1 não foi encontrado</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>falada pela voz sintética: %1 não pode ser tocado</translation>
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
        <translation>Uma palavra de uma lista não pode ter aspas duplas (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Uma palavra de uma lista não pode ter uma quebra de linha.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Uma palavra de uma lista não pode ter mais de 4096 bytes.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>você não tem permissão para salvar nessa pasta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>o disco só pode ser lido</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>esse nome de arquivo não é permitido ali</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>falta a biblioteca de som (libsndfile)</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível salvar o arquivo</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>O arquivo de som da palavra %1 não está mais lá.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Não foi possível salvar o som da palavra %1: %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>A palavra %1 não pode ser gravada numa lista.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>O nome do som da palavra %1 não pode ser gravado numa lista.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>O idioma das palavras não pode ser gravado numa lista.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Algo que não é um arquivo de lista já tem esse nome.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>Não foi possível salvar a lista: %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 A lista e os seus sons continuam como estavam.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Esta cópia do Orthavel não pode gravar som.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Palavra %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Nível de gravação da palavra %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Ouvir a palavra %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Escolher arquivo...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Escolher um arquivo de som para a palavra %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Tirar o som</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Tirar o som da palavra %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>Não é possível gravar. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Idioma das palavras:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Idioma das palavras</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, sem voz instalada</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma do computador</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Som da palavra %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Parar de gravar a palavra %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Gravar a palavra %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nova lista</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Palavra %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Não foi possível gravar a palavra %1.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>A conexão com o microfone caiu enquanto a palavra %1 era gravada.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>A gravação da palavra %1 falhou.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Não se ouviu nada enquanto a palavra %1 era gravada.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>A palavra fica com o som que tinha. O microfone está ligado?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>Não foi possível tocar a gravação da palavra %1.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 não pode ser usado como som.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Um som tem que ser um arquivo de no máximo %1 MB.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>nova lista</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>A palavra %1 está vazia.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Uma lista tem dez palavras: digite uma em cada linha.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>A palavra %1 começa ou termina com um espaço.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>As palavras %1 começam ou terminam com um espaço.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>A correção é exata: quem deixar o espaço de fora erra a palavra.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>A pasta já tem arquivos que esta lista não criou: %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Substituí-los pelos sons novos, ou dar outros nomes aos sons novos?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Não foi possível salvar a lista.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Salvar a lista nova?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>As alterações se perdem se você não as salvar.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>Para gravar é preciso a biblioteca de som SDL, que não está instalada (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Não foi possível iniciar o sistema de som (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nenhum microfone foi encontrado.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Já há uma gravação em andamento.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Não foi possível abrir o microfone (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>O microfone foi desconectado.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>O microfone parou de enviar som.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 mudou desde que o editor a abriu.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Outra janela ou programa salvou a lista ou mudou os sons dela. Mantenha as duas salvando a sua como cópia, substitua-a pela sua ou volte ao editor.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Guardar os resultados dos alunos &amp;em:</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Guardar os resultados dos alunos em</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>Escolher pas&amp;ta...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Não guardar resultados desta lista</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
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
        <translation>Orthavel %1, feito pelos desenvolvedores do Orthavel</translation>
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
        <translation>Não foi possível salvar a página.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primeira tentativa</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Tudo certo na tentativa</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Ainda erradas</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Certo na primeira tentativa</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Erros ortográficos mais frequentes</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Erro mais frequente</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Alunos que o cometem</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Sequências de letras corretas</translation>
    </message>
</context>
</TS>
