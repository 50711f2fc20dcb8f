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
    <message numerus="yes">
        <source>Trou %1 de %2 : %n graine(s), à %3</source>
        <comment>a pit's name for screen readers: its column, its row's side (Nord, Sud), its seeds and its owner</comment>
        <translation>
            <numerusform>Trou %1 de %2 : %n graine, à %3</numerusform>
            <numerusform>Trou %1 de %2 : %n graines, à %3</numerusform>
        </translation>
    </message>
</context>
</TS>