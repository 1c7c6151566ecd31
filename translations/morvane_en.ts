<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChanceVerdictText</name>
    <message numerus="yes">
        <source>%n draw(s)</source>
        <translation>
            <numerusform>%n draw</numerusform>
            <numerusform>%n draws</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of these %1 are stand-ins, not real results.</source>
        <translation>
            <numerusform> %n of these %1 is a stand-in, not a real result.</numerusform>
            <numerusform> %n of these %1 are stand-ins, not real results.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChanceView</name>
    <message numerus="yes">
        <source>Every draw - %n Draws</source>
        <translation>
            <numerusform>Every draw - %n Draw</numerusform>
            <numerusform>Every draw - %n Draws</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n Draws</source>
        <translation>
            <numerusform>%1 - %n Draw</numerusform>
            <numerusform>%1 - %n Draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartPeriod</name>
    <message numerus="yes">
        <source>%1 - %n Draws</source>
        <translation>
            <numerusform>%1 - %n Draws</numerusform>
            <numerusform>%1 - %n Draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConjunctionAnalyzerScreen</name>
    <message numerus="yes">
        <source>%1: drawn with %2 in %n draws</source>
        <translation>
            <numerusform>%1: drawn with %2 in %n draw</numerusform>
            <numerusform>%1: drawn with %2 in %n draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message numerus="yes">
        <source>%n draw(s) of %1 exported to %2.</source>
        <translation>
            <numerusform>%n draw of %1 exported to %2.</numerusform>
            <numerusform>%n draws of %1 exported to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticket(s) of %1 exported to %2.</source>
        <translation>
            <numerusform>%n ticket of %1 exported to %2.</numerusform>
            <numerusform>%n tickets of %1 exported to %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrequencyChartScreen</name>
    <message numerus="yes">
        <source>%n Draws</source>
        <translation>
            <numerusform>%n Draws</numerusform>
            <numerusform>%n Draws</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in play: %n Draws</source>
        <translation>
            <numerusform>%1 in play: %n Draws</numerusform>
            <numerusform>%1 in play: %n Draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuWindow</name>
    <message numerus="yes">
        <source>%1 of %n draws are stand-ins, not the real results: drop the official results file here.</source>
        <translation>
            <numerusform>%1 of %n draw is a stand-in, not the real result: drop the official results file here.</numerusform>
            <numerusform>%1 of %n draws are stand-ins, not the real results: drop the official results file here.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n %1 draws</source>
        <translation>
            <numerusform>, %n %1 draw</numerusform>
            <numerusform>, %n %1 draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenText</name>
    <message numerus="yes">
        <source>(%n Draws)</source>
        <comment>after a date</comment>
        <translation>
            <numerusform>(%n Draws)</numerusform>
            <numerusform>(%n Draws)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SkippingHabitScreen</name>
    <message numerus="yes">
        <source>skips of %n draws</source>
        <translation>
            <numerusform>skips of %n draw</numerusform>
            <numerusform>skips of %n draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketEditDialog</name>
    <message numerus="yes">
        <source>Ready to save: a ticket of %n lines.</source>
        <translation>
            <numerusform>Ready to save: a ticket of %n line.</numerusform>
            <numerusform>Ready to save: a ticket of %n lines.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketTableModel</name>
    <message numerus="yes">
        <source>%n lines of %1</source>
        <translation>
            <numerusform>%n line of %1</numerusform>
            <numerusform>%n lines of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketWinsNotice</name>
    <message numerus="yes">
        <source>Your saved tickets won %n times on the new draws:</source>
        <translation>
            <numerusform>Your saved tickets won %n time on the new draws:</numerusform>
            <numerusform>Your saved tickets won %n times on the new draws:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %n %1 prizes:</source>
        <translation>
            <numerusform>And %n %1 prize:</numerusform>
            <numerusform>And %n %1 prizes:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved tickets won %n %1 prizes on the new draws:</source>
        <translation>
            <numerusform>Your saved tickets won %n %1 prize on the new draws:</numerusform>
            <numerusform>Your saved tickets won %n %1 prizes on the new draws:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketsWindow</name>
    <message numerus="yes">
        <source>&apos;%1&apos; checked against %n draw(s), %2 to %3;</source>
        <translation>
            <numerusform>&apos;%1&apos; checked against %n draw, %2 to %3;</numerusform>
            <numerusform>&apos;%1&apos; checked against %n draws, %2 to %3;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n stand-in(s) left out.</source>
        <translation>
            <numerusform> %n stand-in left out.</numerusform>
            <numerusform> %n stand-ins left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 draws checked: %n.</source>
        <translation>
            <numerusform>%1 draws checked: %n.</numerusform>
            <numerusform>%1 draws checked: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 draws checked: %n; best match %2 of %3 on %4, draw %5.</source>
        <translation>
            <numerusform>%1 draws checked: %n; best match %2 of %3 on %4, draw %5.</numerusform>
            <numerusform>%1 draws checked: %n; best match %2 of %3 on %4, draw %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrendGraphScreen</name>
    <message numerus="yes">
        <source>%n Draws</source>
        <translation>
            <numerusform>%n Draw</numerusform>
            <numerusform>%n Draws</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WheelsWindow</name>
    <message numerus="yes">
        <source>%n number(s) picked.</source>
        <translation>
            <numerusform>%n number picked.</numerusform>
            <numerusform>%n numbers picked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching: %n line(s) so far, the bound is %1.</source>
        <translation>
            <numerusform>Searching: %n line so far, the bound is %1.</numerusform>
            <numerusform>Searching: %n lines so far, the bound is %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
