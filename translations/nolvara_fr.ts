<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>Avis</name>
    <message>
        <source>Réessayer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Boites</name>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Vous n&apos;avez pas cliqué dans un trou !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas jouer ici, car il n&apos;y a pas de graine dans le trou !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le joueur jouant de façon infini a perdu !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur 1 a gagné la manche : %1 contre : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur 2 a gagné la manche : %1 contre : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egalité dans la manche :  %1 pour Joueur 1 et Joueur 2 </source>
        <comment>a drawn round: the seeds each side captured</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord a gagné par élimination ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sud a gagné par élimination ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sud a gagné par domination ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord a gagné par domination ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manche n° %1, Score : Nord : %2, Sud : %3</source>
        <comment>rounds won by each side</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : trou %1 (manche gagnée, profondeur %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : trou %1 (manche perdue, profondeur %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur1</source>
        <comment>drawn on the board, beside the side&apos;s store</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur2</source>
        <comment>drawn on the board, beside the side&apos;s store</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A J1 de jouer</source>
        <comment>drawn on the board: whose turn it is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A J2 de jouer</source>
        <comment>drawn on the board: whose turn it is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patientez ...</source>
        <comment>drawn on the board while a move is shown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être lu (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être écrit (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est trop gros (au plus %1 octets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas du JSON valide (erreur vers l&apos;octet %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier imbrique trop de niveaux de tableaux ou d&apos;objets (au plus %1 niveaux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier contient trop de valeurs (au plus %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de Nolvara de cette sorte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier vient d&apos;une version de Nolvara que celle-ci ne sait pas lire (version %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il manque un champ (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier contient un champ inconnu (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une valeur est de mauvais type ou hors limites (%1, coup n° %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une valeur est de mauvais type ou hors limites (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la partie compte trop de coups (au plus %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les règles refusent un coup enregistré (coup n° %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un coup est enregistré pour le camp qui n&apos;avait pas le trait (coup n° %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un coup est attribué à l&apos;ordinateur au lieu d&apos;une personne, ou l&apos;inverse (coup n° %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>des coups sont enregistrés après la fin de la partie (coup n° %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les coups enregistrés ne mènent pas à la position enregistrée (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la partie est terminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur interne du programme (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être mis de côté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie enregistrée n&apos;a pas pu être lue : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les statistiques enregistrées n&apos;ont pas pu être lues : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les réglages enregistrés n&apos;ont pas pu être lus : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas pu être enregistrées : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les réglages n&apos;ont pas pu être enregistrés : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regles.pdf</source>
        <comment>the file name of the rules document in this language</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sud</source>
        <comment>the side of a pit&apos;s row, in the pit&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord</source>
        <comment>the side of a pit&apos;s row, in the pit&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur 1</source>
        <comment>the owner of a pit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur 2</source>
        <comment>the owner of a pit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>personne</source>
        <comment>the owner of a pit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Trou %1 de %2 : %n graine(s), à %3</source>
        <comment>a pit&apos;s name for screen readers: its column, its row&apos;s side (Nord, Sud), its seeds and its owner</comment>
        <translation>
            <numerusform>Trou %1 de %2 : %n graine, à %3</numerusform>
            <numerusform>Trou %1 de %2 : %n graines, à %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Graines capturées par Joueur 1 : %1</source>
        <comment>a store, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graines capturées par Joueur 2 : %1</source>
        <comment>a store, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau</source>
        <comment>the drawn board, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur a joué le trou %1</source>
        <comment>read out by screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sud a gagné la partie : %n manche(s) à %1</source>
        <comment>the end of a match of a set length: rounds won by Sud, then Nord</comment>
        <translation>
            <numerusform>Sud a gagné la partie : %n manche à %1</numerusform>
            <numerusform>Sud a gagné la partie : %n manches à %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nord a gagné la partie : %n manche(s) à %1</source>
        <comment>the end of a match of a set length: rounds won by Nord, then Sud</comment>
        <translation>
            <numerusform>Nord a gagné la partie : %n manche à %1</numerusform>
            <numerusform>Nord a gagné la partie : %n manches à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Jusqu&apos;à la fin</source>
        <comment>the match&apos;s length: the rules&apos; end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En %1 manches gagnées</source>
        <comment>the match&apos;s length</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La connexion avec votre adversaire est perdue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre adversaire a quitté la partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette partie a déjà un adversaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;hôte ne répond pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>son programme parle une autre version du protocole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas la même partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une ligne trop longue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une ligne qui n&apos;est pas du JSON en UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un message inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un message mal formé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un message hors de son tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un coup que les règles refusent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les deux parties ne sont plus les mêmes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une demande d&apos;annulation invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop de messages à la fois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun salut reçu à temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une raison inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre adversaire a coupé la connexion : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La connexion avec votre adversaire a été coupée : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous jouez Sud (Joueur 1) contre %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous jouez Nord (Joueur 2) contre %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, en attente de votre adversaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, nouvelle tentative de connexion…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, déconnecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre adversaire demande d&apos;annuler son dernier coup. Accepter ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre adversaire refuse d&apos;annuler votre dernier coup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre adversaire a abandonné la partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port %1 ne peut pas être écouté : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, l&apos;hôte ne répond plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre adversaire demande d&apos;annuler son dernier coup, et votre réponse avec lui. Accepter ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre demande d&apos;annulation attend la réponse de votre adversaire…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est à votre adversaire de jouer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie en %1 manches gagnées</source>
        <comment>the match&apos;s length, over the network</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;hôte ne répond plus. La partie reste sur le plateau ; « Réessayer » tente de le joindre de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie ne peut pas reprendre en réseau : le port %1 ne peut pas être écouté (%2). Elle se joue maintenant à deux devant cet écran, tout son historique gardé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous jouez Sud (Joueur 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous jouez Nord (Joueur 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie gardée n&apos;a pas pu être lue : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les parties gardées n&apos;ont pas pu être enregistrées : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie du fichier %1 n&apos;a pas pu être lue : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée dans %1 : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être supprimée.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les options de Qt valent aussi : -style NOM, -stylesheet FICHIER, -platform NOM,
-reverse (de droite à gauche), et les autres options de toute application Qt.
</source>
        <comment>--help: the options that every Qt program takes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le réseau : des lignes JSON sur TCP (port %1 par défaut) ; l&apos;hôte annonce sa partie sur le
réseau local par UDP (port %2) tant qu&apos;il attend. Ce qui est échangé : les versions
des programmes, les réglages de la partie, chaque coup avec l&apos;empreinte de la partie
après lui, les demandes d&apos;annulation et leurs réponses, l&apos;abandon, le départ ; rien
d&apos;autre (docs/protocole.md).
</source>
        <comment>--help: what goes over the network; %1 the TCP port, %2 the UDP port</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port invalide « %1 » : un nombre de 1 à 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rejoindre attend une adresse : HOTE[:PORT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument inattendu « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--heberger et --rejoindre ne vont pas ensemble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nolvara : %1 ; voir nolvara --help</source>
        <comment>a wrong command line</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Regles</name>
    <message>
        <source>La règle du jeu est introuvable. Elle a été cherchée ici :
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vitesses</name>
    <message>
        <source>Lente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantanée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::FenetreParties</name>
    <message>
        <source>Non terminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gagnée, l&apos;adversaire a abandonné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gagnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonnée par Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonnée par Sud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gagnée par Sud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gagnée par Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties — Nolvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manches (Sud – Nord)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie</source>
        <comment>the match&apos;s length, named as in the settings window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties gardées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune partie n&apos;est gardée : cochez « Se souvenir » dans les réglages pour garder les parties jouées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un fichier…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (la dernière jouée)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être lue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la partie du %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être supprimée : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir une partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties de Nolvara (*.nolvara)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::FenetreRevue</name>
    <message>
        <source>Cette partie ne peut pas être revue : elle compte plus de %1 coups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être revue : la règle refuse son coup n° %1 (manche %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être revue : son coup n° %1 (manche %2) est joué par le camp qui n&apos;a pas le trait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être revue : son coup n° %1 vient après la fin de la partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revue de la partie — Nolvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coups</source>
        <comment>the list of the moves, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphique de la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profondeur de la revue :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profondeur de la revue</source>
        <comment>for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancement de l&apos;analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouer d&apos;ici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse : %v coups sur %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Analyse faite : %n coup(s)</source>
        <translation>
            <numerusform>Analyse faite : %n coup</numerusform>
            <numerusform>Analyse faite : %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>début de la partie, %n coup(s) en tout</source>
        <translation>
            <numerusform>début de la partie, %n coup en tout</numerusform>
            <numerusform>début de la partie, %n coups en tout</numerusform>
        </translation>
    </message>
    <message>
        <source>coup %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coup %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valeur pour Sud : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties de Nolvara (*.nolvara)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée dans %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::ModeleCoups</name>
    <message>
        <source>gagnée</source>
        <comment>a move&apos;s value: the round won</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perdue</source>
        <comment>a move&apos;s value: the round lost</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprécision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manche %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N°</source>
        <comment>the move&apos;s number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur</source>
        <comment>of the move played</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleure</source>
        <comment>the best value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marque</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::ResumeRevue</name>
    <message>
        <source>,</source>
        <comment>the decimal separator of the average loss</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprécisions ?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreurs ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaffes ??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perte moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::TForm1</name>
    <message>
        <source>Profondeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulté :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NbJoueurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de l&apos;animation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se souvenir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la partie interrompue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulté</source>
        <comment>the difficulty slider, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de l&apos;animation</source>
        <comment>a list, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue</source>
        <comment>a list, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réseau…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie</source>
        <comment>the match&apos;s length, for screen readers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::TForm2</name>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonner la partie ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nolvara::TFormReseau</name>
    <message>
        <source>Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Héberger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse : nom ou IP, et :port au besoin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse de l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties sur le réseau local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire, sur le port %1, à l&apos;une de ces adresses :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse : un nom ou une adresse IP, suivi de :port au besoin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion à %1, port %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n autre(s) partie(s) entendue(s), non listée(s)</source>
        <translation>
            <numerusform>%n autre partie entendue, non listée</numerusform>
            <numerusform>%n autres parties entendues, non listées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nolvara::TFormStatistiques</name>
    <message>
        <source>Adversaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties gagnées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties perdues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manches gagnées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manches perdues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manches nulles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre à zéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur, profondeur %1, difficulté %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une deuxième personne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre les statistiques à zéro ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques — Nolvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une personne en réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie</source>
        <comment>the column of the match&apos;s length, named as in the settings window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
