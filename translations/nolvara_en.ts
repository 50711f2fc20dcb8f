<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Jeu</name>
    <message>
        <source>Vous n'avez pas cliqué dans un trou !</source>
        <translation>You did not click on a pit!</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !</source>
        <translation>You cannot play here: there is no seed in this pit!</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !</source>
        <translation>You cannot play here: this pit is not yours!</translation>
    </message>
    <message>
        <source>Le joueur jouant de façon infini a perdu !</source>
        <translation>The player whose move went on endlessly has lost!</translation>
    </message>
    <message>
        <source>Joueur 1 a gagné la manche : %1 contre : %2</source>
        <translation>Player 1 won the round: %1 to %2</translation>
    </message>
    <message>
        <source>Joueur 2 a gagné la manche : %1 contre : %2</source>
        <translation>Player 2 won the round: %1 to %2</translation>
    </message>
    <message>
        <source>Egalité dans la manche :  %1 pour Joueur 1 et Joueur 2 </source>
        <comment>a drawn round: the seeds each side captured</comment>
        <translation>The round is drawn: %1 each for Player 1 and Player 2</translation>
    </message>
    <message>
        <source>Nord a gagné par élimination ! </source>
        <translation>North won by elimination!</translation>
    </message>
    <message>
        <source>Sud a gagné par élimination ! </source>
        <translation>South won by elimination!</translation>
    </message>
    <message>
        <source>Sud a gagné par domination ! </source>
        <translation>South won by domination!</translation>
    </message>
    <message>
        <source>Nord a gagné par domination ! </source>
        <translation>North won by domination!</translation>
    </message>
    <message>
        <source>Manche n° %1, Score : Nord : %2, Sud : %3</source>
        <comment>rounds won by each side</comment>
        <translation>Round %1, Score: North %2, South %3</translation>
    </message>
    <message>
        <source>Conseil : trou %1 (manche gagnée, profondeur %2)</source>
        <translation>Hint: pit %1 (round won, depth %2)</translation>
    </message>
    <message>
        <source>Conseil : trou %1 (manche perdue, profondeur %2)</source>
        <translation>Hint: pit %1 (round lost, depth %2)</translation>
    </message>
    <message>
        <source>Joueur1</source>
        <comment>drawn on the board, beside the side's store</comment>
        <translation>Player1</translation>
    </message>
    <message>
        <source>Joueur2</source>
        <comment>drawn on the board, beside the side's store</comment>
        <translation>Player2</translation>
    </message>
    <message>
        <source>A J1 de jouer</source>
        <comment>drawn on the board: whose turn it is</comment>
        <translation>Player 1 to move</translation>
    </message>
    <message>
        <source>A J2 de jouer</source>
        <comment>drawn on the board: whose turn it is</comment>
        <translation>Player 2 to move</translation>
    </message>
    <message>
        <source>Patientez ...</source>
        <comment>drawn on the board while a move is shown</comment>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>regles.pdf</source>
        <comment>the file name of the rules document in this language</comment>
        <translation>rules.pdf</translation>
    </message>
    <message numerus="yes">
        <source>Conseil : trou %1 (avance attendue : %2 graine(s), profondeur %3)</source>
        <comment>%2 is the lead in seeds, with its sign; the plural follows its size</comment>
        <translation>
            <numerusform>Hint: pit %1 (expected lead: %2 seed, depth %3)</numerusform>
            <numerusform>Hint: pit %1 (expected lead: %2 seeds, depth %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sud</source>
        <comment>the side of a pit's row, in the pit's name</comment>
        <translation>South</translation>
    </message>
    <message>
        <source>Nord</source>
        <comment>the side of a pit's row, in the pit's name</comment>
        <translation>North</translation>
    </message>
    <message>
        <source>Joueur 1</source>
        <comment>the owner of a pit</comment>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Joueur 2</source>
        <comment>the owner of a pit</comment>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>personne</source>
        <comment>the owner of a pit</comment>
        <translation>nobody</translation>
    </message>
    <message numerus="yes">
        <source>Trou %1 de %2 : %n graine(s), à %3</source>
        <comment>a pit's name for screen readers: its column, its row's side (Nord, Sud), its seeds and its owner</comment>
        <translation>
            <numerusform>Pit %1 of %2: %n seed, owned by %3</numerusform>
            <numerusform>Pit %1 of %2: %n seeds, owned by %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Graines capturées par Joueur 1 : %1</source>
        <comment>a store, for screen readers</comment>
        <translation>Seeds captured by Player 1: %1</translation>
    </message>
    <message>
        <source>Graines capturées par Joueur 2 : %1</source>
        <comment>a store, for screen readers</comment>
        <translation>Seeds captured by Player 2: %1</translation>
    </message>
    <message>
        <source>Plateau</source>
        <comment>the drawn board, for screen readers</comment>
        <translation>Board</translation>
    </message>
    <message>
        <source>L'ordinateur a joué le trou %1</source>
        <comment>read out by screen readers</comment>
        <translation>The computer played pit %1</translation>
    </message>
</context>
<context>
    <name>Vitesses</name>
    <message>
        <source>Lente</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Instantanée</source>
        <translation>Instant</translation>
    </message>
</context>
<context>
    <name>nolvara::TForm1</name>
    <message>
        <source>Profondeur</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Difficulté :</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>NbJoueurs</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation>1 player</translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation>2 players</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Play first</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vitesse de l'animation :</source>
        <translation>Animation speed:</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Difficulté</source>
        <comment>the difficulty slider, for screen readers</comment>
        <translation>Difficulty</translation>
    </message>
</context>
<context>
    <name>nolvara::TForm2</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Hint</translation>
    </message>
</context>
</TS>