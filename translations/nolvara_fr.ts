<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>Jeu</name>
    <message numerus="yes">
        <source>Conseil : trou %1 (avance attendue : %2%n graine(s), profondeur %3)</source>
        <comment>%2 is the sign of the lead, %n its size in seeds</comment>
        <translation>
            <numerusform>Conseil : trou %1 (avance attendue : %2%n graine, profondeur %3)</numerusform>
            <numerusform>Conseil : trou %1 (avance attendue : %2%n graines, profondeur %3)</numerusform>
        </translation>
    </message>
</context>
</TS>