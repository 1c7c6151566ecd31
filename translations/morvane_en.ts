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
