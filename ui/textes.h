// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's words in the player's language: the rules and the computer give data, these turn it
// into sentences. The French texts are the sources; the other languages come from Qt Linguist
// files (translations/).
#pragma once

#include "cpu/conseil.h"
#include "game/messages.h"
#include "game/partie.h"
#include "game/phrase.h"
#include "memoire/depot.h"
#include "memoire/erreur.h"
#include "reseau/protocole.h"

#include <QString>

#include <cstdint>

namespace nolvara {

// A text of a match, filled in: "Manche n° 3, Score : Nord : 1, Sud : 0".
QString traduction(const Phrase& p);

// A message box's text: "Joueur 1 a gagné la manche : 28 contre : 20".
QString texteMessage(const Message& m);

// The board window's status line: "Manche n° 3, Score : Nord : 1, Sud : 0".
QString texteStatut(const Partie& p);

// The advice: "Conseil : trou 3 (avance attendue : +4 graines, profondeur 6)".
QString texteConseil(const Conseil& c, int profondeur);

// A match's length in the settings window: "Jusqu'à la fin", "En 3 manches gagnées".
QString nomLongueur(int manchesPourGagner);

// The texts drawn on the board.
QString texteJoueur(bool sud); // "Joueur1", "Joueur2"
QString texteTrait(bool sud);  // "A J1 de jouer", "A J2 de jouer"
QString textePatientez();      // "Patientez ..."

// What assistive technologies read of the board: a pit, "Trou 3 de Sud : 4 graines, à Joueur 1";
// a store, "Graines capturées par Joueur 1 : 12"; the board itself, "Plateau"; the computer's
// move, "L'ordinateur a joué le trou 4".
QString texteTrou(int ligne, int colonne, int graines, std::uint8_t proprietaire);
QString texteReserve(bool sud, int graines);
QString textePlateau();
QString texteCoupOrdinateur(int colonne);

// Over the network. Why the connection with the friend ended: "La connexion avec votre adversaire
// est perdue." and the like, with the reason named.
QString messageConnexion(reseau::Raison r, bool parLAdversaire);
// The board's line: "Vous jouez Sud (Joueur 1) contre 192.168.1.5", and what the connection is
// doing when it is not playing.
enum class EtatLiaison { EnJeu, AttenteHote, NouvelEssai, Injoignable, Finie };
QString texteCamp(bool sud, const QString& adversaire, EtatLiaison e);
// "Votre adversaire demande d'annuler son dernier coup. Accepter ?" and the other notices.
// With reponse, the request takes back the person's reply too.
QString texteDemandeAnnulation(bool reponse = false);
// The person's own request waits for the friend's answer.
QString texteDemandeEnAttente();
// A press while the friend is to move.
QString texteAuTourDeLAdversaire();
// The match's length over the network, when it has one: "Partie en 3 manches gagnées".
QString texteLongueurReseau(int manchesPourGagner);
// The host no longer answers the friend's tries: "L'hôte ne répond plus…".
QString texteHoteInjoignable();
// A match hosted over the network that cannot wait for its friend again: played at this screen.
QString texteRepriseIci(int port, const QString& raison);
QString texteAnnulationRefusee();
QString texteAbandonDistant();
// The network could not be used: "Le port 47731 ne peut pas être écouté : <raison>."
QString texteHebergementImpossible(int port, const QString& raison);

// The file name of the rules document in the player's language: "regles.pdf".
QString nomDesRegles();

// Why a file kept between runs could not be read or written, with its detail: "une valeur est
// de mauvais type ou hors limites (/reglages/profondeur)".
QString texteErreur(const Erreur& e);

// A file that could not be read, and where it was set aside (empty: it could not be moved):
// "La partie enregistrée n'a pas pu être lue : <raison>. Le fichier a été mis de côté :
// <chemin>." and the like for the statistics and the settings.
QString messagePartie(const Probleme& p);
QString messageStatistiques(const Probleme& p);
QString messagePreferences(const Probleme& p);
// "La partie n'a pas pu être enregistrée : <raison>." and the like.
QString messageEcriturePartie(const Erreur& e);
QString messageEcritureStatistiques(const Erreur& e);
QString messageEcriturePreferences(const Erreur& e);

// A kept match that ended could not be read, and where it was set aside: "La partie gardée n'a
// pas pu être lue : <raison>. Le fichier a été mis de côté : <chemin>."
QString messagePartieGardee(const Probleme& p);
// A kept match that could not be deleted: "La partie n'a pas pu être supprimée."
QString texteSuppressionImpossible();
// "Les parties gardées n'ont pas pu être enregistrées : <raison>."
QString messageEcriturePartiesGardees(const Erreur& e);
// A match's file named to be opened that is not a record that reads: "La partie du fichier
// <chemin> n'a pas pu être lue : <raison>."
QString messageFichierPartie(const QString& chemin, const Erreur& e);

// A match that could not be written where the player chose: "La partie n'a pas pu être
// enregistrée dans <chemin> : <raison>."
QString messageEcritureFichierPartie(const QString& chemin, const Erreur& e);

} // namespace nolvara
