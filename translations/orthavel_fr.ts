<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ClassResults</name>
    <message>
        <source>%1, try %2, %3: %4</source>
        <extracomment>Above one try of a pupil&apos;s: the list, the try&apos;s number, when it finished, the score.</extracomment>
        <translation>%1, essai %2, %3 : %4</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, such as &quot;85%&quot;; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3</source>
        <extracomment>A slip in a word: %1 is the letter&apos;s number in the word, %2 what was written, %3 what the word has there, as in &quot;letter 4: e for a&quot;.</extracomment>
        <translation>lettre %1 : %2 au lieu de %3</translation>
    </message>
    <message>
        <source>letter %1: %2 added</source>
        <extracomment>%1 the letter&apos;s number, %2 the letter added.</extracomment>
        <translation>lettre %1 : %2 en trop</translation>
    </message>
    <message>
        <source>letter %1: %2 for %3, swapped</source>
        <extracomment>%1 the first letter&apos;s number, %2 the two letters as written, %3 as in the word.</extracomment>
        <translation>lettre %1 : %2 au lieu de %3, inversées</translation>
    </message>
    <message>
        <source>letter %1: %3 left out</source>
        <extracomment>%1 the letter&apos;s number, %3 the letter left out (%2 is empty).</extracomment>
        <translation>lettre %1 : %3 oubliée</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <extracomment>A misspelling and how many pupils wrote it, as in &quot;seperate ×7&quot;.</extracomment>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Began with</source>
        <translation>Commencé avec</translation>
    </message>
    <message>
        <source>Words right</source>
        <translation>Mots justes</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Score %</translation>
    </message>
    <message>
        <source>Words wrong</source>
        <translation>Mots faux</translation>
    </message>
    <message>
        <source>Result id</source>
        <translation>Identifiant du résultat</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Séquences de lettres correctes</translation>
    </message>
    <message>
        <source>Letter sequences</source>
        <translation>Séquences de lettres</translation>
    </message>
    <message>
        <source>Share of sequences</source>
        <translation>Part des séquences</translation>
    </message>
    <message>
        <source>the whole list</source>
        <translation>toute la liste</translation>
    </message>
    <message>
        <source>the wrong words</source>
        <translation>les mots faux</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A sheet&apos;s name in the workbook: at most 31 characters.</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Choose a Results Folder</source>
        <translation>Choisir un dossier de résultats</translation>
    </message>
    <message>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <translation>Classeur de tableur (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Export the Class Results</source>
        <translation>Exporter les résultats de la classe</translation>
    </message>
    <message>
        <source>Save the Class Sheet as PDF</source>
        <translation>Enregistrer la fiche de la classe en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>The print service&apos;s library (libcups) is not installed.</source>
        <translation>La bibliothèque du service d&apos;impression (libcups) n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Le service d&apos;impression est injoignable.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>Le service d&apos;impression n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>La page n&apos;a pas pu être préparée.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>The print service answered: %1</source>
        <translation>Le service d&apos;impression a répondu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source>wrong</source>
        <extracomment>Said by a screen reader of a wrong answer after the finish.</extracomment>
        <translation>faux</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>correct spelling %1</source>
        <extracomment>%1 is the correct spelling, letter by letter (&quot;f r i e n d&quot;).</extracomment>
        <translation>orthographe correcte %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>An empty answer, spelt out.</extracomment>
        <translation>rien</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A space in an answer, spelt out as a letter.</extracomment>
        <translation>espace</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>letter %1 wrong</source>
        <translation>lettre %1 fausse</translation>
    </message>
    <message>
        <source>letter %1 extra</source>
        <translation>lettre %1 en trop</translation>
    </message>
    <message>
        <source>letters %1 and %2 swapped</source>
        <translation>lettres %1 et %2 inversées</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <extracomment>Letters missing from an empty answer.</extracomment>
        <translation>il manque une lettre</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing</source>
        <translation>
            <numerusform>il manque %n lettre</numerusform>
            <numerusform>il manque %n lettres</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing before letter %1</source>
        <translation>il manque une lettre avant la lettre %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing before letter %1</source>
        <translation>
            <numerusform>il manque %n lettre avant la lettre %1</numerusform>
            <numerusform>il manque %n lettres avant la lettre %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a letter missing after letter %1</source>
        <translation>il manque une lettre après la lettre %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters missing after letter %1</source>
        <translation>
            <numerusform>il manque %n lettre après la lettre %1</numerusform>
            <numerusform>il manque %n lettres après la lettre %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>The file %1 may not be changed.</source>
        <translation>Tu n&apos;as pas le droit de modifier le fichier %1.</translation>
    </message>
    <message>
        <source>Files may not be made in the folder %1.</source>
        <translation>Tu n&apos;as pas le droit de créer des fichiers dans le dossier %1.</translation>
    </message>
    <message>
        <source>Only part of the page could be written: the disk may be full.</source>
        <translation>Une partie seulement de la page a pu être écrite : le disque est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message numerus="yes">
        <source>First try: %n of %1 spelt as in the list.</source>
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished. A wording in which no word agrees with the count (&quot;as in the list: %n of %1&quot;) reads right for every count.</extracomment>
        <translation>
            <numerusform>Premier essai : %n sur %1 écrit comme dans la liste.</numerusform>
            <numerusform>Premier essai : %n sur %1 écrits comme dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Second try: %n of %1.</source>
        <translation>
            <numerusform>Deuxième essai : %n sur %1.</numerusform>
            <numerusform>Deuxième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Third try: %n of %1.</source>
        <translation>
            <numerusform>Troisième essai : %n sur %1.</numerusform>
            <numerusform>Troisième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fourth try: %n of %1.</source>
        <translation>
            <numerusform>Quatrième essai : %n sur %1.</numerusform>
            <numerusform>Quatrième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fifth try: %n of %1.</source>
        <translation>
            <numerusform>Cinquième essai : %n sur %1.</numerusform>
            <numerusform>Cinquième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sixth try: %n of %1.</source>
        <translation>
            <numerusform>Sixième essai : %n sur %1.</numerusform>
            <numerusform>Sixième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seventh try: %n of %1.</source>
        <translation>
            <numerusform>Septième essai : %n sur %1.</numerusform>
            <numerusform>Septième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eighth try: %n of %1.</source>
        <translation>
            <numerusform>Huitième essai : %n sur %1.</numerusform>
            <numerusform>Huitième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ninth try: %n of %1.</source>
        <translation>
            <numerusform>Neuvième essai : %n sur %1.</numerusform>
            <numerusform>Neuvième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tenth try: %n of %1.</source>
        <translation>
            <numerusform>Dixième essai : %n sur %1.</numerusform>
            <numerusform>Dixième essai : %n sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try %1: %n of %2.</source>
        <extracomment>%1 is the try&apos;s number (11 or more)</extracomment>
        <translation>
            <numerusform>Essai %1 : %n sur %2.</numerusform>
            <numerusform>Essai %1 : %n sur %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not finished yet: %n of %1 spelt as in the list so far.</source>
        <extracomment>%n of the %1 answers are spelt as in the list so far, before the first finish. As for the first try: a wording in which no word agrees with the count reads right for every count.</extracomment>
        <translation>
            <numerusform>Pas encore fini : pour l&apos;instant, %n sur %1 écrit comme dans la liste.</numerusform>
            <numerusform>Pas encore fini : pour l&apos;instant, %n sur %1 écrits comme dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left out.</source>
        <translation>
            <numerusform>%n essai non indiqué.</numerusform>
            <numerusform>%n essais non indiqués.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Word lists (*.tst)</source>
        <translation>Listes de mots (*.tst)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</source>
        <translation>Sons (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Keep the Pupils&apos; Results In</source>
        <translation>Conserver les résultats des élèves dans</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Use &amp;Other Names</source>
        <translation>&amp;Utiliser d&apos;autres noms</translation>
    </message>
    <message>
        <source>&amp;Remove the Spaces</source>
        <translation>&amp;Enlever les espaces</translation>
    </message>
    <message>
        <source>&amp;Keep the Spaces</source>
        <translation>&amp;Garder les espaces</translation>
    </message>
    <message>
        <source>Save as a &amp;Copy...</source>
        <translation>Enregistrer une &amp;copie...</translation>
    </message>
    <message>
        <source>&amp;Take the Test</source>
        <translation>&amp;Faire la dictée</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Pas maintenant</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>QtNamePrompt</name>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Your name, for the printed page:</source>
        <translation>Ton nom, pour la page imprimée :</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Your teacher keeps the results of this list.
Your name, for your teacher:</source>
        <translation>Ton enseignant conserve les résultats de cette liste.
Ton nom, pour ton enseignant :</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassCharts</name>
    <message>
        <source>The words by first-try success</source>
        <translation>Les mots selon la réussite au premier essai</translation>
    </message>
    <message>
        <source>Each pupil&apos;s first try, list by list</source>
        <translation>Le premier essai de chaque élève, liste par liste</translation>
    </message>
    <message>
        <source>Right at the first try, the latest list</source>
        <translation>Juste au premier essai, la dernière liste</translation>
    </message>
    <message>
        <source>First try, list by list</source>
        <translation>Premier essai, liste par liste</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Pas encore de résultats.</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Juste au premier essai</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% des élèves</translation>
    </message>
    <message>
        <source>%1: hardest %2 (%3 right at the first try), easiest %4 (%5).</source>
        <extracomment>The chart&apos;s one sentence for a screen reader: the hardest and easiest words.</extracomment>
        <translation>%1 : le plus difficile %2 (%3 justes au premier essai), le plus facile %4 (%5).</translation>
    </message>
    <message>
        <source>Class median</source>
        <translation>Médiane de la classe</translation>
    </message>
    <message>
        <source>The class median at the first try went from %1 in %2 to %3 in %4.</source>
        <extracomment>The chart&apos;s one sentence for a screen reader.</extracomment>
        <translation>La médiane de la classe au premier essai est passée de %1 dans %2 à %3 dans %4.</translation>
    </message>
    <message>
        <source>One list only: open a folder that holds several lists to see the weeks side by side.</source>
        <translation>Une seule liste : ouvre un dossier qui en contient plusieurs pour voir les semaines côte à côte.</translation>
    </message>
</context>
<context>
    <name>orthavel::ClassResultsWindow</name>
    <message>
        <source>it is not there</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>tu n&apos;as pas le droit de le lire</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>it is larger than a result can be</source>
        <translation>il est plus gros qu&apos;un résultat ne peut l&apos;être</translation>
    </message>
    <message>
        <source>a newer Orthavel wrote it</source>
        <translation>une version plus récente d&apos;Orthavel l&apos;a écrit</translation>
    </message>
    <message>
        <source>it is not a result, or it is damaged</source>
        <translation>ce n&apos;est pas un résultat, ou il est endommagé</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Fichiers illisibles : %1.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Choisir un dossier...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Lecture des résultats</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>The pupil&apos;s answers, try by try</source>
        <translation>Les réponses de l&apos;élève, essai par essai</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>É&amp;lèves</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Mots</translation>
    </message>
    <message>
        <source>&amp;Export to a Spreadsheet...</source>
        <translation>&amp;Exporter vers un tableur...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading the results...</source>
        <translation>Lecture des résultats...</translation>
    </message>
    <message>
        <source>The folder could not be read: %1.</source>
        <translation>Le dossier n&apos;a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>Results: %1. Pupils: %2.</source>
        <extracomment>%1 results (a result delivered twice counts once), from %2 pupils.</extracomment>
        <translation>Résultats : %1. Élèves : %2.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>the spreadsheet library (libxlsxwriter) is missing</source>
        <translation>la bibliothèque de tableur (libxlsxwriter) est absente</translation>
    </message>
    <message>
        <source>The class results could not be exported to %1.</source>
        <translation>Les résultats de la classe n&apos;ont pas pu être exportés vers %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file of the results folder that gave no result, and why: &quot;week 3/x.json: it is not a result, or it is damaged&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Results f&amp;older:</source>
        <translation>&amp;Dossier des résultats :</translation>
    </message>
    <message>
        <source>Which F&amp;iles?</source>
        <translation>&amp;Quels fichiers ?</translation>
    </message>
    <message>
        <source>Re&amp;move a Pupil&apos;s Results...</source>
        <translation>&amp;Supprimer les résultats d&apos;un élève...</translation>
    </message>
    <message>
        <source>Delete all of %1&apos;s results from the results folder?</source>
        <extracomment>%1 is the pupil, as the table names them.</extracomment>
        <translation>Supprimer tous les résultats de %1 du dossier des résultats ?</translation>
    </message>
    <message>
        <source>Files to delete: %1. They cannot be got back.</source>
        <extracomment>%1 is how many files.</extracomment>
        <translation>Fichiers à supprimer : %1. Ils ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Fichiers supprimés : %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1. Files that could not be deleted: %2.</source>
        <translation>Fichiers supprimés : %1. Fichiers qui n&apos;ont pas pu être supprimés : %2.</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>&amp;New List from the Hardest Words...</source>
        <translation>&amp;Nouvelle liste des mots les plus difficiles...</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Orthavel - %1</source>
        <translation>Orthavel - %1</translation>
    </message>
    <message>
        <source>The class sheet could not be printed.</source>
        <translation>La fiche de la classe n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>La page n&apos;a pas pu être préparée.</translation>
    </message>
    <message>
        <source>The class sheet could not be saved.</source>
        <translation>La fiche de la classe n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow: use the verb of the list editor&apos;s Play button and of this button&apos;s accessible name, in its shortest form that fits.</extracomment>
        <translation>Écoute%1</translation>
    </message>
    <message>
        <source>Your Score is %1%</source>
        <extracomment>The score line after the finish. %1 is the percentage after a space (&quot; 70&quot;).</extracomment>
        <translation>Ton score&#xa0;:%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 ne peut pas être ouverte&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 ne peut pas être ouverte&#xa0;: c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 ne peut pas être ouverte&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not allowed to read it.</source>
        <translation>%1 ne peut pas être ouverte&#xa0;: tu n&apos;as pas le droit de la lire.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot;</source>
        <translation>La liste de mots «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lue.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends early: it holds %n of its 10 words and sounds.</source>
        <translation>
            <numerusform>%1 s&apos;arrête trop tôt&#xa0;: elle contient %n mot et son sur 10.</numerusform>
            <numerusform>%1 s&apos;arrête trop tôt&#xa0;: elle contient %n mots et sons sur 10.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has a word or sound name longer than %2 bytes.</source>
        <translation>%1 contient un mot ou un nom de son de plus de %2 octets.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.</source>
        <translation>%1 ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>Spelling test</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Read word %1</source>
        <translation>Écouter le mot %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Résultat %1</translation>
    </message>
    <message>
        <source>Correct spelling %1</source>
        <translation>Orthographe correcte %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>J&apos;ai fini&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n pour cent</numerusform>
            <numerusform>%n pour cent</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Dictée</translation>
    </message>
    <message>
        <source>&amp;Try the Wrong Words Again</source>
        <translation>Réessayer les mots &amp;faux</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Start Again in Another &amp;Order</source>
        <translation>Recommencer dans un autre &amp;ordre</translation>
    </message>
    <message>
        <source>Your &amp;Name...</source>
        <translation>Ton &amp;nom...</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Nouvelle liste...</translation>
    </message>
    <message>
        <source>Edit &amp;List...</source>
        <translation>&amp;Modifier la liste...</translation>
    </message>
    <message>
        <source>1 word to try again</source>
        <translation>1 mot à réessayer</translation>
    </message>
    <message numerus="yes">
        <source>%n words to try again</source>
        <translation>
            <numerusform>%n mot à réessayer</numerusform>
            <numerusform>%n mots à réessayer</numerusform>
        </translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Recommencé</translation>
    </message>
    <message>
        <source>Started again in another order</source>
        <translation>Recommencé dans un autre ordre</translation>
    </message>
    <message>
        <source>Result %1, right</source>
        <translation>Résultat %1, juste</translation>
    </message>
    <message>
        <source>Result %1, wrong</source>
        <translation>Résultat %1, faux</translation>
    </message>
    <message>
        <source>Take the test on %1 now?</source>
        <translation>Faire la dictée sur %1 maintenant ?</translation>
    </message>
    <message>
        <source>The test window still has the list it had before.</source>
        <translation>La fenêtre de la dictée a toujours la liste d&apos;avant.</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Résultats de la classe...</translation>
    </message>
</context>
<context>
    <name>orthavel::KeptResults</name>
    <message>
        <source>your result is saved on this computer and goes to your teacher later</source>
        <translation>ton résultat est enregistré sur cet ordinateur et ira à ton enseignant plus tard</translation>
    </message>
    <message>
        <source>your teacher keeps your results</source>
        <translation>ton enseignant conserve tes résultats</translation>
    </message>
    <message>
        <source>your result could not be saved: tell your teacher</source>
        <translation>ton résultat n&apos;a pas pu être enregistré : dis-le à ton enseignant</translation>
    </message>
</context>
<context>
    <name>orthavel::ListEditor</name>
    <message>
        <source>spoken by the synthesiser</source>
        <translation>dit par la synthèse vocale</translation>
    </message>
    <message>
        <source>recorded %1 s</source>
        <translation>enregistré, %1 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 is missing</source>
        <translation>dit par la synthèse vocale : %1 est introuvable</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>spoken by the synthesiser: %1 cannot be played</source>
        <translation>dit par la synthèse vocale : %1 ne peut pas être lu</translation>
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
        <translation>Un mot d&apos;une liste ne peut pas contenir de guillemet droit (&quot;).</translation>
    </message>
    <message>
        <source>A word in a list cannot hold a line break.</source>
        <translation>Un mot d&apos;une liste ne peut pas contenir de retour à la ligne.</translation>
    </message>
    <message>
        <source>A word in a list cannot be longer than 4096 bytes.</source>
        <translation>Un mot d&apos;une liste ne peut pas dépasser 4096 octets.</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>tu n&apos;as pas le droit d&apos;écrire dans ce dossier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>le disque peut seulement être lu</translation>
    </message>
    <message>
        <source>the file name is not allowed there</source>
        <translation>ce nom de fichier n&apos;est pas permis à cet endroit</translation>
    </message>
    <message>
        <source>the sound library (libsndfile) is missing</source>
        <translation>la bibliothèque de sons (libsndfile) est absente</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The sound file of word %1 is no longer there.</source>
        <translation>Le fichier son du mot %1 n&apos;est plus là.</translation>
    </message>
    <message>
        <source>The sound of word %1 could not be written: %2.</source>
        <translation>Le son du mot %1 n&apos;a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>Word %1 cannot be written in a list.</source>
        <translation>Le mot %1 ne peut pas être écrit dans une liste.</translation>
    </message>
    <message>
        <source>The sound name of word %1 cannot be written in a list.</source>
        <translation>Le nom du son du mot %1 ne peut pas être écrit dans une liste.</translation>
    </message>
    <message>
        <source>The language of the words cannot be written in a list.</source>
        <translation>La langue des mots ne peut pas être écrite dans une liste.</translation>
    </message>
    <message>
        <source>Something that is not a list file already has that name.</source>
        <translation>Quelque chose qui n&apos;est pas un fichier de liste porte déjà ce nom.</translation>
    </message>
    <message>
        <source>The list could not be written: %1.</source>
        <translation>La liste n&apos;a pas pu être écrite : %1.</translation>
    </message>
    <message>
        <source>%1 The list and its sounds are as they were.</source>
        <translation>%1 La liste et ses sons sont restés tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>this copy of Orthavel cannot record.</source>
        <extracomment>The reason after &quot;Recording is not available:&quot;; the other reasons there are sentences of their own.</extracomment>
        <translation>Cette copie d&apos;Orthavel ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Mot %1</translation>
    </message>
    <message>
        <source>Recording level of word %1</source>
        <translation>Niveau d&apos;enregistrement du mot %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer au micro</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Play word %1</source>
        <translation>Écouter le mot %1</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <source>Choose a sound file for word %1</source>
        <translation>Choisir un fichier son pour le mot %1</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Enlever le son</translation>
    </message>
    <message>
        <source>Remove the sound of word %1</source>
        <translation>Enlever le son du mot %1</translation>
    </message>
    <message>
        <source>Recording is not available: %1</source>
        <extracomment>%1 is the reason, a sentence of its own (&quot;No microphone was found.&quot;). Where your language writes a small letter after a colon, end these words with a full stop instead.</extracomment>
        <translation>L&apos;enregistrement n&apos;est pas possible. %1</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Langue des mots :</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Langue des mots</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enregistrer la li&amp;ste</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer s&amp;ous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1, no voice installed</source>
        <translation>%1, aucune voix installée</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>Sound of word %1: %2</source>
        <translation>Son du mot %1 : %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Enregistrer au &amp;micro</translation>
    </message>
    <message>
        <source>Stop recording word %1</source>
        <translation>Arrêter l&apos;enregistrement du mot %1</translation>
    </message>
    <message>
        <source>Record word %1</source>
        <translation>Enregistrer le mot %1 au micro</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>%1[*] - Orthavel</source>
        <translation>%1[*] - Orthavel</translation>
    </message>
    <message>
        <source>Word %1: %2</source>
        <extracomment>%2 is why the word is refused, a sentence of its own. Where your language writes a small letter after a colon, put a dash in its place.</extracomment>
        <translation>Mot %1 – %2</translation>
    </message>
    <message>
        <source>Word %1 could not be recorded.</source>
        <translation>Le mot %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The microphone was lost while word %1 was recorded.</source>
        <extracomment>The connection to the microphone was lost (unplugged, or its device went away): not the microphone mislaid.</extracomment>
        <translation>La connexion au micro a été perdue pendant l&apos;enregistrement du mot %1.</translation>
    </message>
    <message>
        <source>The recording of word %1 failed.</source>
        <translation>L&apos;enregistrement du mot %1 a échoué.</translation>
    </message>
    <message>
        <source>Nothing was heard while word %1 was recorded.</source>
        <translation>Rien n&apos;a été entendu pendant l&apos;enregistrement du mot %1.</translation>
    </message>
    <message>
        <source>The word keeps the sound it had. Is the microphone on?</source>
        <translation>Le mot garde le son qu&apos;il avait. Le micro est-il allumé ?</translation>
    </message>
    <message>
        <source>The recording of word %1 could not be played.</source>
        <translation>L&apos;enregistrement du mot %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a sound.</source>
        <translation>%1 ne peut pas servir de son.</translation>
    </message>
    <message>
        <source>A sound must be a file of at most %1 MB.</source>
        <translation>Un son doit être un fichier de %1 Mo au plus.</translation>
    </message>
    <message>
        <source>new list</source>
        <translation>nouvelle liste</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Le mot %1 est vide.</translation>
    </message>
    <message>
        <source>A list has ten words: type one in every row.</source>
        <translation>Une liste a dix mots : écris-en un sur chaque ligne.</translation>
    </message>
    <message>
        <source>Word %1 begins or ends with a space.</source>
        <translation>Le mot %1 commence ou finit par une espace.</translation>
    </message>
    <message>
        <source>Words %1 begin or end with a space.</source>
        <translation>Les mots %1 commencent ou finissent par une espace.</translation>
    </message>
    <message>
        <source>The marking is exact: a pupil who leaves the space out is marked wrong.</source>
        <translation>La correction est exacte : un élève qui oublie l&apos;espace a faux.</translation>
    </message>
    <message>
        <source>The folder already has files that this list did not make: %1.</source>
        <translation>Le dossier contient déjà des fichiers que cette liste n&apos;a pas créés : %1.</translation>
    </message>
    <message>
        <source>Replace them with the new sounds, or give the new sounds other names?</source>
        <translation>Les remplacer par les nouveaux sons, ou donner d&apos;autres noms aux nouveaux sons ?</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>La liste n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Save the new list?</source>
        <translation>Enregistrer la nouvelle liste ?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>The changes are lost if you do not save them.</source>
        <translation>Les modifications sont perdues si tu ne les enregistres pas.</translation>
    </message>
    <message>
        <source>Recording needs the SDL sound library, which is not installed (%1).</source>
        <translation>L&apos;enregistrement a besoin de la bibliothèque de sons SDL, qui n&apos;est pas installée (%1).</translation>
    </message>
    <message>
        <source>The sound system could not be started (%1).</source>
        <translation>Le système de son n&apos;a pas pu démarrer (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Aucun micro n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>A recording is already under way.</source>
        <translation>Un enregistrement est déjà en cours.</translation>
    </message>
    <message>
        <source>The microphone could not be opened (%1).</source>
        <translation>Le micro n&apos;a pas pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>The microphone was disconnected.</source>
        <translation>Le micro a été débranché.</translation>
    </message>
    <message>
        <source>The microphone stopped sending sound.</source>
        <translation>Le micro n&apos;envoie plus de son.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>%1 has changed since the editor opened it.</source>
        <translation>%1 a changé depuis que l&apos;éditeur l&apos;a ouverte.</translation>
    </message>
    <message>
        <source>Another window or program has saved the list or changed its sounds. Keep both by saving yours as a copy, replace it with yours, or go back to the editor.</source>
        <translation>Une autre fenêtre ou un autre programme a enregistré la liste ou changé ses sons. Garde les deux en enregistrant la tienne comme copie, remplace-la par la tienne, ou reviens à l&apos;éditeur.</translation>
    </message>
    <message>
        <source>&amp;Keep the pupils&apos; results in:</source>
        <translation>Conserver les résultats des élèves &amp;dans :</translation>
    </message>
    <message>
        <source>Keep the pupils&apos; results in</source>
        <translation>Conserver les résultats des élèves dans</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder...</source>
        <translation>C&amp;hoisir le dossier...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Aucu&amp;n</translation>
    </message>
    <message>
        <source>Keep no results of this list</source>
        <translation>Ne conserver aucun résultat de cette liste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>orthavel::MarkerField</name>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
</context>
<context>
    <name>orthavel::MenuCommands</name>
    <message>
        <source>Orthavel %1, made by the Orthavel developers</source>
        <translation>Orthavel %1, créé par les développeurs d&apos;Orthavel</translation>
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
        <translation>La dictée n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The page could not be prepared.</source>
        <translation>La page n&apos;a pas pu être préparée.</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>La page n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>orthavel::PupilsModel</name>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Premier essai</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>All right at try</source>
        <translation>Tout juste à l&apos;essai</translation>
    </message>
    <message>
        <source>Still wrong</source>
        <translation>Encore faux</translation>
    </message>
</context>
<context>
    <name>orthavel::WordsModel</name>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Juste au premier essai</translation>
    </message>
    <message>
        <source>Commonest misspellings</source>
        <translation>Fautes les plus fréquentes</translation>
    </message>
    <message>
        <source>Commonest slip</source>
        <translation>Erreur la plus fréquente</translation>
    </message>
    <message>
        <source>Pupils making it</source>
        <extracomment>How many pupils made the commonest slip.</extracomment>
        <translation>Élèves concernés</translation>
    </message>
    <message>
        <source>Correct letter sequences</source>
        <translation>Séquences de lettres correctes</translation>
    </message>
</context>
</TS>
