<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Avis</name>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>Boites</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Jeu</name>
    <message>
        <source>Vous n&apos;avez pas cliqué dans un trou !</source>
        <translation>You did not click on a pit!</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas jouer ici, car il n&apos;y a pas de graine dans le trou !</source>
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
        <comment>drawn on the board, beside the side&apos;s store</comment>
        <translation>Player1</translation>
    </message>
    <message>
        <source>Joueur2</source>
        <comment>drawn on the board, beside the side&apos;s store</comment>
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
        <source>le fichier ne peut pas être lu (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être écrit (%1)</source>
        <translation>the file cannot be written (%1)</translation>
    </message>
    <message>
        <source>le fichier est trop gros (au plus %1 octets)</source>
        <translation>the file is too large (at most %1 bytes)</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas du JSON valide (erreur vers l&apos;octet %1)</source>
        <translation>the file is not valid JSON (error near byte %1)</translation>
    </message>
    <message>
        <source>le fichier imbrique trop de niveaux de tableaux ou d&apos;objets (au plus %1 niveaux)</source>
        <translation>the file nests arrays or objects too deep (at most %1 levels)</translation>
    </message>
    <message>
        <source>le fichier contient trop de valeurs (au plus %1)</source>
        <translation>the file holds too many values (at most %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de Nolvara de cette sorte</source>
        <translation>it is not a Nolvara file of this kind</translation>
    </message>
    <message>
        <source>le fichier vient d&apos;une version de Nolvara que celle-ci ne sait pas lire (version %1)</source>
        <translation>the file comes from a version of Nolvara that this one cannot read (version %1)</translation>
    </message>
    <message>
        <source>il manque un champ (%1)</source>
        <translation>a field is missing (%1)</translation>
    </message>
    <message>
        <source>le fichier contient un champ inconnu (%1)</source>
        <translation>the file holds an unknown field (%1)</translation>
    </message>
    <message>
        <source>une valeur est de mauvais type ou hors limites (%1, coup n° %2)</source>
        <translation>a value is of the wrong type or out of range (%1, move %2)</translation>
    </message>
    <message>
        <source>une valeur est de mauvais type ou hors limites (%1)</source>
        <translation>a value is of the wrong type or out of range (%1)</translation>
    </message>
    <message>
        <source>la partie compte trop de coups (au plus %1)</source>
        <translation>the match holds too many moves (at most %1)</translation>
    </message>
    <message>
        <source>les règles refusent un coup enregistré (coup n° %1)</source>
        <translation>the rules refuse a recorded move (move %1)</translation>
    </message>
    <message>
        <source>un coup est enregistré pour le camp qui n&apos;avait pas le trait (coup n° %1)</source>
        <translation>a move is recorded for the side that was not to move (move %1)</translation>
    </message>
    <message>
        <source>un coup est attribué à l&apos;ordinateur au lieu d&apos;une personne, ou l&apos;inverse (coup n° %1)</source>
        <translation>a move is given to the computer instead of a person, or the other way round (move %1)</translation>
    </message>
    <message>
        <source>des coups sont enregistrés après la fin de la partie (coup n° %1)</source>
        <translation>moves are recorded after the end of the match (move %1)</translation>
    </message>
    <message>
        <source>les coups enregistrés ne mènent pas à la position enregistrée (%1)</source>
        <translation>the recorded moves do not lead to the recorded position (%1)</translation>
    </message>
    <message>
        <source>la partie est terminée</source>
        <translation>the match is over</translation>
    </message>
    <message>
        <source>erreur interne du programme (%1)</source>
        <translation>internal error of the program (%1)</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être mis de côté.</source>
        <translation>The file could not be set aside.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté : %1.</source>
        <translation>The file was set aside: %1.</translation>
    </message>
    <message>
        <source>La partie enregistrée n&apos;a pas pu être lue : %1.</source>
        <translation>The saved match could not be read: %1.</translation>
    </message>
    <message>
        <source>Les statistiques enregistrées n&apos;ont pas pu être lues : %1.</source>
        <translation>The saved statistics could not be read: %1.</translation>
    </message>
    <message>
        <source>Les réglages enregistrés n&apos;ont pas pu être lus : %1.</source>
        <translation>The saved settings could not be read: %1.</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée : %1.</source>
        <translation>The match could not be saved: %1.</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas pu être enregistrées : %1.</source>
        <translation>The statistics could not be saved: %1.</translation>
    </message>
    <message>
        <source>Les réglages n&apos;ont pas pu être enregistrés : %1.</source>
        <translation>The settings could not be saved: %1.</translation>
    </message>
    <message>
        <source>Sud</source>
        <comment>the side of a pit&apos;s row, in the pit&apos;s name</comment>
        <translation>South</translation>
    </message>
    <message>
        <source>Nord</source>
        <comment>the side of a pit&apos;s row, in the pit&apos;s name</comment>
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
        <comment>a pit&apos;s name for screen readers: its column, its row&apos;s side (Nord, Sud), its seeds and its owner</comment>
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
        <source>L&apos;ordinateur a joué le trou %1</source>
        <comment>read out by screen readers</comment>
        <translation>The computer played pit %1</translation>
    </message>
    <message numerus="yes">
        <source>Sud a gagné la partie : %n manche(s) à %1</source>
        <comment>the end of a match of a set length: rounds won by Sud, then Nord</comment>
        <translation>
            <numerusform>South won the match: %n round to %1</numerusform>
            <numerusform>South won the match: %n rounds to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nord a gagné la partie : %n manche(s) à %1</source>
        <comment>the end of a match of a set length: rounds won by Nord, then Sud</comment>
        <translation>
            <numerusform>North won the match: %n round to %1</numerusform>
            <numerusform>North won the match: %n rounds to %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Jusqu&apos;à la fin</source>
        <comment>the match&apos;s length: the rules&apos; end</comment>
        <translation>To the end</translation>
    </message>
    <message>
        <source>En %1 manches gagnées</source>
        <comment>the match&apos;s length</comment>
        <translation>First to %1 rounds</translation>
    </message>
    <message>
        <source>La connexion avec votre adversaire est perdue.</source>
        <translation>The connection with your opponent is lost.</translation>
    </message>
    <message>
        <source>Votre adversaire a quitté la partie.</source>
        <translation>Your opponent left the match.</translation>
    </message>
    <message>
        <source>Cette partie a déjà un adversaire.</source>
        <translation>This match already has an opponent.</translation>
    </message>
    <message>
        <source>L&apos;hôte ne répond pas.</source>
        <translation>The host does not answer.</translation>
    </message>
    <message>
        <source>son programme parle une autre version du protocole</source>
        <translation>its program speaks another version of the protocol</translation>
    </message>
    <message>
        <source>ce n&apos;est pas la même partie</source>
        <translation>it is not the same match</translation>
    </message>
    <message>
        <source>une ligne trop longue</source>
        <translation>a line too long</translation>
    </message>
    <message>
        <source>une ligne qui n&apos;est pas du JSON en UTF-8</source>
        <translation>a line that is not JSON in UTF-8</translation>
    </message>
    <message>
        <source>un message inconnu</source>
        <translation>an unknown message</translation>
    </message>
    <message>
        <source>un message mal formé</source>
        <translation>a malformed message</translation>
    </message>
    <message>
        <source>un message hors de son tour</source>
        <translation>a message out of turn</translation>
    </message>
    <message>
        <source>un coup que les règles refusent</source>
        <translation>a move the rules refuse</translation>
    </message>
    <message>
        <source>les deux parties ne sont plus les mêmes</source>
        <translation>the two matches are no longer the same</translation>
    </message>
    <message>
        <source>une demande d&apos;annulation invalide</source>
        <translation>an invalid undo request</translation>
    </message>
    <message>
        <source>trop de messages à la fois</source>
        <translation>too many messages at once</translation>
    </message>
    <message>
        <source>aucun salut reçu à temps</source>
        <translation>no greeting in time</translation>
    </message>
    <message>
        <source>une raison inconnue</source>
        <translation>an unknown reason</translation>
    </message>
    <message>
        <source>Votre adversaire a coupé la connexion : %1.</source>
        <translation>Your opponent cut the connection: %1.</translation>
    </message>
    <message>
        <source>La connexion avec votre adversaire a été coupée : %1.</source>
        <translation>The connection with your opponent was cut: %1.</translation>
    </message>
    <message>
        <source>Vous jouez Sud (Joueur 1) contre %1</source>
        <translation>You play South (Player 1) against %1</translation>
    </message>
    <message>
        <source>Vous jouez Nord (Joueur 2) contre %1</source>
        <translation>You play North (Player 2) against %1</translation>
    </message>
    <message>
        <source>%1, en attente de votre adversaire</source>
        <translation>%1, waiting for your opponent</translation>
    </message>
    <message>
        <source>%1, nouvelle tentative de connexion…</source>
        <translation>%1, trying to connect again…</translation>
    </message>
    <message>
        <source>%1, déconnecté</source>
        <translation>%1, disconnected</translation>
    </message>
    <message>
        <source>Votre adversaire demande d&apos;annuler son dernier coup. Accepter ?</source>
        <translation>Your opponent asks to take back their last move. Accept?</translation>
    </message>
    <message>
        <source>Votre adversaire refuse d&apos;annuler votre dernier coup.</source>
        <translation>Your opponent refuses to take back your last move.</translation>
    </message>
    <message>
        <source>Votre adversaire a abandonné la partie.</source>
        <translation>Your opponent resigned the match.</translation>
    </message>
    <message>
        <source>Le port %1 ne peut pas être écouté : %2.</source>
        <translation>Port %1 cannot be listened on: %2.</translation>
    </message>
    <message>
        <source>%1, l&apos;hôte ne répond plus</source>
        <translation>%1, the host no longer answers</translation>
    </message>
    <message>
        <source>Votre adversaire demande d&apos;annuler son dernier coup, et votre réponse avec lui. Accepter ?</source>
        <translation>Your opponent asks to take back their last move, and your reply with it. Accept?</translation>
    </message>
    <message>
        <source>Votre demande d&apos;annulation attend la réponse de votre adversaire…</source>
        <translation>Your request to take back a move is waiting for your opponent&apos;s answer…</translation>
    </message>
    <message>
        <source>C&apos;est à votre adversaire de jouer.</source>
        <translation>It is your opponent&apos;s turn.</translation>
    </message>
    <message>
        <source>Partie en %1 manches gagnées</source>
        <comment>the match&apos;s length, over the network</comment>
        <translation>Match: first to %1 rounds</translation>
    </message>
    <message>
        <source>L&apos;hôte ne répond plus. La partie reste sur le plateau ; « Réessayer » tente de le joindre de nouveau.</source>
        <translation>The host no longer answers. The match stays on the board; “Try again” tries to reach it once more.</translation>
    </message>
    <message>
        <source>La partie ne peut pas reprendre en réseau : le port %1 ne peut pas être écouté (%2). Elle se joue maintenant à deux devant cet écran, tout son historique gardé.</source>
        <translation>The match cannot resume over the network: port %1 cannot be listened on (%2). It is now played by two at this screen, its whole history kept.</translation>
    </message>
    <message>
        <source>Vous jouez Sud (Joueur 1)</source>
        <translation>You play South (Player 1)</translation>
    </message>
    <message>
        <source>Vous jouez Nord (Joueur 2)</source>
        <translation>You play North (Player 2)</translation>
    </message>
    <message>
        <source>La partie gardée n&apos;a pas pu être lue : %1.</source>
        <translation>A kept match could not be read: %1.</translation>
    </message>
    <message>
        <source>Les parties gardées n&apos;ont pas pu être enregistrées : %1.</source>
        <translation>The kept matches could not be saved: %1.</translation>
    </message>
    <message>
        <source>La partie du fichier %1 n&apos;a pas pu être lue : %2.</source>
        <translation>The match in the file %1 could not be read: %2.</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée dans %1 : %2.</source>
        <translation>The match could not be saved in %1: %2.</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être supprimée.</source>
        <translation>The match could not be deleted.</translation>
    </message>
</context>
<context>
    <name>LigneDeCommande</name>
    <message>
        <source>nolvara : jeu de semailles à deux rangées.

Usage : nolvara [FICHIER | --heberger [PORT] | --rejoindre HOTE[:PORT] | --help | --version]

Sans argument, la fenêtre des réglages s&apos;ouvre : une partie à deux devant l&apos;écran,
ou contre l&apos;ordinateur.
</source>
        <comment>--help: what the program is, its usage</comment>
        <translation>nolvara: two-row sowing game.

Usage: nolvara [FILE | --heberger [PORT] | --rejoindre HOST[:PORT] | --help | --version]

Without an argument, the settings window opens: a match for two people at the screen,
or against the computer.
</translation>
    </message>
    <message>
        <source>  FICHIER                 ouvre la revue de la partie enregistrée dans FICHIER
                          (un fichier .nolvara).
  --heberger [PORT]       héberge une partie en réseau sous les réglages de la
                          fenêtre, et attend un adversaire sur PORT (par défaut %1) ;
                          l&apos;hôte joue Joueur 1 (Sud), l&apos;adversaire Joueur 2 (Nord).
  --rejoindre HOTE[:PORT] rejoint la partie hébergée par HOTE (un nom ou une adresse
                          IP, une adresse IPv6 entre crochets) sur PORT (par défaut %1).
  --help                  affiche cette aide.
  --version               affiche la version du programme.
</source>
        <comment>--help: the options, aligned in two columns; %1 is the default port</comment>
        <translation>  FILE                    opens the review of the match recorded in FILE
                          (a .nolvara file).
  --heberger [PORT]       hosts a match over the network under the settings window&apos;s
                          choices, and waits for an opponent on PORT (default %1);
                          the host plays Player 1 (South), the opponent Player 2 (North).
  --rejoindre HOST[:PORT] joins the match hosted by HOST (a name or an IP address,
                          an IPv6 address within brackets) on PORT (default %1).
  --help                  prints this help.
  --version               prints the program&apos;s version.
</translation>
    </message>
    <message>
        <source>Les options de Qt valent aussi : -style NOM, -stylesheet FICHIER, -platform NOM,
-reverse (de droite à gauche), et les autres options de toute application Qt.
</source>
        <comment>--help: the options that every Qt program takes</comment>
        <translation>Qt&apos;s options work too: -style NAME, -stylesheet FILE, -platform NAME,
-reverse (right to left), and the other options of every Qt application.
</translation>
    </message>
    <message>
        <source>Le réseau : des lignes JSON sur TCP (port %1 par défaut) ; l&apos;hôte annonce sa partie sur le
réseau local par UDP (port %2) tant qu&apos;il attend. Ce qui est échangé : les versions
des programmes, les réglages de la partie, chaque coup avec l&apos;empreinte de la partie
après lui, les demandes d&apos;annulation et leurs réponses, l&apos;abandon, le départ ; rien
d&apos;autre (docs/protocole.md).
</source>
        <comment>--help: what goes over the network; %1 the TCP port, %2 the UDP port</comment>
        <translation>The network: JSON lines over TCP (port %1 by default); the host announces its match on
the local network by UDP (port %2) while it waits. What is exchanged: the programs&apos;
versions, the match&apos;s settings, each move with the digest of the match after it, undo
requests and their answers, a concession, a departure; nothing else (docs/protocol.md).
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>port invalide « %1 » : un nombre de 1 à 65535</source>
        <translation>invalid port “%1”: a number from 1 to 65535</translation>
    </message>
    <message>
        <source>--rejoindre attend une adresse : HOTE[:PORT]</source>
        <translation>--rejoindre expects an address: HOST[:PORT]</translation>
    </message>
    <message>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>--heberger et --rejoindre ne vont pas ensemble</source>
        <translation>--heberger and --rejoindre do not go together</translation>
    </message>
    <message>
        <source>nolvara : %1 ; voir nolvara --help</source>
        <comment>a wrong command line</comment>
        <translation>nolvara: %1; see nolvara --help</translation>
    </message>
</context>
<context>
    <name>Regles</name>
    <message>
        <source>La règle du jeu est introuvable. Elle a été cherchée ici :
%1</source>
        <translation>The rules of the game cannot be found. They were looked for here:
%1</translation>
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
    <name>nolvara::FenetreParties</name>
    <message>
        <source>Non terminée</source>
        <translation>Not finished</translation>
    </message>
    <message>
        <source>Gagnée, l&apos;adversaire a abandonné</source>
        <translation>Won, the opponent resigned</translation>
    </message>
    <message>
        <source>Abandonnée</source>
        <translation>Resigned</translation>
    </message>
    <message>
        <source>Gagnée</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perdue</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Abandonnée par Nord</source>
        <translation>North resigned</translation>
    </message>
    <message>
        <source>Abandonnée par Sud</source>
        <translation>South resigned</translation>
    </message>
    <message>
        <source>Gagnée par Sud</source>
        <translation>Won by South</translation>
    </message>
    <message>
        <source>Gagnée par Nord</source>
        <translation>Won by North</translation>
    </message>
    <message>
        <source>Parties — Nolvara</source>
        <translation>Matches — Nolvara</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Manches (Sud – Nord)</source>
        <translation>Rounds (South – North)</translation>
    </message>
    <message>
        <source>Partie</source>
        <comment>the match&apos;s length, named as in the settings window</comment>
        <translation>Match</translation>
    </message>
    <message>
        <source>Parties gardées</source>
        <translation>Kept matches</translation>
    </message>
    <message>
        <source>Aucune partie n&apos;est gardée : cochez « Se souvenir » dans les réglages pour garder les parties jouées.</source>
        <translation>No match is kept: tick “Remember” in the settings to keep the matches played.</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ouvrir un fichier…</source>
        <translation>Open a file…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (la dernière jouée)</source>
        <translation>%1 (the last played)</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être lue : %1</source>
        <translation>The match could not be read: %1</translation>
    </message>
    <message>
        <source>Supprimer la partie du %1 ?</source>
        <translation>Delete the match of %1?</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être supprimée : %1</source>
        <translation>The match could not be deleted: %1</translation>
    </message>
    <message>
        <source>Ouvrir une partie</source>
        <translation>Open a match</translation>
    </message>
    <message>
        <source>Parties de Nolvara (*.nolvara)</source>
        <translation>Nolvara matches (*.nolvara)</translation>
    </message>
</context>
<context>
    <name>nolvara::FenetreRevue</name>
    <message>
        <source>Cette partie ne peut pas être revue : elle compte plus de %1 coups.</source>
        <translation>This match cannot be reviewed: it has more than %1 moves.</translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être revue : la règle refuse son coup n° %1 (manche %2).</source>
        <translation>This match cannot be reviewed: the rules refuse its move %1 (round %2).</translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être revue : son coup n° %1 (manche %2) est joué par le camp qui n&apos;a pas le trait.</source>
        <translation>This match cannot be reviewed: its move %1 (round %2) is played by the side that is not to move.</translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être revue : son coup n° %1 vient après la fin de la partie.</source>
        <translation>This match cannot be reviewed: its move %1 comes after the end of the match.</translation>
    </message>
    <message>
        <source>Revue de la partie — Nolvara</source>
        <translation>Match review — Nolvara</translation>
    </message>
    <message>
        <source>Coups</source>
        <comment>the list of the moves, for screen readers</comment>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Graphique de la partie</source>
        <translation>Graph of the match</translation>
    </message>
    <message>
        <source>Sud</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Profondeur de la revue :</source>
        <translation>Review depth:</translation>
    </message>
    <message>
        <source>Profondeur de la revue</source>
        <comment>for screen readers</comment>
        <translation>Review depth</translation>
    </message>
    <message>
        <source>Avancement de l&apos;analyse</source>
        <translation>Analysis progress</translation>
    </message>
    <message>
        <source>Jouer d&apos;ici</source>
        <translation>Play from here</translation>
    </message>
    <message>
        <source>Enregistrer…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Analyse : %v coups sur %m</source>
        <translation>Analysis: %v moves of %m</translation>
    </message>
    <message numerus="yes">
        <source>Analyse faite : %n coup(s)</source>
        <translation>
            <numerusform>Analysis done: %n move</numerusform>
            <numerusform>Analysis done: %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>début de la partie, %n coup(s) en tout</source>
        <translation>
            <numerusform>start of the match, %n move in all</numerusform>
            <numerusform>start of the match, %n moves in all</numerusform>
        </translation>
    </message>
    <message>
        <source>coup %1 sur %2</source>
        <translation>move %1 of %2</translation>
    </message>
    <message>
        <source>Coup %1 sur %2</source>
        <translation>Move %1 of %2</translation>
    </message>
    <message>
        <source>valeur pour Sud : %1</source>
        <translation>value for South: %1</translation>
    </message>
    <message>
        <source>Enregistrer la partie</source>
        <translation>Save the match</translation>
    </message>
    <message>
        <source>Parties de Nolvara (*.nolvara)</source>
        <translation>Nolvara matches (*.nolvara)</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée dans %1 : %2</source>
        <translation>The match could not be saved in %1: %2</translation>
    </message>
</context>
<context>
    <name>nolvara::ModeleCoups</name>
    <message>
        <source>gagnée</source>
        <comment>a move&apos;s value: the round won</comment>
        <translation>won</translation>
    </message>
    <message>
        <source>perdue</source>
        <comment>a move&apos;s value: the round lost</comment>
        <translation>lost</translation>
    </message>
    <message>
        <source>Imprécision</source>
        <translation>Inaccuracy</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Gaffe</source>
        <translation>Blunder</translation>
    </message>
    <message>
        <source>Manche %1</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>Sud</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>N°</source>
        <comment>the move&apos;s number</comment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Camp</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Trou</source>
        <translation>Pit</translation>
    </message>
    <message>
        <source>Valeur</source>
        <comment>of the move played</comment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Meilleure</source>
        <comment>the best value</comment>
        <translation>Best</translation>
    </message>
    <message>
        <source>Marque</source>
        <translation>Mark</translation>
    </message>
</context>
<context>
    <name>nolvara::ResumeRevue</name>
    <message>
        <source>,</source>
        <comment>the decimal separator of the average loss</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Imprécisions ?!</source>
        <translation>Inaccuracies ?!</translation>
    </message>
    <message>
        <source>Erreurs ?</source>
        <translation>Mistakes ?</translation>
    </message>
    <message>
        <source>Gaffes ??</source>
        <translation>Blunders ??</translation>
    </message>
    <message>
        <source>Perte moyenne</source>
        <translation>Average loss</translation>
    </message>
    <message>
        <source>Sud</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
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
        <source>Vitesse de l&apos;animation :</source>
        <translation>Animation speed:</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Se souvenir</source>
        <translation>Remember</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Reprendre la partie interrompue ?</source>
        <translation>Resume the interrupted match?</translation>
    </message>
    <message>
        <source>Difficulté</source>
        <comment>the difficulty slider, for screen readers</comment>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Vitesse de l&apos;animation</source>
        <comment>a list, for screen readers</comment>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Langue</source>
        <comment>a list, for screen readers</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Réseau…</source>
        <translation>Network…</translation>
    </message>
    <message>
        <source>Partie :</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>Partie</source>
        <comment>the match&apos;s length, for screen readers</comment>
        <translation>Match</translation>
    </message>
    <message>
        <source>Parties…</source>
        <translation>Matches…</translation>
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
    <message>
        <source>Abandonner</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>Abandonner la partie ?</source>
        <translation>Resign the match?</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Review</translation>
    </message>
</context>
<context>
    <name>nolvara::TFormReseau</name>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation>Play over the network</translation>
    </message>
    <message>
        <source>Héberger</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Adresse : nom ou IP, et :port au besoin</source>
        <translation>Address: name or IP, and :port if needed</translation>
    </message>
    <message>
        <source>Adresse de l&apos;hôte</source>
        <translation>Host&apos;s address</translation>
    </message>
    <message>
        <source>Parties sur le réseau local</source>
        <translation>Matches on the local network</translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire, sur le port %1, à l&apos;une de ces adresses :</source>
        <translation>Waiting for an opponent, on port %1, at one of these addresses:</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse : un nom ou une adresse IP, suivi de :port au besoin.</source>
        <translation>This is not an address: a name or an IP address, followed by :port if needed.</translation>
    </message>
    <message>
        <source>Connexion à %1, port %2…</source>
        <translation>Connecting to %1, port %2…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(no name)</translation>
    </message>
    <message numerus="yes">
        <source>%n autre(s) partie(s) entendue(s), non listée(s)</source>
        <translation>
            <numerusform>%n more match heard, not listed</numerusform>
            <numerusform>%n more matches heard, not listed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nolvara::TFormStatistiques</name>
    <message>
        <source>Adversaire</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Parties gagnées</source>
        <translation>Matches won</translation>
    </message>
    <message>
        <source>Parties perdues</source>
        <translation>Matches lost</translation>
    </message>
    <message>
        <source>Manches gagnées</source>
        <translation>Rounds won</translation>
    </message>
    <message>
        <source>Manches perdues</source>
        <translation>Rounds lost</translation>
    </message>
    <message>
        <source>Manches nulles</source>
        <translation>Rounds drawn</translation>
    </message>
    <message>
        <source>Remettre à zéro</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>L&apos;ordinateur, profondeur %1, difficulté %2%</source>
        <translation>The computer, depth %1, difficulty %2%</translation>
    </message>
    <message>
        <source>Une deuxième personne</source>
        <translation>A second person</translation>
    </message>
    <message>
        <source>Remettre les statistiques à zéro ?</source>
        <translation>Reset the statistics?</translation>
    </message>
    <message>
        <source>Statistiques — Nolvara</source>
        <translation>Statistics — Nolvara</translation>
    </message>
    <message>
        <source>Une personne en réseau</source>
        <translation>A person over the network</translation>
    </message>
    <message>
        <source>Partie</source>
        <comment>the column of the match&apos;s length, named as in the settings window</comment>
        <translation>Match</translation>
    </message>
</context>
</TS>
