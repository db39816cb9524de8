<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <extracomment>%n of the %1 answers were spelt as in the list when the pupil first finished</extracomment>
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
</context>
<context>
    <name>orthavel::Form1</name>
    <message>
        <source>Read %1</source>
        <extracomment>A Read button&apos;s caption: it plays the row&apos;s word. %1 is the row&apos;s number after a space (&quot; 1&quot;), so English shows two spaces before it. The button is narrow.</extracomment>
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
</TS>
