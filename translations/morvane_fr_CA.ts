<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>ChanceView</name>
    <message>
        <source>Count the &amp;bonus number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draws:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair range (95%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stands out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap (draws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw gap chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of so long a gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers so long absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p is the exact two-sided chance of a count so far from the expected: the doubled smaller tail, capped at 1. The fair range holds a number&apos;s count in 95 of 100 fair histories, so with every number tested a few fall outside it by chance alone; the adjusted p allows for that, and so does the chance of so long a gap (the raw gap chance is the number&apos;s alone). The verdict holds each of its three tests (the counts, their spread, the gaps) at a third of 5%, so that a fair draw sets off no more than 5 false alarms in 100. A fair draw has no memory: a number long absent is no more likely to come up in the next draw, nor one drawn often less likely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every draw - %n Draws</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n Draws</source>
        <translation type="unfinished">
            <numerusform>%1 - %n tirage</numerusform>
            <numerusform>%1 - %n tirages</numerusform>
        </translation>
    </message>
    <message>
        <source>All the counts together, against a fair draw: %1 on %2 degrees of freedom, p = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, long absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, never drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPeriod</name>
    <message>
        <source>Past 2 Years</source>
        <translation>2 ans</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>Past 6 Weeks</source>
        <translation>6 semaines</translation>
    </message>
    <message>
        <source>in the past 2 years</source>
        <translation>au cours des 2 dernières années</translation>
    </message>
    <message>
        <source>in the past year</source>
        <translation>au cours de la dernière année</translation>
    </message>
    <message>
        <source>in the past 6 months</source>
        <translation>au cours des 6 derniers mois</translation>
    </message>
    <message>
        <source>in the past 3 months</source>
        <translation>au cours des 3 derniers mois</translation>
    </message>
    <message>
        <source>in the past 6 weeks</source>
        <translation>au cours des 6 dernières semaines</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n Draws</source>
        <translation>
            <numerusform>%1 - %n tirage</numerusform>
            <numerusform>%1 - %n tirages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConjunctionAnalyzerScreen</name>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Tiré :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Number: %1, drawn once</source>
        <translation>Numéro : %1, tiré une fois</translation>
    </message>
    <message>
        <source>Number: %1, drawn %2 times</source>
        <translation>Numéro : %1, tiré %2 fois</translation>
    </message>
    <message>
        <source>%1: drawn with %2 in 1 draw</source>
        <translation>%1 : tiré avec le %2 dans 1 tirage</translation>
    </message>
    <message numerus="yes">
        <source>%1: drawn with %2 in %n draws</source>
        <translation>
            <numerusform>%1 : tiré avec le %2 dans %n tirage</numerusform>
            <numerusform>%1 : tiré avec le %2 dans %n tirages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountsChart</name>
    <message>
        <source>How often each number was drawn, and a fair draw&apos;s range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn, stands out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair range (95%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateSelectionScreen</name>
    <message>
        <source>Select End-Date for the Chart using Calendar</source>
        <translation>Choisissez au calendrier la date de fin</translation>
    </message>
    <message>
        <source>Canadian &apos;%1&apos; Numbers Drawn on:</source>
        <translation>Numéros du %1 tirés le :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Number %1: %2</source>
        <translation>Numéro %1 : %2</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Complémentaire : %1</translation>
    </message>
    <message>
        <source>Please use Calendar to Select the Date</source>
        <translation>Choisissez la date au calendrier</translation>
    </message>
    <message>
        <source>Select Start-Date for the Graph using Calendar</source>
        <translation>Choisissez au calendrier la date de début</translation>
    </message>
</context>
<context>
    <name>DrawEntryScreen</name>
    <message>
        <source>    Data is VALID and CAN be Saved   </source>
        <translation>   Tirage VALIDE : il peut être enregistré     </translation>
    </message>
    <message>
        <source>Data is INVALID and CAN&apos;T be Saved</source>
        <translation>Tirage INVALIDE : impossible à enregistrer</translation>
    </message>
    <message>
        <source>  History is FULL: CAN&apos;T Add a Draw  </source>
        <translation>  Historique PLEIN : aucun ajout possible    </translation>
    </message>
    <message>
        <source>Use  Left Mouse Button  to  Select  or</source>
        <translation>Clic gauche : choisir ou retirer</translation>
    </message>
    <message>
        <source>Deselect  Numbers.    Unwanted  Old</source>
        <translation>un numéro.  Retirez d&apos;abord les</translation>
    </message>
    <message>
        <source>Numbers Should be First Deselected.</source>
        <translation>anciens numéros non voulus.</translation>
    </message>
    <message>
        <source>Use  Right  Mouse  Button  to  Select</source>
        <translation>Clic droit : choisir le nouveau</translation>
    </message>
    <message>
        <source>New  Bonus  Number.    Deselecting</source>
        <translation>numéro complémentaire.  Inutile</translation>
    </message>
    <message>
        <source>Old Bonus Number is  Unnecessary.</source>
        <translation>de retirer l&apos;ancien.</translation>
    </message>
    <message>
        <source>Enter New Data for:</source>
        <translation>Entrez le tirage du :</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Number %1: %2</source>
        <translation>Numéro %1 : %2</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Complémentaire : %1</translation>
    </message>
    <message>
        <source>%1: bonus</source>
        <translation>%1 : complémentaire</translation>
    </message>
    <message>
        <source>%1: picked</source>
        <translation>%1 : choisi</translation>
    </message>
</context>
<context>
    <name>FrequencyAnalyzerScreen</name>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1: drawn %2</source>
        <translation>%1 : tiré %2</translation>
    </message>
    <message>
        <source>%1: drawn %2 %3</source>
        <translation>%1 : tiré %2 %3</translation>
    </message>
</context>
<context>
    <name>FrequencyChartScreen</name>
    <message>
        <source>%1 in play:</source>
        <translation>%1 en jeu :</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Number of Times Numbers Drawn</source>
        <translation>Nombre de sorties de chaque numéro</translation>
    </message>
    <message>
        <source>%1: drawn once</source>
        <translation>%1 : tiré une fois</translation>
    </message>
    <message>
        <source>%1: drawn %2 times</source>
        <translation>%1 : tiré %2 fois</translation>
    </message>
    <message numerus="yes">
        <source>%n Draws</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>%n tirages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in play: %n Draws</source>
        <translation>
            <numerusform>%1 en jeu : %n tirage</numerusform>
            <numerusform>%1 en jeu : %n tirages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuWindow</name>
    <message>
        <source>%1, the title picture</source>
        <translation>%1, l&apos;image titre</translation>
    </message>
    <message>
        <source>No draws of %1 yet: drop its official results file here, or run: morvane import FILE</source>
        <translation>Aucun tirage du %1 : déposez ici son fichier officiel, ou lancez morvane import FICHIER</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n draws are stand-ins, not the real results: drop the official results file here.</source>
        <translation>
            <numerusform>%1 de %n tirage est fictif, pas un vrai résultat : déposez ici le fichier officiel de résultats.</numerusform>
            <numerusform>%1 des %n tirages sont fictifs, pas les vrais résultats : déposez ici le fichier officiel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OddsView</name>
    <message>
        <source>&amp;Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Era:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds, one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds, one play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance, one play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every line has exactly these odds, whatever numbers it holds: no choice of numbers, past draws or system makes a line more likely to win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1: %2 of 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line is %1 numbers of 1 to %2: there are %3 different lines, one of them drawn. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A play is one line. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any prize: %1 a line, %2 a play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A play is %1 different lines. Any prize: %2 a line. Prizes per play, on average: %3. Chance that a play wins a prize: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per play, on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>either way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverdueChartScreen</name>
    <message>
        <source>%1: rating %2 of %3</source>
        <translation>%1 : cote %2 sur %3</translation>
    </message>
</context>
<context>
    <name>PatternsScreen</name>
    <message>
        <source>&lt;-Two Years Back</source>
        <translation>&lt;-Il y a 2 ans</translation>
    </message>
    <message>
        <source>Two Year Draws</source>
        <translation>Tirages des 2 dernières années</translation>
    </message>
    <message>
        <source>Present-&gt;</source>
        <translation>Présent-&gt;</translation>
    </message>
    <message>
        <source>Indicated Number:</source>
        <translation>Numéro indiqué :</translation>
    </message>
    <message>
        <source>Indicated Number: %1</source>
        <translation>Numéro indiqué : %1</translation>
    </message>
    <message>
        <source>%1: marked in none of the %2 draws</source>
        <translation>%1 : marqué dans aucun des %2 tirages</translation>
    </message>
    <message>
        <source>%1: marked in %2 of the %3 draws, the newest in the latest draw</source>
        <translation>%1 : marqué dans %2 des %3 tirages, le plus récent au dernier tirage</translation>
    </message>
    <message>
        <source>%1: marked in %2 of the %3 draws, the newest %4 draws back</source>
        <translation>%1 : marqué dans %2 des %3 tirages, le plus récent il y a %4 tirages</translation>
    </message>
    <message>
        <source>, indicated</source>
        <translation>, indiqué</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>&amp;Is it chance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane - Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomNumbersScreen</name>
    <message>
        <source>Random number %1 of %2: %3</source>
        <translation>Numéro au hasard %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>RegressionAnalyzerScreen</name>
    <message>
        <source>Tested Time-Period</source>
        <translation>Période testée</translation>
    </message>
    <message>
        <source>Reg.Factor=</source>
        <translation>Fact.rég.=</translation>
    </message>
    <message>
        <source>Cor=</source>
        <translation>Cor=</translation>
    </message>
    <message>
        <source>Freq=</source>
        <translation>Fréq=</translation>
    </message>
    <message>
        <source>&lt;-Two Years Back</source>
        <translation>&lt;-Il y a 2 ans</translation>
    </message>
    <message>
        <source>Frequency and Regression Chart</source>
        <translation>Fréquence et régression</translation>
    </message>
    <message>
        <source>Present-&gt;</source>
        <translation>Présent-&gt;</translation>
    </message>
    <message>
        <source>Tested Number:</source>
        <translation>Numéro testé :</translation>
    </message>
    <message>
        <source>Tested Number: %1</source>
        <translation>Numéro testé : %1</translation>
    </message>
    <message>
        <source>%1: Reg.Factor= %2, Cor= %3 %4, Freq= %5 %6</source>
        <translation>%1 : fact.rég. = %2, cor. = %3 %4, fréq. = %5 %6</translation>
    </message>
    <message>
        <source>%1: drawn in %2 of the %3 draws</source>
        <translation>%1 : tiré dans %2 des %3 tirages</translation>
    </message>
</context>
<context>
    <name>ScreenButton</name>
    <message>
        <source>Bonus  Numbers  INCLUDED</source>
        <translation>Complémentaires  INCLUS</translation>
    </message>
    <message>
        <source>Bonus  Numbers  EXCLUDED</source>
        <translation>Complémentaires  EXCLUS</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Bonus # INCLUDED</source>
        <translation>Compl. INCLUS</translation>
    </message>
    <message>
        <source>Bonus # EXCLUDED</source>
        <translation>Compl. EXCLUS</translation>
    </message>
    <message>
        <source>Number DN</source>
        <translation>Numéro -</translation>
    </message>
    <message>
        <source>Number UP</source>
        <translation>Numéro +</translation>
    </message>
    <message>
        <source>Bonus INCL</source>
        <translation>Compl. INCL</translation>
    </message>
    <message>
        <source>Bonus EXCL</source>
        <translation>Compl. EXCL</translation>
    </message>
    <message>
        <source>Generate New Random Numbers</source>
        <translation>Tirer de nouveaux numéros au hasard</translation>
    </message>
    <message>
        <source>Save New Data and Exit</source>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <source>Exit without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>1 Draw Back</source>
        <translation>1 tirage plus tôt</translation>
    </message>
    <message>
        <source>8 Draws Back</source>
        <translation>8 tirages plus tôt</translation>
    </message>
    <message>
        <source>First Entered Draw</source>
        <translation>Premier tirage</translation>
    </message>
    <message>
        <source>1 Draw Ahead</source>
        <translation>1 tirage plus tard</translation>
    </message>
    <message>
        <source>8 Draws Ahead</source>
        <translation>8 tirages plus tard</translation>
    </message>
    <message>
        <source>Last Entered Draw</source>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <source>View Chart</source>
        <translation>Voir le diagramme</translation>
    </message>
    <message>
        <source>Enter/Change Data</source>
        <translation>Entrer ou modifier</translation>
    </message>
    <message>
        <source>View Graph</source>
        <translation>Voir le graphique</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Frequency Analyses</source>
        <translation>Analyse des fréquences</translation>
    </message>
    <message>
        <source>Regression Analyses</source>
        <translation>Analyse de régression</translation>
    </message>
    <message>
        <source>Conjunction Analyses</source>
        <translation>Analyse des conjonctions</translation>
    </message>
    <message>
        <source>&apos;OVERDUE&apos; Chart</source>
        <translation>Diagramme « EN RETARD »</translation>
    </message>
    <message>
        <source>Frequency Chart</source>
        <translation>Diagramme des fréquences</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Enter New or Change Old Data</source>
        <translation>Entrer ou modifier un tirage</translation>
    </message>
    <message>
        <source>Archives and Trend Analyses</source>
        <translation>Archives et tendances</translation>
    </message>
    <message>
        <source>Skipping Habit Table</source>
        <translation>Table des écarts</translation>
    </message>
    <message>
        <source>Random Generator</source>
        <translation>Générateur au hasard</translation>
    </message>
</context>
<context>
    <name>ScreenCaption</name>
    <message>
        <source>Frequency Analyzer</source>
        <translation>Analyse des fréquences</translation>
    </message>
    <message>
        <source>Regression Analyzer</source>
        <translation>Analyse de régression</translation>
    </message>
    <message>
        <source>Conjunction Analyzer</source>
        <translation>Analyse des conjonctions</translation>
    </message>
    <message>
        <source>&apos;OVERDUE&apos; Chart</source>
        <translation>Diagramme « EN RETARD »</translation>
    </message>
    <message>
        <source>Frequency Chart - Select Date</source>
        <translation>Diagramme des fréquences - Choix de la date</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Enter New or Change Old Data - Select Date</source>
        <translation>Entrer ou modifier un tirage - Choix de la date</translation>
    </message>
    <message>
        <source>Archives - Trend Graph Select Date</source>
        <translation>Archives - Date du graphique de tendance</translation>
    </message>
    <message>
        <source>Skipping Habit Table</source>
        <translation>Table des écarts</translation>
    </message>
    <message>
        <source>Random Numbers Generator</source>
        <translation>Générateur de numéros au hasard</translation>
    </message>
    <message>
        <source>Frequency Chart</source>
        <translation>Diagramme des fréquences</translation>
    </message>
    <message>
        <source>Trend Graph</source>
        <translation>Graphique de tendance</translation>
    </message>
    <message>
        <source>Enter New Data</source>
        <translation>Entrée d&apos;un tirage</translation>
    </message>
</context>
<context>
    <name>ScreenText</name>
    <message>
        <source>Bonus Numbers:</source>
        <translation>Complémentaires :</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>inclus</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>exclus</translation>
    </message>
    <message numerus="yes">
        <source>(%n Draws)</source>
        <comment>after a date</comment>
        <translation>
            <numerusform>(%n tirage)</numerusform>
            <numerusform>(%n tirages)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SkippingHabitScreen</name>
    <message>
        <source>Tested Number:</source>
        <translation>Numéro testé :</translation>
    </message>
    <message>
        <source>Draws since %1</source>
        <translation>Tirages depuis le %1</translation>
    </message>
    <message>
        <source>Tested Number: %1</source>
        <translation>Numéro testé : %1</translation>
    </message>
    <message>
        <source>skips of 99 draws or more</source>
        <translation>écarts de 99 tirages ou plus</translation>
    </message>
    <message>
        <source>skips of 1 draw</source>
        <translation>écarts de 1 tirage</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>skips of %n draws</source>
        <translation>
            <numerusform>écarts de %n tirage</numerusform>
            <numerusform>écarts de %n tirages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketEditDialog</name>
    <message>
        <source>Add a ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change a ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example 3 9 17 25 33 41 47</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: it plays on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From (YYYY-MM-DD):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To (YYYY-MM-DD):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or click the numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another ticket is named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TicketTableModel</name>
    <message>
        <source>plays on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished">aucun</translation>
    </message>
    <message>
        <source>%1 of 7%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TicketsWindow</name>
    <message>
        <source>My tickets: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record of the selected ticket (stand-in draws never count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wins per category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draws it won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tickets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved tickets cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ticket is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No draw of the history lies in the span of &apos;%1&apos; yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  draw %2  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best match: %1 of 7%2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best match: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tickets cannot be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ticket was not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the ticket %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ticket was not removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; checked against %n draw(s), %2 to %3;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n stand-in(s) left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrendGraphScreen</name>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Tested Number:</source>
        <translation>Numéro testé :</translation>
    </message>
    <message>
        <source>Tested Number: %1</source>
        <translation>Numéro testé : %1</translation>
    </message>
    <message>
        <source>%1: the line ends at %2 on the scale and runs between %3 and %4</source>
        <translation>%1 : la courbe finit à %2 sur l&apos;échelle et va de %3 à %4</translation>
    </message>
    <message numerus="yes">
        <source>%n Draws</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>%n tirages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WheelsWindow</name>
    <message>
        <source>Wheels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;numbers (%1 to %2 of them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guarantee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;matches if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drawn numbers are among yours; &amp;seconds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a &amp;ticket...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n number(s) picked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pick %1 to %2 numbers on the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wheel: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Searching: %n line(s) so far, the bound is %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: the smallest wheel found until then, proven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: every line proven against the guarantee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines; no wheel has fewer than %2 (%3). %4 of the %5 ways the drawn numbers can fall among yours meet a line in more than %6. %7 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schönheim&apos;s bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a counting bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel cannot be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ticket&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel was not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in My tickets as &apos;%1&apos;; it is checked after every draw.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
