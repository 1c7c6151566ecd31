<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>Seeded</name>
    <message>
        <source>Fine: %1 of %2</source>
        <translation>Correct : %1 sur %2</translation>
    </message>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translated, still marked</source>
        <translation type="unfinished">Traduit, encore marqué</translation>
    </message>
    <message>
        <source>Gone from the code</source>
        <translation type="vanished">Disparu du code</translation>
    </message>
    <message>
        <source>Lost marker: %1</source>
        <translation>Marqueur perdu</translation>
    </message>
    <message>
        <source>Wrong marker: %1</source>
        <translation>Mauvais marqueur : %2</translation>
    </message>
    <message>
        <source>One marker, twice: %1</source>
        <translation>Un marqueur, deux fois : %1 %1</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>  </translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s)</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>tirages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n number(s) of %1</source>
        <translation>
            <numerusform>%n numéro de %1</numerusform>
            <numerusform>%n numéros de %1</numerusform>
        </translation>
    </message>
</context>
</TS>
