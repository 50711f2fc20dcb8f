<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>Jeu</name>
    <message numerus="yes">
        <source>Conseil : trou %1 (avance attendue : %2 graine(s), profondeur %3)</source>
        <comment>%2 is the lead in seeds, with its sign; the plural follows its size</comment>
        <translation>
            <numerusform>Conseil : trou %1 (avance attendue : %2 graine, profondeur %3)</numerusform>
            <numerusform>Conseil : trou %1 (avance attendue : %2 graines, profondeur %3)</numerusform>
        </translation>
    </message>
</context>
</TS>