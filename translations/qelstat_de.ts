<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ChartOutput</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>dem Drucker</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The clipboard is not available.</source>
        <translation>Die Zwischenablage ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The chart could not be put on the clipboard.</source>
        <translation>Das Diagramm konnte nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>There is no default printer. Set one up and print again.</source>
        <translation>Es ist kein Standarddrucker eingerichtet. Richten Sie einen ein und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be used.</source>
        <translation>Der Standarddrucker „%1“ kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The chart could not be printed: %1 did not accept the job.</source>
        <translation>Das Diagramm konnte nicht gedruckt werden: Der Auftrag wurde von %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <translation>Das Diagramm konnte auf %1 nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The chart could not be drawn as a vector drawing.</source>
        <translation>Das Diagramm konnte nicht als Vektorgrafik gezeichnet werden.</translation>
    </message>
    <message>
        <source>The chart could not be drawn as a bitmap.</source>
        <translation>Das Diagramm konnte nicht als Bitmap gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>ChartPlan</name>
    <message>
        <source>Inactive time</source>
        <translation>Inaktive Zeit</translation>
    </message>
    <message>
        <source>Active time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
</context>
<context>
    <name>ChartToolTip</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4: %5</source>
        <comment>a calendar day: weekday, day, month, year, value</comment>
        <translation>%1, %2. %3 %4: %5</translation>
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
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
</context>
<context>
    <name>GoalSettings</name>
    <message>
        <source>No goal: %1 cannot be read</source>
        <translation>Kein Ziel: %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>No goal: %1 is damaged</source>
        <translation>Kein Ziel: %1 ist beschädigt</translation>
    </message>
    <message>
        <source>No goal: the goal in %1 is damaged</source>
        <translation>Kein Ziel: das Ziel in %1 ist beschädigt</translation>
    </message>
    <message>
        <source>The goal could not be kept in %1</source>
        <translation>Das Ziel konnte nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>is not of the form MEASURE:AMOUNT/day or MEASURE:AMOUNT/week</source>
        <translation>hat nicht die Form MEASURE:AMOUNT/day oder MEASURE:AMOUNT/week</translation>
    </message>
    <message>
        <source>names no measure</source>
        <translation>nennt keine Messgröße</translation>
    </message>
    <message>
        <source>names a measure that takes no goal</source>
        <translation>nennt eine Messgröße, die kein Ziel haben kann</translation>
    </message>
    <message>
        <source>has an amount that is not a whole number (for times: hours and minutes, as 2h, 90m or 1h30m)</source>
        <translation>hat eine Menge, die keine ganze Zahl ist (für Zeiten: Stunden und Minuten, etwa 2h, 90m oder 1h30m)</translation>
    </message>
    <message>
        <source>has an amount that is not above 0</source>
        <translation>hat eine Menge, die nicht über 0 liegt</translation>
    </message>
    <message>
        <source>has an amount too large to count</source>
        <translation>hat eine Menge, die zu groß zum Zählen ist</translation>
    </message>
    <message>
        <source>has a span that is neither day nor week</source>
        <translation>hat einen Zeitraum, der weder day noch week ist</translation>
    </message>
    <message>
        <source>Goal: %1 of %2 a day</source>
        <translation>Ziel: %2, %1 pro Tag</translation>
    </message>
    <message>
        <source>Goal: %1 of %2 a week</source>
        <translation>Ziel: %2, %1 pro Woche</translation>
    </message>
    <message>
        <source>Goal: %1 %2 a day</source>
        <translation>Ziel: %2, %1 pro Tag</translation>
    </message>
    <message>
        <source>Goal: %1 %2 a week</source>
        <translation>Ziel: %2, %1 pro Woche</translation>
    </message>
    <message>
        <source>Goal: %1 a day</source>
        <translation>Ziel: %1 pro Tag</translation>
    </message>
    <message>
        <source>Goal: %1 a week</source>
        <translation>Ziel: %1 pro Woche</translation>
    </message>
    <message numerus="yes">
        <source>Met on %1 of %2 day(s) (%3)</source>
        <translation>
            <numerusform>Erreicht an %1 von %2 Tag (%3)</numerusform>
            <numerusform>Erreicht an %1 von %2 Tagen (%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Met in %1 of %2 week(s) (%3)</source>
        <translation>
            <numerusform>Erreicht in %1 von %2 Woche (%3)</numerusform>
            <numerusform>Erreicht in %1 von %2 Wochen (%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal streak: %1 day(s) (longest %2)</source>
        <translation>
            <numerusform>Zielserie: %1 Tag (längste %2)</numerusform>
            <numerusform>Zielserie: %1 Tage (längste %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal streak: %1 week(s) (longest %2)</source>
        <translation>
            <numerusform>Zielserie: %1 Woche (längste %2)</numerusform>
            <numerusform>Zielserie: %1 Wochen (längste %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal met</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Goal not met</source>
        <translation>Ziel nicht erreicht</translation>
    </message>
</context>
<context>
    <name>Groupings</name>
    <message>
        <source>By day of week</source>
        <translation>Nach Wochentag</translation>
    </message>
    <message>
        <source>By hour of day</source>
        <translation>Nach Tagesstunde</translation>
    </message>
    <message>
        <source>By month of year</source>
        <translation>Nach Monat des Jahres</translation>
    </message>
    <message>
        <source>By day increment</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>By week increment</source>
        <translation>Pro Woche</translation>
    </message>
    <message>
        <source>By month increment</source>
        <translation>Pro Monat</translation>
    </message>
    <message>
        <source>By day of week and hour</source>
        <translation>Nach Wochentag und Stunde</translation>
    </message>
    <message>
        <source> by Day of Week</source>
        <translation> nach Wochentag</translation>
    </message>
    <message>
        <source> by Hour of Day</source>
        <translation> nach Tagesstunde</translation>
    </message>
    <message>
        <source> by month of Year</source>
        <translation> nach Monat des Jahres</translation>
    </message>
    <message>
        <source> by Day Increment</source>
        <translation> pro Tag</translation>
    </message>
    <message>
        <source> by Week Increment</source>
        <translation> pro Woche</translation>
    </message>
    <message>
        <source> by Month Increment</source>
        <translation> pro Monat</translation>
    </message>
    <message>
        <source> by Day of Week and Hour</source>
        <translation> nach Wochentag und Stunde</translation>
    </message>
    <message>
        <source>&amp;Day of Week</source>
        <translation>&amp;Wochentag</translation>
    </message>
    <message>
        <source>&amp;Hour of Day</source>
        <translation>Tagesst&amp;unde</translation>
    </message>
    <message>
        <source>Day &amp;Increment</source>
        <translation>Pro Ta&amp;g</translation>
    </message>
    <message>
        <source>&amp;Week Increment</source>
        <translation>Pro W&amp;oche</translation>
    </message>
    <message>
        <source>Mo&amp;nth Increment</source>
        <translation>Pro Mo&amp;nat</translation>
    </message>
    <message>
        <source>Day of Week and Hou&amp;r</source>
        <translation>Wochentag und Stun&amp;de</translation>
    </message>
    <message>
        <source>7-day average</source>
        <translation>7-Tage-Durchschnitt</translation>
    </message>
    <message>
        <source>4-week average</source>
        <translation>4-Wochen-Durchschnitt</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>3-Monats-Durchschnitt</translation>
    </message>
    <message>
        <source>By calendar day</source>
        <translation>Nach Kalendertag</translation>
    </message>
    <message>
        <source> by Calendar Day</source>
        <translation> nach Kalendertag</translation>
    </message>
    <message>
        <source>Ca&amp;lendar</source>
        <translation>Ka&amp;lender</translation>
    </message>
    <message>
        <source>Month of &amp;Year</source>
        <translation>&amp;Monat des Jahres</translation>
    </message>
    <message>
        <source>By project</source>
        <translation>Nach Projekt</translation>
    </message>
    <message>
        <source> by Project</source>
        <translation> nach Projekt</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>By language</source>
        <translation>Nach Sprache</translation>
    </message>
    <message>
        <source> by Language</source>
        <translation> nach Sprache</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>By editor</source>
        <translation>Nach Editor</translation>
    </message>
    <message>
        <source> by Editor</source>
        <translation> nach Editor</translation>
    </message>
    <message>
        <source>Edit&amp;or</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>By machine</source>
        <translation>Nach Rechner</translation>
    </message>
    <message>
        <source> by Machine</source>
        <translation> nach Rechner</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>Rec&amp;hner</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>InsightPanel</name>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Active time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Aktive Tage</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <translation>Keine Tage</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Davor</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Previous: %1</source>
        <translation>Davor: %1</translation>
    </message>
    <message>
        <source>No previous period</source>
        <translation>Kein vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>%1, this period: %2</source>
        <translation>%1, dieser Zeitraum: %2</translation>
    </message>
    <message>
        <source>%1, previous period: %2</source>
        <translation>%1, vorheriger Zeitraum: %2</translation>
    </message>
    <message>
        <source>%1, change: %2</source>
        <translation>%1, Änderung: %2</translation>
    </message>
    <message>
        <source>Longest streak: %1</source>
        <translation>Längste Serie: %1</translation>
    </message>
    <message>
        <source>Current streak: %1</source>
        <translation>Aktuelle Serie: %1</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>Cannot open the &quot;stats.log&quot; file or &quot;stats.log&quot; file is empty</source>
        <translation>Die Datei „stats.log“ kann nicht geöffnet werden oder ist leer</translation>
    </message>
    <message>
        <source>Not enough memory to read the &quot;stats.log&quot; file</source>
        <translation>Nicht genug Speicher, um die Datei „stats.log“ zu lesen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QEL Text Editor - Statistics</source>
        <translation>QEL Text Editor - Statistik</translation>
    </message>
    <message>
        <source>QEL Text Editor Statistics Plug-in</source>
        <translation>Statistik-Plug-in des QEL Text Editor</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>nicht genug Speicher, um %1 zu lesen</translation>
    </message>
    <message>
        <source>The window shows the log as last read; it reads it again when it changes.</source>
        <translation>Das Fenster zeigt das Protokoll, wie es zuletzt gelesen wurde; es liest es erneut, sobald es sich ändert.</translation>
    </message>
    <message>
        <source>qelstat-report --check lists the lines skipped.</source>
        <translation>qelstat-report --check listet die übersprungenen Zeilen auf.</translation>
    </message>
    <message>
        <source>%1 is the session log, which this program only reads. Choose another file.</source>
        <translation>%1 ist das Sitzungsprotokoll, das dieses Programm nur liest. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>The chart could not be drawn as %1.</source>
        <translation>Das Diagramm konnte nicht als %1 gezeichnet werden.</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1: %2</source>
        <translation>Das Diagramm konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2</source>
        <translation>Die Tabelle konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>The clipboard is not available.</source>
        <translation>Die Zwischenablage ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The rows are too many for the clipboard. Select fewer rows.</source>
        <translation>Zu viele Zeilen für die Zwischenablage. Wählen Sie weniger Zeilen aus.</translation>
    </message>
    <message>
        <source>Set &amp;Goal…</source>
        <translation>Ziel &amp;festlegen…</translation>
    </message>
    <message>
        <source>Sets an amount to reach a day or a week</source>
        <translation>Legt eine Menge fest, die an einem Tag oder in einer Woche erreicht werden soll</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Rechner:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a narrowing&apos;s label and value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>not enough memory to narrow the sessions: all are shown</source>
        <translation>nicht genug Speicher, um die Sitzungen einzugrenzen: alle werden gezeigt</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Active time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Typed characters</source>
        <translation>Eingegebene Zeichen</translation>
    </message>
    <message>
        <source>Executed commands</source>
        <translation>Ausgeführte Befehle</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>Typed Characters</source>
        <translation>Eingegebene Zeichen</translation>
    </message>
    <message>
        <source>Executed Commands</source>
        <translation>Ausgeführte Befehle</translation>
    </message>
    <message>
        <source>Inactive Time</source>
        <translation>Inaktive Zeit</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Zeit</translation>
    </message>
    <message>
        <source>&amp;Active Time</source>
        <translation>&amp;Aktive Zeit</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Sitzungen</translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation>Zei&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Executed Commands</source>
        <translation>Ausgeführte &amp;Befehle</translation>
    </message>
</context>
<context>
    <name>ReportRanges</name>
    <message>
        <source>Specified date</source>
        <translation>Festgelegter Zeitraum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Letzte 14 Tage</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
</context>
<context>
    <name>ReportTable</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Session Time</source>
        <translation>Sitzungsdauer</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Sessions:</source>
        <translation>Sitzungen:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>ReportTool</name>
    <message>
        <source>Largest: %1 (%2)</source>
        <translation>Höchstwert: %1 (%2)</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Höchstwert: %1</translation>
    </message>
</context>
<context>
    <name>ReportUsage</name>
    <message>
        <source>the session log (default: stats.log beside this program if it exists,
else $XDG_DATA_HOME/qel-text-editor/stats.log; - reads standard input)</source>
        <translation>das Sitzungsprotokoll (Vorgabe: stats.log neben diesem Programm, falls
vorhanden, sonst $XDG_DATA_HOME/qel-text-editor/stats.log;
- liest die Standardeingabe)</translation>
    </message>
    <message>
        <source>one more session line, counted after the log&apos;s lines</source>
        <translation>eine weitere Sitzungszeile, nach den Zeilen des Protokolls gezählt</translation>
    </message>
    <message>
        <source>the date taken as today (default: the system&apos;s local date)</source>
        <translation>das Datum, das als heute gilt (Vorgabe: das lokale Datum des Systems)</translation>
    </message>
    <message>
        <source>the report range (default: all)</source>
        <translation>der Berichtszeitraum (Vorgabe: all)</translation>
    </message>
    <message>
        <source>first day of the specified range (default: the day of the earliest session)</source>
        <translation>erster Tag des Zeitraums specified (Vorgabe: der Tag der ersten Sitzung)</translation>
    </message>
    <message>
        <source>the day after the specified range (default: tomorrow)</source>
        <translation>der Tag nach dem Zeitraum specified (Vorgabe: morgen)</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (Vorgabe), csv oder json</translation>
    </message>
    <message>
        <source>only the summary rows: totals, averages, maxima, number of sessions</source>
        <translation>nur die Zusammenfassung: Summen, Durchschnitte, Höchstwerte, Sitzungen</translation>
    </message>
    <message>
        <source>this period against the one before, active days and streaks</source>
        <translation>dieser Zeitraum gegen den vorherigen, aktive Tage und Serien</translation>
    </message>
    <message>
        <source>what the chart counts (default: time, in hours); weekday-hour takes all
but inactive-time, and so does calendar</source>
        <translation>was das Diagramm zählt (Vorgabe: time, in Stunden); weekday-hour und
calendar nehmen alle außer inactive-time</translation>
    </message>
    <message>
        <source>with --chart day, week or month: the trailing average of 7 days, 4 weeks
or 3 months beside each point</source>
        <translation>mit --chart day, week oder month: der gleitende Durchschnitt über 7 Tage,
4 Wochen oder 3 Monate neben jedem Punkt</translation>
    </message>
    <message>
        <source>draw the chart into FILE (.svg, .png or .pdf) instead of printing it</source>
        <translation>das Diagramm in FILE zeichnen (.svg, .png oder .pdf) statt es auszugeben</translation>
    </message>
    <message>
        <source>column (default), area or line; the heat map ignores it and --flat</source>
        <translation>column (Vorgabe), area oder line; die Heatmap übergeht sie und --flat</translation>
    </message>
    <message>
        <source>no 3D view</source>
        <translation>keine 3D-Ansicht</translation>
    </message>
    <message>
        <source>no value labels</source>
        <translation>keine Wertbeschriftungen</translation>
    </message>
    <message>
        <source>image size in pixels (default: 800x500)</source>
        <translation>Bildgröße in Pixeln (Vorgabe: 800x500)</translation>
    </message>
    <message>
        <source>list each line that is neither a session, a comment nor blank, as
LINE: REASON: TEXT, then the number of sessions and of lines skipped</source>
        <translation>jede Zeile, die weder Sitzung noch Kommentar noch leer ist, als
LINE: REASON: TEXT auflisten, dann die Zahl der Sitzungen und der
übersprungenen Zeilen</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text zeigen</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>die Version des Programms zeigen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>%1: unbekannter Wert &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>%1: &apos;%2&apos; ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a size of the form WIDTHxHEIGHT in pixels</source>
        <translation>%1: &apos;%2&apos; ist keine Größe der Form WIDTHxHEIGHT in Pixeln</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <translation>%1 und %2 lassen sich nicht verbinden</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown by %2</source>
        <translation>%1 kann nicht mit %2 gezeigt werden</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Prints the session table of the editor&apos;s statistics for a report period, or a chart&apos;s points;
with --check, the lines of the log that give no session.
</source>
        <translation>Gibt die Sitzungstabelle der Statistik des Editors für einen Berichtszeitraum aus, oder die
Punkte eines Diagramms; mit --check die Zeilen des Protokolls, die keine Sitzung ergeben.
</translation>
    </message>
    <message>
        <source>Dates and times follow the regional settings (LANG, LC_TIME). The log is only read.
Exit status: 0 on success, 1 when the log cannot be read or holds no session, 2 on a usage
error, 3 when --check found lines that give no session.
</source>
        <translation>Datum und Uhrzeit folgen den Regionseinstellungen (LANG, LC_TIME). Das Protokoll wird nur
gelesen. Rückgabewert: 0 bei Erfolg, 1, wenn das Protokoll nicht lesbar ist oder keine
Sitzung enthält, 2 bei einem Aufruffehler, 3, wenn --check Zeilen ohne Sitzung fand.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>a goal, MEASURE:AMOUNT/day or MEASURE:AMOUNT/week, as active-time:2h/day,
time:1h30m/day or characters:20000/week; --insights tells how often it was
met and its streaks, --chart day (week) and calendar mark each day (week)
that met it</source>
        <translation>ein Ziel, MESSGRÖSSE:MENGE/day oder MESSGRÖSSE:MENGE/week, etwa active-time:2h/day,
time:1h30m/day oder characters:20000/week; --insights sagt, wie oft es erreicht
wurde, und seine Serien, --chart day (week) und calendar markieren jeden Tag (jede
Woche), der (die) es erreicht hat</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; %3</source>
        <translation>%1: &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>%1 needs %2 or %3</source>
        <translation>%1 braucht %2 oder %3</translation>
    </message>
    <message>
        <source>only the sessions of this project (again for more, an empty NAME for
those without one)</source>
        <translation>nur die Sitzungen dieses Projekts (mehrfach für mehrere, ein leerer
NAME für die ohne eines)</translation>
    </message>
    <message>
        <source>only the sessions of this language (again for more, an empty NAME for
those without one)</source>
        <translation>nur die Sitzungen dieser Sprache (mehrfach für mehrere, ein leerer
NAME für die ohne eine)</translation>
    </message>
    <message>
        <source>only the sessions of this editor (again for more, an empty NAME for
those without one)</source>
        <translation>nur die Sitzungen dieses Editors (mehrfach für mehrere, ein leerer
NAME für die ohne einen)</translation>
    </message>
    <message>
        <source>only the sessions of this machine (again for more, an empty NAME for
those without one)</source>
        <translation>nur die Sitzungen dieses Rechners (mehrfach für mehrere, ein leerer
NAME für die ohne einen)</translation>
    </message>
    <message>
        <source>print the chart&apos;s points for this grouping instead of the table; as text,
each value with a bar; weekday-hour is a heat map of days by hours,
calendar a heat map of every day, weeks by weekdays, a block per year;
project, language, editor and machine a point per value, largest first</source>
        <translation>die Punkte des Diagramms dieser Gruppierung statt der Tabelle; als Text
jeder Wert mit einem Balken; weekday-hour ist eine Heatmap der Tage
nach Stunden, calendar eine Heatmap jedes Tages, Wochen nach
Wochentagen, ein Block je Jahr; project, language, editor und machine
ein Punkt je Wert, der größte zuerst</translation>
    </message>
    <message>
        <source>the text table&apos;s columns Project, Language, Editor and Machine</source>
        <translation>die Spalten Projekt, Sprache, Editor und Rechner der Texttabelle</translation>
    </message>
</context>
<context>
    <name>SaveDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>the data could not be written</source>
        <translation>die Daten konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>a number too large for its field</source>
        <translation>eine Zahl zu groß für ihr Feld</translation>
    </message>
    <message>
        <source>no begin time above 0</source>
        <translation>keine Beginnzeit über 0</translation>
    </message>
    <message>
        <source>no end time above 0</source>
        <translation>keine Endzeit über 0</translation>
    </message>
    <message>
        <source>begin time out of range</source>
        <translation>Beginnzeit außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>end time out of range</source>
        <translation>Endzeit außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>ends before it begins</source>
        <translation>endet, bevor sie beginnt</translation>
    </message>
    <message>
        <source>label ignored: a bad escape</source>
        <translation>Label ignoriert: fehlerhafte Maskierung</translation>
    </message>
    <message>
        <source>label ignored: a control byte</source>
        <translation>Label ignoriert: ein Steuerzeichen</translation>
    </message>
    <message>
        <source>label ignored: not UTF-8</source>
        <translation>Label ignoriert: kein UTF-8</translation>
    </message>
    <message>
        <source>label ignored: an escaped NUL</source>
        <translation>Label ignoriert: ein maskiertes NUL</translation>
    </message>
    <message>
        <source>label ignored: cut by the line limit</source>
        <translation>Label ignoriert: von der Zeilengrenze abgeschnitten</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>StoreCount</name>
    <message numerus="yes">
        <source>%n session(s)</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <translation>
            <numerusform>%n Zeile übersprungen</numerusform>
            <numerusform>%n Zeilen übersprungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>QEL Text Editor Log Analyzer</source>
        <translation>Protokollauswertung des QEL Text Editor</translation>
    </message>
    <message>
        <source>Version: 2.0</source>
        <translation>Version: 2.0</translation>
    </message>
    <message>
        <source>Copyright © 1999-2026 QEL team</source>
        <translation>Copyright © 1999-2026 QEL-Team</translation>
    </message>
</context>
<context>
    <name>TGoalDialog</name>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>&amp;No goal</source>
        <translation>&amp;Kein Ziel</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Messgröße:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>Men&amp;ge:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source> h</source>
        <translation> Std.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>&amp;Per:</source>
        <translation>&amp;Pro:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>TQelStatMainForm</name>
    <message>
        <source>QEL Text Editor - Statistics</source>
        <translation>QEL Text Editor - Statistik</translation>
    </message>
    <message>
        <source>Report range:</source>
        <translation>Berichtszeitraum:</translation>
    </message>
    <message>
        <source>Begin date:</source>
        <translation>Anfangsdatum:</translation>
    </message>
    <message>
        <source>End date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File managment commands</source>
        <translation>Befehle zur Dateiverwaltung</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>Diagramm &amp;speichern unter...</translation>
    </message>
    <message>
        <source>Saves the chart as an SVG, PNG or PDF file</source>
        <translation>Speichert das Diagramm als SVG-, PNG- oder PDF-Datei</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>Saves the session table as a CSV file</source>
        <translation>Speichert die Sitzungstabelle als CSV-Datei</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Reads the session log again</source>
        <translation>Liest das Sitzungsprotokoll erneut</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Prints the chart</source>
        <translation>Druckt das Diagramm</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>&amp;Copy As WMF</source>
        <translation>Als &amp;WMF kopieren</translation>
    </message>
    <message>
        <source>Copies the whole Chart area to clipboard in WMF format</source>
        <translation>Kopiert den ganzen Diagrammbereich im WMF-Format in die Zwischenablage</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy As &amp;BMP</source>
        <translation>Als &amp;BMP kopieren</translation>
    </message>
    <message>
        <source>Copies the whole Chart area to clipboard in bitmap format</source>
        <translation>Kopiert den ganzen Diagrammbereich im Bitmap-Format in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy &amp;Table</source>
        <translation>&amp;Tabelle kopieren</translation>
    </message>
    <message>
        <source>Copies the selected rows, or the whole table, to the clipboard</source>
        <translation>Kopiert die ausgewählten Zeilen oder die ganze Tabelle in die Zwischenablage</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Säulen</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Säulen</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Fläche</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Show &amp;3D</source>
        <translation>&amp;3D anzeigen</translation>
    </message>
    <message>
        <source>Graph type</source>
        <translation>Diagrammtyp</translation>
    </message>
    <message>
        <source>&amp;Show Labels</source>
        <translation>&amp;Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide labels</source>
        <translation>Beschriftungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show &amp;Trend</source>
        <translation>&amp;Trend anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide the trend line</source>
        <translation>Trendlinie ein-/ausblenden</translation>
    </message>
    <message>
        <source>Shows a moving average over the day, week and month increment charts</source>
        <translation>Zeigt einen gleitenden Durchschnitt in den Diagrammen pro Tag, Woche und Monat</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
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
        <translation>Sitzungen</translation>
    </message>
</context>
<context>
    <name>ToolMessages</name>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>out of memory while reading the log</source>
        <translation>nicht genug Speicher beim Lesen des Protokolls</translation>
    </message>
    <message>
        <source>this chart cannot be drawn</source>
        <translation>dieses Diagramm kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot keep the table&apos;s rows of standard input: %1</source>
        <translation>die Tabellenzeilen der Standardeingabe können nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot load the chart drawing (%1): %2</source>
        <translation>die Diagrammzeichnung kann nicht geladen werden (%1): %2</translation>
    </message>
    <message>
        <source>cannot load the chart drawing: %1 has no %2</source>
        <translation>die Diagrammzeichnung kann nicht geladen werden: %1 hat kein %2</translation>
    </message>
    <message>
        <source>cannot load the chart drawing: %1 has interface version %2, this program needs %3</source>
        <translation>die Diagrammzeichnung kann nicht geladen werden: %1 hat die Schnittstellenversion %2, dieses Programm braucht %3</translation>
    </message>
    <message>
        <source>cannot tell the image type of %1: its name must end in .svg, .png or .pdf</source>
        <translation>der Bildtyp von %1 ist unbekannt: der Name muss auf .svg, .png oder .pdf enden</translation>
    </message>
    <message>
        <source>the chart size must be at least 1x1</source>
        <translation>die Diagrammgröße muss mindestens 1x1 sein</translation>
    </message>
    <message>
        <source>cannot draw a chart of %1x%2 pixels</source>
        <translation>ein Diagramm von %1x%2 Pixeln kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot draw the chart into %1</source>
        <translation>das Diagramm kann nicht in %1 gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>chart images need a GUI application</source>
        <translation>Diagrammbilder brauchen eine grafische Anwendung</translation>
    </message>
    <message>
        <source>not enough memory to draw the chart</source>
        <translation>nicht genug Speicher, um das Diagramm zu zeichnen</translation>
    </message>
    <message>
        <source>cannot draw the chart: %1</source>
        <translation>das Diagramm kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>kein Platz mehr auf dem Gerät</translation>
    </message>
</context>
</TS>
