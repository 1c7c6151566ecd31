<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>ChanceVerdictText</name>
    <message>
        <source>There are no draws to test.</source>
        <translation>Il n’y a aucun tirage à tester.</translation>
    </message>
    <message>
        <source>These %1 look like a fair draw: no number is drawn more or less often than chance explains (smallest adjusted %2), nor absent longer than chance explains (smallest adjusted %3).</source>
        <translation>Ces %1 ressemblent à un tirage équitable&#xa0;: aucun numéro n’est tiré plus ou moins souvent que le hasard ne l’explique (le plus petit ajusté&#xa0;: %2), ni absent plus longtemps que le hasard ne l’explique (la plus petite ajustée&#xa0;: %3).</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>probabilité</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s)</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>%n tirages</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 more often (%2 where %3 are expected, adjusted %4)</source>
        <translation>%1 plus souvent (%2 quand %3 sont attendus, ajusté&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1 less often (%2 where %3 are expected, adjusted %4)</source>
        <translation>%1 moins souvent (%2 quand %3 sont attendus, ajusté&#xa0;: %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, absent from the last %2 (adjusted %3)</source>
        <translation>%1, absent des %2 derniers (ajustée&#xa0;: %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>In these %1 one number is drawn more or less often than chance explains: %2.</source>
        <translation>Dans ces %1, un numéro est tiré plus ou moins souvent que le hasard ne l’explique&#xa0;: %2.</translation>
    </message>
    <message>
        <source>In these %1 %2 numbers are drawn more or less often than chance explains: %3.</source>
        <translation>Dans ces %1, %2 numéros sont tirés plus ou moins souvent que le hasard ne l’explique&#xa0;: %3.</translation>
    </message>
    <message>
        <source>No number of these %1 stands out (smallest adjusted %2), though the counts as a whole are spread more widely than a fair draw usually spreads them (%3).</source>
        <translation>Aucun numéro de ces %1 ne se démarque (le plus petit ajusté&#xa0;: %2), mais l’ensemble des comptes est plus dispersé qu’un tirage équitable ne le fait d’habitude (%3).</translation>
    </message>
    <message>
        <source>No number of these %1 is drawn more or less often than chance explains (smallest adjusted %2).</source>
        <translation>Aucun numéro de ces %1 n’est tiré plus ou moins souvent que le hasard ne l’explique (le plus petit ajusté&#xa0;: %2).</translation>
    </message>
    <message>
        <source> One number has been absent longer than chance explains: %1.</source>
        <translation> Un numéro est absent depuis plus longtemps que le hasard ne l’explique&#xa0;: %1.</translation>
    </message>
    <message>
        <source> %1 numbers have been absent longer than chance explains: %2.</source>
        <translation> %1 numéros sont absents depuis plus longtemps que le hasard ne l’explique&#xa0;: %2.</translation>
    </message>
    <message>
        <source> This draw is a stand-in, not a real result.</source>
        <translation> Ce tirage est un tirage de remplacement, pas un vrai résultat.</translation>
    </message>
    <message>
        <source> All %1 of these draws are stand-ins, not real results.</source>
        <translation> Ces %1 tirages sont tous des tirages de remplacement, pas de vrais résultats.</translation>
    </message>
    <message numerus="yes">
        <source> %n of these %1 are stand-ins, not real results.</source>
        <translation>
            <numerusform> %n de ces %1 est un tirage de remplacement, pas un vrai résultat.</numerusform>
            <numerusform> %n de ces %1 sont des tirages de remplacement, pas de vrais résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>gap chance</source>
        <translation>probabilité d’absence</translation>
    </message>
</context>
<context>
    <name>ChanceView</name>
    <message>
        <source>Count the &amp;bonus number</source>
        <translation>Compter le numéro &amp;complémentaire</translation>
    </message>
    <message>
        <source>&amp;Draws:</source>
        <translation>&amp;Tirages&#xa0;:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Tiré</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Fair range (95%)</source>
        <translation>Plage équitable (95 %)</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation>p ajusté</translation>
    </message>
    <message>
        <source>Stands out</source>
        <translation>Se démarque</translation>
    </message>
    <message>
        <source>Gap (draws)</source>
        <translation>Absence (tirages)</translation>
    </message>
    <message>
        <source>Raw gap chance</source>
        <translation>Probabilité brute de l’absence</translation>
    </message>
    <message>
        <source>Chance of so long a gap</source>
        <translation>Probabilité d’une absence aussi longue</translation>
    </message>
    <message>
        <source>Numbers so long absent</source>
        <translation>Numéros absents aussi longtemps</translation>
    </message>
    <message>
        <source>p is the exact two-sided chance of a count so far from the expected: the doubled smaller tail, capped at 1. The fair range holds a number&apos;s count in 95 of 100 fair histories, so with every number tested a few fall outside it by chance alone; the adjusted p allows for that, and so does the chance of so long a gap (the raw gap chance is the number&apos;s alone). The verdict holds each of its three tests (the counts, their spread, the gaps) at a third of 5%, so that a fair draw sets off no more than 5 false alarms in 100. A fair draw has no memory: a number long absent is no more likely to come up in the next draw, nor one drawn often less likely.</source>
        <translation>p est la probabilité exacte, bilatérale, d’un compte aussi éloigné de l’attendu&#xa0;: la plus petite queue doublée, au plus 1. La plage équitable contient le compte d’un numéro dans 95 historiques équitables sur 100; comme tous les numéros sont testés, quelques-uns en sortent par le seul hasard. Le p ajusté en tient compte, tout comme la probabilité d’une absence aussi longue (la probabilité brute ne vaut que pour le numéro). Le verdict fait chacun de ses trois tests (les comptes, leur dispersion, les absences) au tiers de 5 %, pour qu’un tirage équitable ne donne pas plus de 5 fausses alertes sur 100. Un tirage équitable n’a pas de mémoire&#xa0;: un numéro longtemps absent n’a pas plus de chances de sortir au prochain tirage, ni un numéro souvent tiré moins de chances.</translation>
    </message>
    <message numerus="yes">
        <source>Every draw - %n Draws</source>
        <translation>
            <numerusform>Tous les tirages - %n tirage</numerusform>
            <numerusform>Tous les tirages - %n tirages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n Draws</source>
        <translation>
            <numerusform>%1 - %n tirage</numerusform>
            <numerusform>%1 - %n tirages</numerusform>
        </translation>
    </message>
    <message>
        <source>All the counts together, against a fair draw: %1 on %2 degrees of freedom, p = %3.</source>
        <translation>Tous les comptes ensemble, contre un tirage équitable&#xa0;: %1 pour %2 degrés de liberté, p = %3.</translation>
    </message>
    <message>
        <source>more often</source>
        <translation>plus souvent</translation>
    </message>
    <message>
        <source>less often</source>
        <translation>moins souvent</translation>
    </message>
    <message>
        <source>long absent</source>
        <translation>longtemps absent</translation>
    </message>
    <message>
        <source>%1, long absent</source>
        <translation>%1, longtemps absent</translation>
    </message>
    <message>
        <source>%1, never drawn</source>
        <translation>%1, jamais tiré</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Past 2 Years</source>
        <translation>2 dernières années</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>6 derniers mois</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>3 derniers mois</translation>
    </message>
    <message>
        <source>Past 6 Weeks</source>
        <translation>6 dernières semaines</translation>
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
        <translation>Combien de fois chaque numéro a été tiré, et la plage d’un tirage équitable</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Tiré</translation>
    </message>
    <message>
        <source>Drawn, stands out</source>
        <translation>Tiré, se démarque</translation>
    </message>
    <message>
        <source>Fair range (95%)</source>
        <translation>Plage équitable (95 %)</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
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
    <name>Dialog</name>
    <message>
        <source>About </source>
        <translation>À propos </translation>
    </message>
    <message>
        <source>for Linux, Qt 6 and Up</source>
        <translation>pour Linux, Qt 6 et plus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set of %1 Random</source>
        <translation>série de %1 numéros</translation>
    </message>
    <message>
        <source>Frequency Analyses Help</source>
        <translation>Analyse des fréquences – Aide</translation>
    </message>
    <message>
        <source>Analyze how many Times Numbers were drawn during Indicated Period of Time.</source>
        <translation>Combien de fois chaque numéro a été tiré pendant la période indiquée.</translation>
    </message>
    <message>
        <source>Select Time-Period from &apos;Time-Period&apos; Pop-Up Menu.</source>
        <translation>Choisir la période dans le menu «&#xa0;Période&#xa0;».</translation>
    </message>
    <message>
        <source>Possible Selections:</source>
        <translation>Choix possibles&#xa0;:</translation>
    </message>
    <message>
        <source>1. Past 2 Years</source>
        <translation>1. 2 dern. ans</translation>
    </message>
    <message>
        <source>2. Past Year</source>
        <translation>2. Dern. année</translation>
    </message>
    <message>
        <source>3. Past 6 Months</source>
        <translation>3. 6 derniers mois</translation>
    </message>
    <message>
        <source>4. Past 3 Months</source>
        <translation>4. 3 derniers mois</translation>
    </message>
    <message>
        <source>5. Past 6 Weeks</source>
        <translation>5. 6 dern. semaines</translation>
    </message>
    <message>
        <source>To change to Bonus Numbers Included or Excluded press Appropriate Button.</source>
        <translation>Pour inclure ou exclure les numéros complémentaires, cliquer sur le bouton voulu.</translation>
    </message>
    <message>
        <source>Regression Analyses Help</source>
        <translation>Analyse de régression – Aide</translation>
    </message>
    <message>
        <source>Analyze Frequency and Regression of Drawings during Indicated Period of Time.</source>
        <translation>Fréquence et régression des tirages pendant la période indiquée.</translation>
    </message>
    <message>
        <source>Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in Brackets) of Drawing for Indicated Number.</source>
        <translation>Le texte en couleur donne le facteur de régression, le coefficient de corrélation et la fréquence (attendue entre parenthèses) du numéro indiqué.</translation>
    </message>
    <message>
        <source>Each Color is attributed to a Particular Time-Period.</source>
        <translation>Chaque couleur correspond à une période.</translation>
    </message>
    <message>
        <source>Positive Regression Factor means Increasing the Number Drawing Frequency during Tested Time-Period, Negative means Decreasing.</source>
        <translation>Un facteur positif signifie que la fréquence du numéro a augmenté pendant la période, un facteur négatif qu’elle a diminué.</translation>
    </message>
    <message>
        <source>Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).</source>
        <translation>Le coefficient de corrélation dit à quel point la droite de régression suit la hausse ou la baisse réelle de la fréquence; entre parenthèses, en pour cent. La meilleure corrélation possible = 1 ou -1 (100&#xa0;%).</translation>
    </message>
    <message>
        <source>Graphic Representation of Regression for Particular Time-Period is shown on Graph as a Colored Line. Vertical Lines show Actual Drawings.</source>
        <translation>La régression de chaque période est tracée en couleur sur le graphique. Les lignes verticales montrent les tirages réels.</translation>
    </message>
    <message>
        <source>To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up &apos;Number to Test&apos; Menu.</source>
        <translation>Pour choisir le numéro à tester, utiliser les boutons Up/Dn ou le menu «&#xa0;Numéro à tester&#xa0;».</translation>
    </message>
    <message>
        <source>Conjunction Analyses Help</source>
        <translation>Analyse des conjonctions – Aide</translation>
    </message>
    <message>
        <source>Analyze how many Times Numbers were drawn with Particular Number during Indicated Period of Time.</source>
        <translation>Combien de fois chaque numéro a été tiré avec un numéro donné pendant la période indiquée.</translation>
    </message>
    <message>
        <source>Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on Graph for that Number.</source>
        <translation>Choisir le numéro à tester d’un clic gauche sur le numéro ou sur sa ligne verticale du graphique.</translation>
    </message>
    <message>
        <source>&apos;OVERDUE&apos; Chart Analyses Help</source>
        <translation>Tableau «&#xa0;EN RETARD&#xa0;» – Aide</translation>
    </message>
    <message>
        <source>Analyze which Numbers are &apos;OVERDUE&apos; for Drawing and Should be drawn in Near Future, if there is a Tendency for the Frequencies to become &apos;Equal&apos;.</source>
        <translation>Quels numéros sont «&#xa0;EN RETARD&#xa0;» et devraient sortir bientôt, si les fréquences tendaient à devenir «&#xa0;égales&#xa0;».</translation>
    </message>
    <message>
        <source>Numbers are rated from 0 to 10, 0 meaning very &apos;HOT&apos; Number, drawn very Often Recently, and 10 meaning very &apos;COLD&apos; Number, &apos;OVERDUE&apos; for Drawing(?).</source>
        <translation>Cote de 0 à 10&#xa0;: 0, un numéro très «&#xa0;CHAUD&#xa0;», tiré souvent ces derniers temps; 10, un numéro très «&#xa0;FROID&#xa0;», «&#xa0;EN RETARD&#xa0;»&#xa0;(?).</translation>
    </message>
    <message>
        <source>Frequency Chart Help</source>
        <translation>Tableau des fréquences – Aide</translation>
    </message>
    <message>
        <source>Analyze Number of Times Numbers were drawn from Friday June 10, 1994 (Day One for Canadian Lotto Super 7) to Selected Date.</source>
        <translation>Combien de fois chaque numéro a été tiré du vendredi 10 juin 1994 (premier tirage du Lotto Super 7) à la date choisie.</translation>
    </message>
    <message>
        <source>First select End-Date for the Chart, then View the Chart.</source>
        <translation>Choisir d’abord la date de fin, puis afficher le tableau.</translation>
    </message>
    <message>
        <source>Frequency Chart - Select Date Help</source>
        <translation>Tableau des fréquences, choix de la date – Aide</translation>
    </message>
    <message>
        <source>First select End-Date for the Chart.</source>
        <translation>Choisir d’abord la date de fin.</translation>
    </message>
    <message>
        <source>To select Date:</source>
        <translation>Choisir la date&#xa0;:</translation>
    </message>
    <message>
        <source>Use &apos;Go Back&apos; or/and &apos;Go Forward&apos; Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, or/and</source>
        <translation>Menus «&#xa0;Reculer&#xa0;» et «&#xa0;Avancer&#xa0;»&#xa0;: reculer ou avancer de 100, 200, 500 ou 1000 tirages, et/ou</translation>
    </message>
    <message>
        <source>Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Friday June 10, 1994), or to Last Entered Draw.</source>
        <translation>cliquer sur les boutons&#xa0;: 1 tirage en arrière, 8 en arrière, 1 en avant, 8 en avant, premier tirage (vendredi 10 juin 1994) ou dernier tirage.</translation>
    </message>
    <message>
        <source>When Date is selected click on &apos;View Chart&apos; Button to View the Chart.</source>
        <translation>La date choisie, cliquer sur «&#xa0;Voir le tableau&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;PATTERNS&apos; Analyses Help</source>
        <translation>«&#xa0;MOTIFS&#xa0;» – Aide</translation>
    </message>
    <message>
        <source>Analyze &apos;Patterns&apos; composed from Past Two Year Draws.</source>
        <translation>Les «&#xa0;motifs&#xa0;» des tirages des deux dernières années.</translation>
    </message>
    <message>
        <source>Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color.</source>
        <translation>Chaque petit trait magenta est un tirage d’un numéro; chaque numéro a sa rangée de traits. Le numéro indiqué est surligné en jaune.</translation>
    </message>
    <message>
        <source>To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest.</source>
        <translation>Pour changer de numéro, cliquer (bouton gauche) sur la rangée ou le tirage voulu.</translation>
    </message>
    <message>
        <source>Enter New or Change Old Data Help</source>
        <translation>Saisie des tirages – Aide</translation>
    </message>
    <message>
        <source>Entering Numbers of New Draw or Changing Number(s) of Old Data.</source>
        <translation>Saisir un nouveau tirage ou corriger un ancien.</translation>
    </message>
    <message>
        <source>First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the Input.</source>
        <translation>Choisir la date, saisir ou corriger les numéros, puis enregistrer.</translation>
    </message>
    <message>
        <source>Enter New or Change Old Data - Select Date Help</source>
        <translation>Saisie des tirages, choix de la date – Aide</translation>
    </message>
    <message>
        <source>Enter New or Change Old Number(s) (up to 208 Draws Back).</source>
        <translation>Saisir ou corriger des numéros (jusqu’à 208 tirages en arrière).</translation>
    </message>
    <message>
        <source>First select Date for Changes.</source>
        <translation>Choisir d’abord la date.</translation>
    </message>
    <message>
        <source>Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.</source>
        <translation>Cliquer sur les boutons&#xa0;: 1 tirage en arrière, 8 en arrière, 1 en avant, 8 en avant ou dernier tirage.</translation>
    </message>
    <message>
        <source>When Date is selected click on &apos;Enter/Change Data&apos; Button to do the Input.</source>
        <translation>La date choisie, cliquer sur «&#xa0;Saisir/corriger&#xa0;».</translation>
    </message>
    <message>
        <source>Enter New or Change Old Numbers for Selected Date.</source>
        <translation>Saisir ou corriger les numéros de la date choisie.</translation>
    </message>
    <message>
        <source>New Numbers: to enter Regular Number click Left Mouse Button over Number. Selected Number will be inside Red Rectangle. To enter Bonus Number click Right Mouse Button over Number. Selected Number will be inside Magenta Rectangle.</source>
        <translation>Nouveaux numéros&#xa0;: clic gauche sur un numéro pour un numéro régulier (encadré rouge); clic droit pour le numéro complémentaire (encadré magenta).</translation>
    </message>
    <message>
        <source>Old Numbers: to change Regular Number First deselect Unwanted Number by clicking Left Mouse Button over the Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse Button over Desired Number.</source>
        <translation>Anciens numéros&#xa0;: pour changer un numéro régulier, le désélectionner d’un clic gauche (l’encadré rouge disparaît), puis cliquer sur le nouveau.</translation>
    </message>
    <message>
        <source>Selected Number will be Inside a Red Rectangle. To change Bonus Number just click Right Mouse Button over Desired Number. No Deselection is required. New Selected Bonus Number will be Inside a Magenta Rectangle.</source>
        <translation>Il sera encadré de rouge. Pour changer le numéro complémentaire, clic droit sur le nouveau, sans désélectionner&#xa0;: il sera encadré de magenta.</translation>
    </message>
    <message>
        <source>When done, and Input is Valid, Message: &apos;Data is VALID and CAN be Saved&apos; appears. Now, save New Input by Clicking &apos;Save New Data and Exit&apos; (top) Button. To abandon Entering just Click &apos;Exit without Saving&apos; Button.</source>
        <translation>Une saisie valide affiche «&#xa0;Données VALIDES, enregistrement POSSIBLE&#xa0;». Enregistrer avec le bouton du haut; pour abandonner, cliquer sur «&#xa0;Quitter sans enregistrer&#xa0;».</translation>
    </message>
    <message>
        <source>Archives and Trend Graph Help</source>
        <translation>Archives et tendances – Aide</translation>
    </message>
    <message>
        <source>Analyze Frequency Trend Graph of Number Drawing from Selected Date.</source>
        <translation>Graphique de la tendance des fréquences depuis la date choisie.</translation>
    </message>
    <message>
        <source>First select Start-Date for Graph, then View the Graph.</source>
        <translation>Choisir la date de début, puis voir le graphique.</translation>
    </message>
    <message>
        <source>Archives and Trend Graph - Select Date Help</source>
        <translation>Archives et tendances, choix de la date – Aide</translation>
    </message>
    <message>
        <source>Analyze Frequency Trend of Numbers Drawing from Selected Date.</source>
        <translation>Tendance des fréquences des numéros depuis la date choisie.</translation>
    </message>
    <message>
        <source>First select Start-Date for the Graph.</source>
        <translation>Choisir d’abord la date de début.</translation>
    </message>
    <message>
        <source>Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Friday June 10, 1994), or to the Last Entered Draw.</source>
        <translation>cliquer sur les boutons&#xa0;: 1 tirage en arrière, 8 en arrière, 1 en avant, 8 en avant, premier tirage (vendredi 10 juin 1994) ou dernier tirage.</translation>
    </message>
    <message>
        <source>When Date is Selected click on &apos;View Graph&apos; Button to View the Graph.</source>
        <translation>La date choisie, cliquer sur «&#xa0;Voir le graphique&#xa0;».</translation>
    </message>
    <message>
        <source>Trend Graph Help</source>
        <translation>Graphique des tendances – Aide</translation>
    </message>
    <message>
        <source>Graph shows Frequency Trend of Number Drawing between two Indicated Dates.</source>
        <translation>Tendance de la fréquence d’un numéro entre les deux dates indiquées.</translation>
    </message>
    <message>
        <source>When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, when it goes Down, Frequency was Decreasing.</source>
        <translation>Quand la ligne rouge monte, la fréquence du numéro augmentait; quand elle descend, elle diminuait.</translation>
    </message>
    <message>
        <source>Skipping Habit Table Help</source>
        <translation>Tableau des absences – Aide</translation>
    </message>
    <message>
        <source>Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time.</source>
        <translation>Les absences d’un numéro entre ses sorties pendant la période indiquée.</translation>
    </message>
    <message>
        <source>6. Since Day One (Friday June 10, 1994)</source>
        <translation>6. Depuis le début (vendredi 10 juin 1994)</translation>
    </message>
    <message>
        <source>Random Number Generator Help</source>
        <translation>Numéros au hasard – Aide</translation>
    </message>
    <message>
        <source>Generate a Set of 7 Random Numbers.</source>
        <translation>Tirer une série de 7 numéros au hasard.</translation>
    </message>
    <message>
        <source>To generate New Set of Random Numbers click on &apos;Generate New Random Numbers&apos; Button.</source>
        <translation>Pour une nouvelle série, cliquer sur «&#xa0;Nouveaux numéros au hasard&#xa0;».</translation>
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
    <name>DropImport</name>
    <message>
        <source>The draws cannot be imported: %1.</source>
        <translation>Les tirages ne peuvent pas être importés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was imported: the saved %1 history %2 cannot be used: %3.</source>
        <translation>Rien n’a été importé&#xa0;: l’historique enregistré du %1, %2, ne peut pas être utilisé&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1.</source>
        <translation>Rien n’a été importé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:</source>
        <translation>Rien n’a été importé de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Import one of them with: %1</source>
        <translation>Pour en importer un&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import the draw results of %1?</source>
        <translation>Importer les résultats des tirages de %1?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The draws of %1 have been imported. Choose %1 in the Game menu to see them.</source>
        <translation>Les tirages du %1 ont été importés. Choisissez %1 dans le menu Jeu pour les voir.</translation>
    </message>
    <message>
        <source>Nothing was imported: the saved history was changed outside this window since it was read.</source>
        <translation>Rien n’a été importé&#xa0;: l’historique enregistré a été modifié hors de cette fenêtre depuis sa lecture.</translation>
    </message>
    <message>
        <source>The draws could not be imported: %1.</source>
        <translation>Les tirages n’ont pas pu être importés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Rien n’a changé.</translation>
    </message>
    <message>
        <source>The import failed: %1.</source>
        <translation>L’importation a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The draw results of %1 have been imported.</source>
        <translation>Les résultats des tirages de %1 ont été importés.</translation>
    </message>
    <message>
        <source>Choose %1 in the Game menu to see them.</source>
        <translation>Choisissez %1 dans le menu Jeu pour les voir.</translation>
    </message>
    <message>
        <source>Import the file again.</source>
        <translation>Importez le fichier de nouveau.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Rien n’a été écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>Results files (*.csv *.zip)</source>
        <translation>Fichiers de résultats (*.csv *.zip)</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>The saved history %1 cannot be used: %2.</source>
        <translation>L’historique enregistré %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) of %1 exported to %2.</source>
        <translation>
            <numerusform>%n tirage de %1 exporté dans %2.</numerusform>
            <numerusform>%n tirages de %1 exportés dans %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Tickets</source>
        <translation>Exporter les billets</translation>
    </message>
    <message>
        <source>The saved tickets cannot be read: %1.</source>
        <translation>Les billets enregistrés ne peuvent pas être lus&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No ticket of %1 is saved; add one in My tickets.</source>
        <translation>Aucun billet de %1 n’est enregistré; ajoutez-en un dans Mes billets.</translation>
    </message>
    <message>
        <source>Export &amp;tickets...</source>
        <translation>Exporter les &amp;billets…</translation>
    </message>
    <message>
        <source>&amp;Import results...</source>
        <translation>Importer des &amp;résultats…</translation>
    </message>
    <message>
        <source>Export &amp;history...</source>
        <translation>Exporter l’&amp;historique…</translation>
    </message>
    <message numerus="yes">
        <source>%n ticket(s) of %1 exported to %2.</source>
        <translation>
            <numerusform>%n billet de %1 exporté dans %2.</numerusform>
            <numerusform>%n billets de %1 exportés dans %2.</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n Draws</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>%n tirages</numerusform>
        </translation>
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
        <source>%1 in play: %n Draws</source>
        <translation>
            <numerusform>%1 en jeu : %n tirage</numerusform>
            <numerusform>%1 en jeu : %n tirages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Lotto Super 7</source>
        <translation>Lotto Super 7</translation>
    </message>
    <message>
        <source>Lotto Max</source>
        <translation>Lotto Max</translation>
    </message>
    <message>
        <source>Lotto 6/49</source>
        <translation>Lotto 6/49</translation>
    </message>
</context>
<context>
    <name>HistoryReload</name>
    <message>
        <source>the saved history file cannot be written (%1)</source>
        <translation>le fichier de l’historique ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>The history has been read again from the file.</source>
        <translation>L’historique a été relu dans le fichier.</translation>
    </message>
    <message>
        <source>The file is gone; the program continues from its built-in history.</source>
        <translation>Le fichier a disparu; le programme continue avec son historique intégré.</translation>
    </message>
    <message>
        <source>The file is gone; the program continues with no draws.</source>
        <translation>Le fichier a disparu; le programme continue sans tirages.</translation>
    </message>
    <message>
        <source>the saved history file cannot be used (%1)</source>
        <translation>le fichier de l’historique ne peut pas être utilisé (%1)</translation>
    </message>
    <message>
        <source>The file cannot be read now (%1), so the history shown is kept and nothing more will be saved in this run.</source>
        <translation>Le fichier ne peut pas être lu pour l’instant (%1)&#xa0;: l’historique affiché est gardé, et plus rien ne sera enregistré pendant cette session.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>game: %1</source>
        <translation>jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>rows read: %1</source>
        <translation>lignes lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>lignes sautées&#xa0;: %1</translation>
    </message>
    <message>
        <source>draws replaced: %1 (%2 with other numbers)</source>
        <translation>tirages remplacés&#xa0;: %1 (%2 par d’autres numéros)</translation>
    </message>
    <message>
        <source>draws added: %1</source>
        <translation>tirages ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 draws replaced: %2 (%3 with other numbers)</source>
        <translation>tirages %1 remplacés&#xa0;: %2 (%3 par d’autres numéros)</translation>
    </message>
    <message>
        <source>%1 draws added: %2</source>
        <translation>tirages %1 ajoutés&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 draws dropped: %2</source>
        <translation>tirages %1 retirés&#xa0;: %2</translation>
    </message>
    <message>
        <source>history: %1 draws, %2..%3</source>
        <translation>historique&#xa0;: %1 tirages, du %2 au %3</translation>
    </message>
    <message>
        <source>history: 0 draws</source>
        <translation>historique&#xa0;: aucun tirage</translation>
    </message>
    <message>
        <source>%1 draws: %2</source>
        <translation>tirages %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>stand-ins remaining: 0</source>
        <translation>tirages de remplacement restants&#xa0;: 0</translation>
    </message>
    <message>
        <source>tickets checked: %1, none won</source>
        <translation>billets vérifiés&#xa0;: %1, aucun gagnant</translation>
    </message>
    <message>
        <source>ticket %1 line %2 won a %3 prize on %4</source>
        <translation>le billet %1, ligne %2, a gagné un lot %3 le %4</translation>
    </message>
    <message>
        <source>ticket %1 won %2 on %3</source>
        <translation>le billet %1 a gagné %2 le %3</translation>
    </message>
    <message>
        <source>ticket %1 line %2 won %3 on %4</source>
        <translation>le billet %1, ligne %2, a gagné %3 le %4</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>The French translation cannot be found beside the program; the window stays in English.</source>
        <translation>La traduction française est introuvable à côté du programme; la fenêtre reste en anglais.</translation>
    </message>
    <message>
        <source>The language is shown, but it cannot be kept for the next start: the settings cannot be written.</source>
        <translation>La langue est affichée, mais elle ne pourra pas être gardée au prochain démarrage&#xa0;: les réglages ne peuvent pas être écrits.</translation>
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
    <message>
        <source>%1: %2, bonus %3</source>
        <translation>%1&#xa0;: %2, complémentaire %3</translation>
    </message>
    <message>
        <source>, no %1 draws</source>
        <translation>, aucun tirage %1</translation>
    </message>
    <message>
        <source>, one %1 draw</source>
        <translation>, un tirage %1</translation>
    </message>
    <message numerus="yes">
        <source>, %n %1 draws</source>
        <translation>
            <numerusform>, %n tirage %1</numerusform>
            <numerusform>, %n tirages %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Number to Test</source>
        <translation>Numéro à tester</translation>
    </message>
    <message>
        <source>Time Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Past 2 Years</source>
        <translation>2 dernières années</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>6 derniers mois</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>3 derniers mois</translation>
    </message>
    <message>
        <source>Past 6 Weeks</source>
        <translation>6 dernières semaines</translation>
    </message>
    <message>
        <source>Since Day One</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>  100 Draws</source>
        <translation>  100 tirages</translation>
    </message>
    <message>
        <source>  200 Draws</source>
        <translation>  200 tirages</translation>
    </message>
    <message>
        <source>  500 Draws</source>
        <translation>  500 tirages</translation>
    </message>
    <message>
        <source>1000 Draws</source>
        <translation>1000 tirages</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>À propos de Morvane</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>J&amp;oueur</translation>
    </message>
    <message>
        <source>&amp;My tickets</source>
        <translation>&amp;Mes billets</translation>
    </message>
    <message>
        <source>&amp;Wheels</source>
        <translation>&amp;Systèmes réducteurs</translation>
    </message>
    <message>
        <source>&amp;Is it chance?</source>
        <translation>&amp;Est-ce le hasard?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilités</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Frequency Analyzer Help</source>
        <translation>Analyse des fréquences – Aide</translation>
    </message>
    <message>
        <source>Regression Analyzer Help</source>
        <translation>Analyse de régression – Aide</translation>
    </message>
    <message>
        <source>Conjunction Analyzer Help</source>
        <translation>Analyse des conjonctions – Aide</translation>
    </message>
    <message>
        <source>&apos;OVERDUE&apos; Chart Help</source>
        <translation>Tableau «&#xa0;EN RETARD&#xa0;» – Aide</translation>
    </message>
    <message>
        <source>Frequency Chart Help</source>
        <translation>Tableau des fréquences – Aide</translation>
    </message>
    <message>
        <source>&apos;Patterns&apos; Help</source>
        <translation>«&#xa0;Motifs&#xa0;» – Aide</translation>
    </message>
    <message>
        <source>Skipping Habit Table Help</source>
        <translation>Tableau des absences – Aide</translation>
    </message>
    <message>
        <source>Archives and Trend Graph Help</source>
        <translation>Archives et tendances – Aide</translation>
    </message>
    <message>
        <source>Enter New or Change Old Data Help</source>
        <translation>Saisie des tirages – Aide</translation>
    </message>
    <message>
        <source>Random Generator Help</source>
        <translation>Numéros au hasard – Aide</translation>
    </message>
    <message>
        <source>Past 1 Year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Frequency Chart - Select Date Help</source>
        <translation>Tableau des fréquences, choix de la date – Aide</translation>
    </message>
    <message>
        <source>Patterns Help</source>
        <translation>Motifs – Aide</translation>
    </message>
    <message>
        <source>Entering New or Changing Old Data Help</source>
        <translation>Saisie des tirages, choix de la date – Aide</translation>
    </message>
    <message>
        <source>Archives and Trend Graph - Select Date Help</source>
        <translation>Archives et tendances, choix de la date – Aide</translation>
    </message>
    <message>
        <source>Random Number Generator Help</source>
        <translation>Numéros au hasard – Aide</translation>
    </message>
    <message>
        <source>Trend Graph Help</source>
        <translation>Graphique des tendances – Aide</translation>
    </message>
</context>
<context>
    <name>OddsView</name>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Era:</source>
        <translation>Pé&amp;riode&#xa0;:</translation>
    </message>
    <message>
        <source>Prize category</source>
        <translation>Catégorie de lot</translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation>Numéro complémentaire</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Odds, one line</source>
        <translation>Chances, une ligne</translation>
    </message>
    <message>
        <source>Odds, one play</source>
        <translation>Chances, une participation</translation>
    </message>
    <message>
        <source>Chance, one play</source>
        <translation>Probabilité, une participation</translation>
    </message>
    <message>
        <source>Every line has exactly these odds, whatever numbers it holds: no choice of numbers, past draws or system makes a line more likely to win.</source>
        <translation>Chaque ligne a exactement ces chances, quels que soient ses numéros&#xa0;: aucun choix de numéros, aucun tirage passé ni aucun système ne rend une ligne plus susceptible de gagner.</translation>
    </message>
    <message>
        <source>From %1: %2 of 1 to %3</source>
        <translation>Dès le %1&#xa0;: %2 numéros de 1 à %3</translation>
    </message>
    <message>
        <source>A line is %1 numbers of 1 to %2: there are %3 different lines, one of them drawn. </source>
        <translation>Une ligne compte %1 numéros de 1 à %2&#xa0;: il y a %3 lignes différentes, dont une est tirée. </translation>
    </message>
    <message>
        <source>A play is one line. </source>
        <translation>Une participation est une ligne. </translation>
    </message>
    <message>
        <source>Any prize: %1 a line, %2 a play.</source>
        <translation>Un lot, quel qu’il soit&#xa0;: %1 par ligne, %2 par participation.</translation>
    </message>
    <message>
        <source>A play is %1 different lines. Any prize: %2 a line. Prizes per play, on average: %3. Chance that a play wins a prize: %4.</source>
        <translation>Une participation compte %1 lignes différentes. Un lot, quel qu’il soit&#xa0;: %2 par ligne. Lots par participation, en moyenne&#xa0;: %3. Probabilité qu’une participation gagne un lot&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Per play, on average</source>
        <translation>Par participation, en moyenne</translation>
    </message>
    <message>
        <source>on the line</source>
        <translation>sur la ligne</translation>
    </message>
    <message>
        <source>not on the line</source>
        <translation>pas sur la ligne</translation>
    </message>
    <message>
        <source>either way</source>
        <translation>peu importe</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 sur %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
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
        <translation>&amp;Est-ce le hasard?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilités</translation>
    </message>
    <message>
        <source>Morvane - Player</source>
        <translation>Morvane - Joueur</translation>
    </message>
</context>
<context>
    <name>PrizeCategory</name>
    <message>
        <source> + bonus</source>
        <translation> + complémentaire</translation>
    </message>
    <message>
        <source> jackpot</source>
        <translation> gros lot</translation>
    </message>
    <message>
        <source> free play</source>
        <translation> participation gratuite</translation>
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
    <name>ScreenPicture</name>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>L’image n’a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>ScreenText</name>
    <message numerus="yes">
        <source>(%n Draws)</source>
        <comment>after a date</comment>
        <translation>
            <numerusform>(%n tirage)</numerusform>
            <numerusform>(%n tirages)</numerusform>
        </translation>
    </message>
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
    <message numerus="yes">
        <source>skips of %n draws</source>
        <translation>
            <numerusform>écarts de %n tirage</numerusform>
            <numerusform>écarts de %n tirages</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program starts from its built-in history.</source>
        <translation>Le programme démarre avec son historique intégré.</translation>
    </message>
    <message>
        <source>The program starts with no draws of %1.</source>
        <translation>Le programme démarre sans aucun tirage du %1.</translation>
    </message>
    <message>
        <source>the saved history file cannot be written (%1)</source>
        <translation>le fichier de l’historique ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>The saved draw history %1 cannot be written: %2.</source>
        <translation>L’historique des tirages %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Its draws are shown, but nothing will be saved in this run. Check the file&apos;s and its folder&apos;s permissions and the free disk space, then start the program again.</source>
        <translation>Ses tirages sont affichés, mais rien ne sera enregistré pendant cette session. Vérifiez les permissions du fichier et de son dossier et l’espace libre sur le disque, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>the saved history file cannot be used in this run (%1)</source>
        <translation>le fichier de l’historique ne peut pas servir pendant cette session (%1)</translation>
    </message>
    <message>
        <source>The saved draw history %1 cannot be used: %2.</source>
        <translation>L’historique des tirages %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>It is left untouched and nothing will be saved in this run.</source>
        <translation>Il est laissé tel quel et rien ne sera enregistré pendant cette session.</translation>
    </message>
    <message>
        <source>The saved draw history %1 could not be used: %2.</source>
        <translation>L’historique des tirages %1 n’a pas pu être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Il a été conservé sous %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside (%1), so it is left untouched and nothing will be saved in this run.</source>
        <translation>Il n’a pas pu être mis de côté (%1)&#xa0;: il est laissé tel quel et rien ne sera enregistré pendant cette session.</translation>
    </message>
    <message>
        <source>the saved history found at start-up could not be moved aside, so nothing is written over it</source>
        <translation>l’historique trouvé au démarrage n’a pas pu être mis de côté; rien n’est donc écrit par-dessus</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Save Table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2</source>
        <translation>Le tableau n’a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
</context>
<context>
    <name>TicketEditDialog</name>
    <message>
        <source>Add a ticket</source>
        <translation>Ajouter un billet</translation>
    </message>
    <message>
        <source>Change a ticket</source>
        <translation>Modifier un billet</translation>
    </message>
    <message>
        <source>for example 3 9 17 25 33 41 47</source>
        <translation>par exemple 3 9 17 25 33 41 47</translation>
    </message>
    <message>
        <source>none: it plays on</source>
        <translation>aucune&#xa0;: il continue de jouer</translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation>&amp;Numéros&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>No&amp;m&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From (YYYY-MM-DD):</source>
        <translation>&amp;Du (AAAA-MM-JJ)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To (YYYY-MM-DD):</source>
        <translation>&amp;Au (AAAA-MM-JJ)&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>No&amp;te&#xa0;:</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numéro %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Or click the numbers:</source>
        <translation>Ou cliquez sur les numéros&#xa0;:</translation>
    </message>
    <message>
        <source>another ticket is named %1</source>
        <translation>un autre billet s’appelle %1</translation>
    </message>
    <message>
        <source>Ready to save.</source>
        <translation>Prêt à enregistrer.</translation>
    </message>
    <message>
        <source>Add a l&amp;ine</source>
        <translation>Ajouter une l&amp;igne</translation>
    </message>
    <message>
        <source>Remo&amp;ve the line</source>
        <translation>&amp;Retirer la ligne</translation>
    </message>
    <message>
        <source>&amp;Lines:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Ready to save: a ticket of %n lines.</source>
        <translation>
            <numerusform>Prêt à enregistrer&#xa0;: un billet de %n ligne.</numerusform>
            <numerusform>Prêt à enregistrer&#xa0;: un billet de %n lignes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>(no numbers yet)</source>
        <translation>(aucun numéro pour l’instant)</translation>
    </message>
</context>
<context>
    <name>TicketTableModel</name>
    <message>
        <source>plays on</source>
        <translation>continue</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation> + complémentaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Meilleur résultat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1</source>
        <translation>
            <numerusform>%n ligne de %1</numerusform>
            <numerusform>%n lignes de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2%3</source>
        <translation>%1 sur %2%3</translation>
    </message>
</context>
<context>
    <name>TicketWinsNotice</name>
    <message>
        <source>%1 draw %2</source>
        <translation>%1, tirage %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3 on %4</source>
        <translation>%1, ligne %2&#xa0;: %3 le %4</translation>
    </message>
    <message>
        <source>Your saved tickets won once on the new draws:</source>
        <translation>Vos billets enregistrés ont gagné une fois aux nouveaux tirages&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Your saved tickets won %n times on the new draws:</source>
        <translation>
            <numerusform>Vos billets enregistrés ont gagné %n fois aux nouveaux tirages&#xa0;:</numerusform>
            <numerusform>Vos billets enregistrés ont gagné %n fois aux nouveaux tirages&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>And a %1 prize:</source>
        <translation>Et un lot %1&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>And %n %1 prizes:</source>
        <translation>
            <numerusform>Et %n lot %1&#xa0;:</numerusform>
            <numerusform>Et %n lots %1&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Your saved tickets won a %1 prize on the new draws:</source>
        <translation>Vos billets enregistrés ont gagné un lot %1 aux nouveaux tirages&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Your saved tickets won %n %1 prizes on the new draws:</source>
        <translation>
            <numerusform>Vos billets enregistrés ont gagné %n lot %1 aux nouveaux tirages&#xa0;:</numerusform>
            <numerusform>Vos billets enregistrés ont gagné %n lots %1 aux nouveaux tirages&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketsWindow</name>
    <message>
        <source>My tickets: %1</source>
        <translation>Mes billets&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Record of the selected ticket (stand-in draws never count)</source>
        <translation>Bilan du billet choisi (les tirages de remplacement ne comptent jamais)</translation>
    </message>
    <message>
        <source>&amp;Wins per category:</source>
        <translation>&amp;Gains par catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Draws it won:</source>
        <translation>&amp;Tirages gagnants&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Tickets:</source>
        <translation>&amp;Billets&#xa0;:</translation>
    </message>
    <message>
        <source>The saved tickets cannot be read: %1.</source>
        <translation>Les billets enregistrés ne peuvent pas être lus&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No ticket is selected.</source>
        <translation>Aucun billet n’est choisi.</translation>
    </message>
    <message>
        <source>No draw of the history lies in the span of &apos;%1&apos; yet.</source>
        <translation>Aucun tirage de l’historique ne tombe encore dans la période de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1  draw %2  %3</source>
        <translation>%1  tirage %2  %3</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation> + complémentaire</translation>
    </message>
    <message>
        <source>Best match: none</source>
        <translation>Meilleur résultat&#xa0;: aucun</translation>
    </message>
    <message>
        <source>The tickets cannot be saved: %1.</source>
        <translation>Les billets ne peuvent pas être enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The ticket was not saved: %1.</source>
        <translation>Le billet n’a pas été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Remove the ticket %1?</source>
        <translation>Supprimer le billet %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The ticket was not removed: %1.</source>
        <translation>Le billet n’a pas été supprimé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; checked against %n draw(s), %2 to %3;</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» vérifié sur %n tirage, du %2 au %3;</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» vérifié sur %n tirages, du %2 au %3;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n stand-in(s) left out.</source>
        <translation>
            <numerusform> %n tirage de remplacement écarté.</numerusform>
            <numerusform> %n tirages de remplacement écartés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  draw %2  %3 draw %4, all %5 numbers</source>
        <translation>%1  tirage %2  %3, tirage %4, les %5 numéros</translation>
    </message>
    <message>
        <source>%1 draws checked: none in the span.</source>
        <translation>Tirages %1 vérifiés&#xa0;: aucun dans la période.</translation>
    </message>
    <message numerus="yes">
        <source>%1 draws checked: %n.</source>
        <translation>
            <numerusform>Tirages %1 vérifiés&#xa0;: %n.</numerusform>
            <numerusform>Tirages %1 vérifiés&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 draws checked: %n; best match %2 of %3 on %4, draw %5.</source>
        <translation>
            <numerusform>Tirages %1 vérifiés&#xa0;: %n; meilleur résultat %2 sur %3 le %4, tirage %5.</numerusform>
            <numerusform>Tirages %1 vérifiés&#xa0;: %n; meilleur résultat %2 sur %3 le %4, tirage %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best match: %1 of %2%3 on %4</source>
        <translation>Meilleur résultat&#xa0;: %1 sur %2%3 le %4</translation>
    </message>
</context>
<context>
    <name>TimeAxisLine</name>
    <message>
        <source>Two Year Draws</source>
        <translation>Tirages des 2 dernières années</translation>
    </message>
    <message>
        <source>Frequency and Regression Chart</source>
        <translation>Fréquence et régression</translation>
    </message>
    <message>
        <source>&lt;-Two Years Back</source>
        <translation>&lt;-Il y a 2 ans</translation>
    </message>
    <message>
        <source>Present-&gt;</source>
        <translation>Présent-&gt;</translation>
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
    <message numerus="yes">
        <source>%n Draws</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>%n tirages</numerusform>
        </translation>
    </message>
    <message>
        <source>Tested Number: %1</source>
        <translation>Numéro testé : %1</translation>
    </message>
    <message>
        <source>%1: the line ends at %2 on the scale and runs between %3 and %4</source>
        <translation>%1 : la courbe finit à %2 sur l&apos;échelle et va de %3 à %4</translation>
    </message>
</context>
<context>
    <name>UpdateResults</name>
    <message>
        <source>Downloading the results of %1 from %2...</source>
        <translation>Téléchargement des résultats de %1 depuis %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update results</source>
        <translation>Mise à jour des résultats</translation>
    </message>
    <message>
        <source>Nothing was updated: %1.</source>
        <translation>Rien n’a été mis à jour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The results of %1 are not published for download.</source>
        <translation>Les résultats de %1 ne sont pas publiés en téléchargement.</translation>
    </message>
    <message>
        <source>Nothing was updated:

%1</source>
        <translation>Rien n’a été mis à jour&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Nothing was updated: the saved history was changed outside this window since it was read.

%1</source>
        <translation>Rien n’a été mis à jour&#xa0;: l’historique enregistré a été modifié hors de cette fenêtre depuis sa lecture.

%1</translation>
    </message>
    <message>
        <source>The update failed: %1.</source>
        <translation>La mise à jour a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Update results</source>
        <translation>&amp;Mettre à jour les résultats</translation>
    </message>
</context>
<context>
    <name>WheelsWindow</name>
    <message>
        <source>Wheels: %1</source>
        <translation>Systèmes réducteurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your &amp;numbers (%1 to %2 of them)</source>
        <translation>Vos &amp;numéros (de %1 à %2)</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numéro %1</translation>
    </message>
    <message>
        <source>&amp;Guarantee:</source>
        <translation>&amp;Garantie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;matches if</source>
        <translation>&amp;bons numéros si</translation>
    </message>
    <message>
        <source>drawn numbers are among yours; &amp;seconds:</source>
        <translation>numéros tirés sont parmi les vôtres; &amp;secondes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Save as a &amp;ticket...</source>
        <translation>Enregistrer comme bille&amp;t…</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>L&amp;ines:</source>
        <translation>L&amp;ignes&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n number(s) picked.</source>
        <translation>
            <numerusform>%n numéro choisi.</numerusform>
            <numerusform>%n numéros choisis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick %1 to %2 numbers on the grid.</source>
        <translation>Choisissez de %1 à %2 numéros sur la grille.</translation>
    </message>
    <message>
        <source>No wheel: %1.</source>
        <translation>Aucun système&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt…</translation>
    </message>
    <message numerus="yes">
        <source>Searching: %n line(s) so far, the bound is %1.</source>
        <translation>
            <numerusform>Recherche&#xa0;: %n ligne jusqu’ici, la borne est %1.</numerusform>
            <numerusform>Recherche&#xa0;: %n lignes jusqu’ici, la borne est %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: the smallest wheel found until then, proven.</source>
        <translation>Arrêté&#xa0;: le plus petit système trouvé jusque-là, vérifié.</translation>
    </message>
    <message>
        <source>Done: every line proven against the guarantee.</source>
        <translation>Terminé&#xa0;: chaque ligne vérifiée contre la garantie.</translation>
    </message>
    <message>
        <source>%1 lines; no wheel has fewer than %2 (%3). %4 of the %5 ways the drawn numbers can fall among yours meet a line in more than %6. %7 s.</source>
        <translation>%1 lignes; aucun système n’en a moins de %2 (%3). %4 des %5 façons dont les numéros tirés peuvent tomber parmi les vôtres rejoignent une ligne en plus de %6. %7 s.</translation>
    </message>
    <message>
        <source>Schönheim&apos;s bound</source>
        <translation>borne de Schönheim</translation>
    </message>
    <message>
        <source>a counting bound</source>
        <translation>borne de dénombrement</translation>
    </message>
    <message>
        <source>The wheel cannot be saved: %1.</source>
        <translation>Le système ne peut pas être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save the wheel</source>
        <translation>Enregistrer le système</translation>
    </message>
    <message>
        <source>The ticket&apos;s name:</source>
        <translation>Nom du billet&#xa0;:</translation>
    </message>
    <message>
        <source>The wheel was not saved: %1.</source>
        <translation>Le système n’a pas été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Saved in My tickets as &apos;%1&apos;; it is checked after every draw.</source>
        <translation>Enregistré dans Mes billets sous «&#xa0;%1&#xa0;»; il est vérifié après chaque tirage.</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>Morvane cannot start: %1</source>
        <translation>Morvane ne peut pas démarrer&#xa0;: %1</translation>
    </message>
</context>
</TS>
