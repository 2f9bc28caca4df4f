<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ChartOutput</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>The clipboard is not available.</source>
        <translation>Le presse-papiers n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The chart could not be put on the clipboard.</source>
        <translation>Le graphique n&apos;a pas pu être copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>There is no default printer. Set one up and print again.</source>
        <translation>Aucune imprimante par défaut n&apos;est définie. Configurez-en une et relancez l&apos;impression.</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be used.</source>
        <translation>L&apos;imprimante par défaut « %1 » ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>The chart could not be printed: %1 did not accept the job.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé : le travail n&apos;a pas été accepté par %1.</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>The chart could not be drawn as a vector drawing.</source>
        <translation>Le graphique n&apos;a pas pu être dessiné en image vectorielle.</translation>
    </message>
    <message>
        <source>The chart could not be drawn as a bitmap.</source>
        <translation>Le graphique n&apos;a pas pu être dessiné en image matricielle.</translation>
    </message>
</context>
<context>
    <name>ChartPlan</name>
    <message>
        <source>Inactive time</source>
        <translation>Temps inactif</translation>
    </message>
    <message>
        <source>Active time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
</context>
<context>
    <name>ChartToolTip</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4: %5</source>
        <comment>a calendar day: weekday, day, month, year, value</comment>
        <translation>%1 %2 %3 %4 : %5</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <comment>a point&apos;s text, the trend&apos;s name, the trend&apos;s value</comment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 a besoin d&apos;une valeur</translation>
    </message>
</context>
<context>
    <name>GoalSettings</name>
    <message>
        <source>No goal: %1 cannot be read</source>
        <translation>Pas d’objectif : %1 est illisible</translation>
    </message>
    <message>
        <source>No goal: %1 is damaged</source>
        <translation>Pas d’objectif : %1 est endommagé</translation>
    </message>
    <message>
        <source>No goal: the goal in %1 is damaged</source>
        <translation>Pas d’objectif : l’objectif dans %1 est endommagé</translation>
    </message>
    <message>
        <source>The goal could not be kept in %1</source>
        <translation>L’objectif n’a pas pu être enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>is not of the form MEASURE:AMOUNT/day or MEASURE:AMOUNT/week</source>
        <translation>n&apos;a pas la forme MEASURE:AMOUNT/day ou MEASURE:AMOUNT/week</translation>
    </message>
    <message>
        <source>names no measure</source>
        <translation>ne nomme aucune mesure</translation>
    </message>
    <message>
        <source>names a measure that takes no goal</source>
        <translation>nomme une mesure qui n&apos;admet pas d&apos;objectif</translation>
    </message>
    <message>
        <source>has an amount that is not a whole number (for times: hours and minutes, as 2h, 90m or 1h30m)</source>
        <translation>a une quantité qui n&apos;est pas un nombre entier (pour les durées : heures et minutes, comme 2h, 90m ou 1h30m)</translation>
    </message>
    <message>
        <source>has an amount that is not above 0</source>
        <translation>a une quantité qui n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <source>has an amount too large to count</source>
        <translation>a une quantité trop grande pour être comptée</translation>
    </message>
    <message>
        <source>has a span that is neither day nor week</source>
        <translation>a une période qui n&apos;est ni day ni week</translation>
    </message>
    <message>
        <source>Goal: %1 of %2 a day</source>
        <translation>Objectif : %2, %1 par jour</translation>
    </message>
    <message>
        <source>Goal: %1 of %2 a week</source>
        <translation>Objectif : %2, %1 par semaine</translation>
    </message>
    <message>
        <source>Goal: %1 %2 a day</source>
        <translation>Objectif : %2, %1 par jour</translation>
    </message>
    <message>
        <source>Goal: %1 %2 a week</source>
        <translation>Objectif : %2, %1 par semaine</translation>
    </message>
    <message>
        <source>Goal: %1 a day</source>
        <translation>Objectif : %1 par jour</translation>
    </message>
    <message>
        <source>Goal: %1 a week</source>
        <translation>Objectif : %1 par semaine</translation>
    </message>
    <message numerus="yes">
        <source>Met on %1 of %2 day(s) (%3)</source>
        <translation>
            <numerusform>Atteint : %1 sur %2 jour (%3)</numerusform>
            <numerusform>Atteint : %1 sur %2 jours (%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Met in %1 of %2 week(s) (%3)</source>
        <translation>
            <numerusform>Atteint : %1 sur %2 semaine (%3)</numerusform>
            <numerusform>Atteint : %1 sur %2 semaines (%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal streak: %1 day(s) (longest %2)</source>
        <translation>
            <numerusform>Série de l&apos;objectif : %1 jour (la plus longue : %2)</numerusform>
            <numerusform>Série de l&apos;objectif : %1 jours (la plus longue : %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal streak: %1 week(s) (longest %2)</source>
        <translation>
            <numerusform>Série de l&apos;objectif : %1 semaine (la plus longue : %2)</numerusform>
            <numerusform>Série de l&apos;objectif : %1 semaines (la plus longue : %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal met</source>
        <translation>Objectif atteint</translation>
    </message>
    <message>
        <source>Goal not met</source>
        <translation>Objectif non atteint</translation>
    </message>
</context>
<context>
    <name>Groupings</name>
    <message>
        <source>By day of week</source>
        <translation>Par jour de la semaine</translation>
    </message>
    <message>
        <source>By hour of day</source>
        <translation>Par heure du jour</translation>
    </message>
    <message>
        <source>By month of year</source>
        <translation>Par mois de l&apos;année</translation>
    </message>
    <message>
        <source>By day increment</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>By week increment</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>By month increment</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>By day of week and hour</source>
        <translation>Par jour de la semaine et heure</translation>
    </message>
    <message>
        <source> by Day of Week</source>
        <translation> par jour de la semaine</translation>
    </message>
    <message>
        <source> by Hour of Day</source>
        <translation> par heure du jour</translation>
    </message>
    <message>
        <source> by month of Year</source>
        <translation> par mois de l&apos;année</translation>
    </message>
    <message>
        <source> by Day Increment</source>
        <translation> par jour</translation>
    </message>
    <message>
        <source> by Week Increment</source>
        <translation> par semaine</translation>
    </message>
    <message>
        <source> by Month Increment</source>
        <translation> par mois</translation>
    </message>
    <message>
        <source> by Day of Week and Hour</source>
        <translation> par jour de la semaine et heure</translation>
    </message>
    <message>
        <source>&amp;Day of Week</source>
        <translation>&amp;Jour de la semaine</translation>
    </message>
    <message>
        <source>&amp;Hour of Day</source>
        <translation>&amp;Heure du jour</translation>
    </message>
    <message>
        <source>Day &amp;Increment</source>
        <translation>Par jo&amp;ur</translation>
    </message>
    <message>
        <source>&amp;Week Increment</source>
        <translation>Par sema&amp;ine</translation>
    </message>
    <message>
        <source>Mo&amp;nth Increment</source>
        <translation>Par m&amp;ois</translation>
    </message>
    <message>
        <source>Day of Week and Hou&amp;r</source>
        <translation>Jour de la semaine et heu&amp;re</translation>
    </message>
    <message>
        <source>7-day average</source>
        <translation>Moyenne sur 7 jours</translation>
    </message>
    <message>
        <source>4-week average</source>
        <translation>Moyenne sur 4 semaines</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>Moyenne sur 3 mois</translation>
    </message>
    <message>
        <source>By calendar day</source>
        <translation>Par jour du calendrier</translation>
    </message>
    <message>
        <source> by Calendar Day</source>
        <translation> par jour du calendrier</translation>
    </message>
    <message>
        <source>Ca&amp;lendar</source>
        <translation>Ca&amp;lendrier</translation>
    </message>
    <message>
        <source>Month of &amp;Year</source>
        <translation>&amp;Mois de l&apos;année</translation>
    </message>
    <message>
        <source>By project</source>
        <translation>Par projet</translation>
    </message>
    <message>
        <source> by Project</source>
        <translation> par projet</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>By language</source>
        <translation>Par langage</translation>
    </message>
    <message>
        <source> by Language</source>
        <translation> par langage</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>Lan&amp;gage</translation>
    </message>
    <message>
        <source>By editor</source>
        <translation>Par éditeur</translation>
    </message>
    <message>
        <source> by Editor</source>
        <translation> par éditeur</translation>
    </message>
    <message>
        <source>Edit&amp;or</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>By machine</source>
        <translation>Par machine</translation>
    </message>
    <message>
        <source> by Machine</source>
        <translation> par machine</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>Machi&amp;ne</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>InsightPanel</name>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Active time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Jours actifs</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <translation>Aucun jour</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Période : %1</translation>
    </message>
    <message>
        <source>Previous: %1</source>
        <translation>Avant : %1</translation>
    </message>
    <message>
        <source>No previous period</source>
        <translation>Aucune période précédente</translation>
    </message>
    <message>
        <source>%1, this period: %2</source>
        <translation>%1, cette période : %2</translation>
    </message>
    <message>
        <source>%1, previous period: %2</source>
        <translation>%1, période précédente : %2</translation>
    </message>
    <message>
        <source>%1, change: %2</source>
        <translation>%1, évolution : %2</translation>
    </message>
    <message>
        <source>Longest streak: %1</source>
        <translation>Plus longue série : %1</translation>
    </message>
    <message>
        <source>Current streak: %1</source>
        <translation>Série en cours : %1</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>Cannot open the &quot;stats.log&quot; file or &quot;stats.log&quot; file is empty</source>
        <translation>Impossible d&apos;ouvrir le fichier « stats.log », ou le fichier « stats.log » est vide</translation>
    </message>
    <message>
        <source>Not enough memory to read the &quot;stats.log&quot; file</source>
        <translation>Mémoire insuffisante pour lire le fichier « stats.log »</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QEL Text Editor - Statistics</source>
        <translation>QEL Text Editor - Statistiques</translation>
    </message>
    <message>
        <source>QEL Text Editor Statistics Plug-in</source>
        <translation>Module de statistiques de QEL Text Editor</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>mémoire insuffisante pour lire %1</translation>
    </message>
    <message>
        <source>The window shows the log as last read; it reads it again when it changes.</source>
        <translation>La fenêtre affiche le journal tel qu&apos;il a été lu la dernière fois ; elle le relit dès qu&apos;il change.</translation>
    </message>
    <message>
        <source>qelstat-report --check lists the lines skipped.</source>
        <translation>qelstat-report --check liste les lignes ignorées.</translation>
    </message>
    <message>
        <source>%1 is the session log, which this program only reads. Choose another file.</source>
        <translation>%1 est le journal des sessions, que ce programme ne fait que lire. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>The chart could not be drawn as %1.</source>
        <translation>Le graphique n&apos;a pas pu être dessiné au format %1.</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1: %2</source>
        <translation>Le graphique n&apos;a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2</source>
        <translation>Le tableau n&apos;a pas pu être exporté vers %1 : %2</translation>
    </message>
    <message>
        <source>The clipboard is not available.</source>
        <translation>Le presse-papiers n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The rows are too many for the clipboard. Select fewer rows.</source>
        <translation>Trop de lignes pour le presse-papiers. Sélectionnez moins de lignes.</translation>
    </message>
    <message>
        <source>Set &amp;Goal…</source>
        <translation>Définir l&apos;objecti&amp;f…</translation>
    </message>
    <message>
        <source>Sets an amount to reach a day or a week</source>
        <translation>Fixe une quantité à atteindre par jour ou par semaine</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langage :</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Machine :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a narrowing&apos;s label and value</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>not enough memory to narrow the sessions: all are shown</source>
        <translation>pas assez de mémoire pour restreindre les sessions : toutes sont affichées</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Active time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Typed characters</source>
        <translation>Caractères saisis</translation>
    </message>
    <message>
        <source>Executed commands</source>
        <translation>Commandes exécutées</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>Typed Characters</source>
        <translation>Caractères saisis</translation>
    </message>
    <message>
        <source>Executed Commands</source>
        <translation>Commandes exécutées</translation>
    </message>
    <message>
        <source>Inactive Time</source>
        <translation>Temps inactif</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Temps</translation>
    </message>
    <message>
        <source>&amp;Active Time</source>
        <translation>Temps &amp;actif</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Sessions</translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation>&amp;Caractères</translation>
    </message>
    <message>
        <source>&amp;Executed Commands</source>
        <translation>Commandes &amp;exécutées</translation>
    </message>
</context>
<context>
    <name>ReportRanges</name>
    <message>
        <source>Specified date</source>
        <translation>Période choisie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
</context>
<context>
    <name>ReportTable</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Session Time</source>
        <translation>Durée de session</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>Sessions:</source>
        <translation>Sessions :</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langage</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
</context>
<context>
    <name>ReportTool</name>
    <message>
        <source>Largest: %1 (%2)</source>
        <translation>Valeur maximale : %1 (%2)</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Valeur maximale : %1</translation>
    </message>
</context>
<context>
    <name>ReportUsage</name>
    <message>
        <source>the session log (default: stats.log beside this program if it exists,
else $XDG_DATA_HOME/qel-text-editor/stats.log; - reads standard input)</source>
        <translation>le journal des sessions (par défaut : stats.log à côté de ce programme
s&apos;il existe, sinon $XDG_DATA_HOME/qel-text-editor/stats.log ;
- lit l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>one more session line, counted after the log&apos;s lines</source>
        <translation>une ligne de session de plus, comptée après celles du journal</translation>
    </message>
    <message>
        <source>the date taken as today (default: the system&apos;s local date)</source>
        <translation>la date prise pour aujourd&apos;hui (par défaut : la date locale du système)</translation>
    </message>
    <message>
        <source>the report range (default: all)</source>
        <translation>la période du rapport (par défaut : all)</translation>
    </message>
    <message>
        <source>first day of the specified range (default: the day of the earliest session)</source>
        <translation>premier jour de la période specified (par défaut : le jour de la
première session)</translation>
    </message>
    <message>
        <source>the day after the specified range (default: tomorrow)</source>
        <translation>le jour qui suit la période specified (par défaut : demain)</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (par défaut), csv ou json</translation>
    </message>
    <message>
        <source>only the summary rows: totals, averages, maxima, number of sessions</source>
        <translation>seulement le résumé : totaux, moyennes, maxima, nombre de sessions</translation>
    </message>
    <message>
        <source>this period against the one before, active days and streaks</source>
        <translation>cette période comparée à la précédente, jours actifs et séries</translation>
    </message>
    <message>
        <source>what the chart counts (default: time, in hours); weekday-hour takes all
but inactive-time, and so does calendar</source>
        <translation>ce que compte le graphique (par défaut : time, en heures) ; weekday-hour
et calendar les prennent tous sauf inactive-time</translation>
    </message>
    <message>
        <source>with --chart day, week or month: the trailing average of 7 days, 4 weeks
or 3 months beside each point</source>
        <translation>avec --chart day, week ou month : la moyenne glissante sur 7 jours,
4 semaines ou 3 mois à côté de chaque point</translation>
    </message>
    <message>
        <source>draw the chart into FILE (.svg, .png or .pdf) instead of printing it</source>
        <translation>dessiner le graphique dans FILE (.svg, .png ou .pdf) au lieu de l&apos;afficher</translation>
    </message>
    <message>
        <source>column (default), area or line; the heat map ignores it and --flat</source>
        <translation>column (par défaut), area ou line ; la carte de chaleur l&apos;ignore, et --flat</translation>
    </message>
    <message>
        <source>no 3D view</source>
        <translation>pas de vue 3D</translation>
    </message>
    <message>
        <source>no value labels</source>
        <translation>pas d&apos;étiquettes de valeur</translation>
    </message>
    <message>
        <source>image size in pixels (default: 800x500)</source>
        <translation>taille de l&apos;image en pixels (par défaut : 800x500)</translation>
    </message>
    <message>
        <source>list each line that is neither a session, a comment nor blank, as
LINE: REASON: TEXT, then the number of sessions and of lines skipped</source>
        <translation>lister chaque ligne qui n&apos;est ni une session, ni un commentaire, ni vide,
sous la forme LINE: REASON: TEXT, puis le nombre de sessions et de
lignes ignorées</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>afficher la version du programme</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>%1 : valeur inconnue &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas une date de la forme YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 a besoin d&apos;un nom de fichier</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a size of the form WIDTHxHEIGHT in pixels</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas une taille de la forme WIDTHxHEIGHT en pixels</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <translation>%1 et %2 ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 a besoin de %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown by %2</source>
        <translation>%1 ne peut pas être affiché par %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Prints the session table of the editor&apos;s statistics for a report period, or a chart&apos;s points;
with --check, the lines of the log that give no session.
</source>
        <translation>Affiche le tableau des sessions des statistiques de l&apos;éditeur pour une période, ou les
points d&apos;un graphique ; avec --check, les lignes du journal qui ne donnent pas de session.
</translation>
    </message>
    <message>
        <source>Dates and times follow the regional settings (LANG, LC_TIME). The log is only read.
Exit status: 0 on success, 1 when the log cannot be read or holds no session, 2 on a usage
error, 3 when --check found lines that give no session.
</source>
        <translation>Les dates et heures suivent les paramètres régionaux (LANG, LC_TIME). Le journal est
seulement lu. Code de sortie : 0 en cas de succès, 1 si le journal ne peut être lu ou ne
contient aucune session, 2 en cas d&apos;erreur d&apos;utilisation, 3 si --check a trouvé des lignes
qui ne donnent pas de session.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>a goal, MEASURE:AMOUNT/day or MEASURE:AMOUNT/week, as active-time:2h/day,
time:1h30m/day or characters:20000/week; --insights tells how often it was
met and its streaks, --chart day (week) and calendar mark each day (week)
that met it</source>
        <translation>un objectif, MESURE:QUANTITÉ/day ou MESURE:QUANTITÉ/week, comme active-time:2h/day,
time:1h30m/day ou characters:20000/week ; --insights dit combien de fois il a été
atteint et ses séries, --chart day (week) et calendar marquent chaque jour (semaine)
qui l&apos;a atteint</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; %3</source>
        <translation>%1 : &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>%1 needs %2 or %3</source>
        <translation>%1 a besoin de %2 ou de %3</translation>
    </message>
    <message>
        <source>only the sessions of this project (again for more, an empty NAME for
those without one)</source>
        <translation>seulement les sessions de ce projet (répété pour plusieurs, un NAME
vide pour celles sans projet)</translation>
    </message>
    <message>
        <source>only the sessions of this language (again for more, an empty NAME for
those without one)</source>
        <translation>seulement les sessions de ce langage (répété pour plusieurs, un NAME
vide pour celles sans langage)</translation>
    </message>
    <message>
        <source>only the sessions of this editor (again for more, an empty NAME for
those without one)</source>
        <translation>seulement les sessions de cet éditeur (répété pour plusieurs, un NAME
vide pour celles sans éditeur)</translation>
    </message>
    <message>
        <source>only the sessions of this machine (again for more, an empty NAME for
those without one)</source>
        <translation>seulement les sessions de cette machine (répété pour plusieurs, un NAME
vide pour celles sans machine)</translation>
    </message>
    <message>
        <source>print the chart&apos;s points for this grouping instead of the table; as text,
each value with a bar; weekday-hour is a heat map of days by hours,
calendar a heat map of every day, weeks by weekdays, a block per year;
project, language, editor and machine a point per value, largest first</source>
        <translation>les points du graphique de ce groupement au lieu du tableau ; en texte,
chaque valeur avec une barre ; weekday-hour est une carte de chaleur
des jours par heures, calendar une carte de chaleur de chaque jour,
semaines par jours de la semaine, un bloc par année ; project, language,
editor et machine un point par valeur, le plus grand d&apos;abord</translation>
    </message>
    <message>
        <source>the text table&apos;s columns Project, Language, Editor and Machine</source>
        <translation>les colonnes Projet, Langage, Éditeur et Machine du tableau texte</translation>
    </message>
</context>
<context>
    <name>SaveDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>the data could not be written</source>
        <translation>les données n&apos;ont pas pu être écrites</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>a number too large for its field</source>
        <translation>un nombre trop grand pour son champ</translation>
    </message>
    <message>
        <source>no begin time above 0</source>
        <translation>pas d&apos;heure de début supérieure à 0</translation>
    </message>
    <message>
        <source>no end time above 0</source>
        <translation>pas d&apos;heure de fin supérieure à 0</translation>
    </message>
    <message>
        <source>begin time out of range</source>
        <translation>heure de début hors limites</translation>
    </message>
    <message>
        <source>end time out of range</source>
        <translation>heure de fin hors limites</translation>
    </message>
    <message>
        <source>ends before it begins</source>
        <translation>se termine avant de commencer</translation>
    </message>
    <message>
        <source>label ignored: a bad escape</source>
        <translation>étiquette ignorée : échappement invalide</translation>
    </message>
    <message>
        <source>label ignored: a control byte</source>
        <translation>étiquette ignorée : un octet de contrôle</translation>
    </message>
    <message>
        <source>label ignored: not UTF-8</source>
        <translation>étiquette ignorée : pas en UTF-8</translation>
    </message>
    <message>
        <source>label ignored: an escaped NUL</source>
        <translation>étiquette ignorée : un NUL échappé</translation>
    </message>
    <message>
        <source>label ignored: cut by the line limit</source>
        <translation>étiquette ignorée : coupée par la limite de ligne</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
</context>
<context>
    <name>StoreCount</name>
    <message numerus="yes">
        <source>%n session(s)</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <translation>
            <numerusform>%n ligne ignorée</numerusform>
            <numerusform>%n lignes ignorées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>QEL Text Editor Log Analyzer</source>
        <translation>Analyseur de journal de QEL Text Editor</translation>
    </message>
    <message>
        <source>Version: 2.0</source>
        <translation>Version : 2.0</translation>
    </message>
    <message>
        <source>Copyright © 1999-2026 QEL team</source>
        <translation>Copyright © 1999-2026 équipe QEL</translation>
    </message>
</context>
<context>
    <name>TGoalDialog</name>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>&amp;No goal</source>
        <translation>&amp;Pas d’objectif</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Mesure :</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Quantité :</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Per:</source>
        <translation>Pa&amp;r :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
</context>
<context>
    <name>TQelStatMainForm</name>
    <message>
        <source>QEL Text Editor - Statistics</source>
        <translation>QEL Text Editor - Statistiques</translation>
    </message>
    <message>
        <source>Report range:</source>
        <translation>Période du rapport :</translation>
    </message>
    <message>
        <source>Begin date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>End date:</source>
        <translation>Date de fin :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File managment commands</source>
        <translation>Commandes de gestion des fichiers</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>&amp;Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <source>Saves the chart as an SVG, PNG or PDF file</source>
        <translation>Enregistre le graphique dans un fichier SVG, PNG ou PDF</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>E&amp;xporter le tableau...</translation>
    </message>
    <message>
        <source>Saves the session table as a CSV file</source>
        <translation>Enregistre le tableau des sessions dans un fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Reads the session log again</source>
        <translation>Relit le journal des sessions</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints the chart</source>
        <translation>Imprime le graphique</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Quitte l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Copy As WMF</source>
        <translation>&amp;Copier en WMF</translation>
    </message>
    <message>
        <source>Copies the whole Chart area to clipboard in WMF format</source>
        <translation>Copie toute la zone du graphique dans le presse-papiers au format WMF</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy As &amp;BMP</source>
        <translation>Copier en &amp;BMP</translation>
    </message>
    <message>
        <source>Copies the whole Chart area to clipboard in bitmap format</source>
        <translation>Copie toute la zone du graphique dans le presse-papiers au format bitmap</translation>
    </message>
    <message>
        <source>Copy &amp;Table</source>
        <translation>Copier le &amp;tableau</translation>
    </message>
    <message>
        <source>Copies the selected rows, or the whole table, to the clipboard</source>
        <translation>Copie les lignes sélectionnées, ou tout le tableau, dans le presse-papiers</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Aires</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aires</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Show &amp;3D</source>
        <translation>Afficher en &amp;3D</translation>
    </message>
    <message>
        <source>Graph type</source>
        <translation>Type de graphique</translation>
    </message>
    <message>
        <source>&amp;Show Labels</source>
        <translation>Afficher les é&amp;tiquettes</translation>
    </message>
    <message>
        <source>Show/Hide labels</source>
        <translation>Afficher/masquer les étiquettes</translation>
    </message>
    <message>
        <source>Show &amp;Trend</source>
        <translation>Afficher la t&amp;endance</translation>
    </message>
    <message>
        <source>Show/Hide the trend line</source>
        <translation>Afficher/masquer la ligne de tendance</translation>
    </message>
    <message>
        <source>Shows a moving average over the day, week and month increment charts</source>
        <translation>Affiche une moyenne mobile sur les graphiques par jour, par semaine et par mois</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
</context>
<context>
    <name>TSessionGridAccessible</name>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
</context>
<context>
    <name>ToolMessages</name>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d&apos;écrire la sortie</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>out of memory while reading the log</source>
        <translation>mémoire insuffisante pour lire le journal</translation>
    </message>
    <message>
        <source>this chart cannot be drawn</source>
        <translation>ce graphique ne peut pas être dessiné</translation>
    </message>
    <message>
        <source>cannot keep the table&apos;s rows of standard input: %1</source>
        <translation>impossible de conserver les lignes du tableau de l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>cannot load the chart drawing (%1): %2</source>
        <translation>impossible de charger le dessin des graphiques (%1) : %2</translation>
    </message>
    <message>
        <source>cannot load the chart drawing: %1 has no %2</source>
        <translation>impossible de charger le dessin des graphiques : %1 n&apos;a pas de %2</translation>
    </message>
    <message>
        <source>cannot load the chart drawing: %1 has interface version %2, this program needs %3</source>
        <translation>impossible de charger le dessin des graphiques : %1 a la version d&apos;interface %2, ce programme demande la %3</translation>
    </message>
    <message>
        <source>cannot tell the image type of %1: its name must end in .svg, .png or .pdf</source>
        <translation>type d&apos;image inconnu pour %1 : son nom doit finir par .svg, .png ou .pdf</translation>
    </message>
    <message>
        <source>the chart size must be at least 1x1</source>
        <translation>la taille du graphique doit être d&apos;au moins 1x1</translation>
    </message>
    <message>
        <source>cannot draw a chart of %1x%2 pixels</source>
        <translation>impossible de dessiner un graphique de %1x%2 pixels</translation>
    </message>
    <message>
        <source>cannot draw the chart into %1</source>
        <translation>impossible de dessiner le graphique dans %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>chart images need a GUI application</source>
        <translation>les images de graphiques demandent une application graphique</translation>
    </message>
    <message>
        <source>not enough memory to draw the chart</source>
        <translation>mémoire insuffisante pour dessiner le graphique</translation>
    </message>
    <message>
        <source>cannot draw the chart: %1</source>
        <translation>impossible de dessiner le graphique : %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>plus de place sur le périphérique</translation>
    </message>
</context>
</TS>
