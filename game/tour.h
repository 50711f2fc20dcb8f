// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn engine: it advances a match by one move for everybody (the board window,
// nolvara-moteur, the tests and the benchmark). A call plays one move with the end of its round,
// the next round or the end of the match, and tells what happened as data, in order: the pictures
// of the move shown seed by seed, the status line, the message boxes, and the move itself. Who
// moves next, and when, is the caller's affair.
#pragma once

#include "game/messages.h"
#include "game/partie.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nolvara {

// One step of what the board window shows.
struct Etape {
    enum class Sorte : std::uint8_t {
        Image,   // the board as partie holds it
        Statut,  // the status line, from partie
        Message, // a message box, over the last picture
    };
    Sorte sorte = Sorte::Image;
    bool graine = false;    // an Image of a seed as it falls: the pause after each seed follows
    bool patientez = false; // an Image taken while a move is carried out
    Partie partie;
    Message message;
};

// One move played.
struct CoupJoue {
    bool camp = true;
    std::uint8_t colonne = 0;
    bool parOrdinateur = false;
    std::int32_t manche = 1;       // the round it was played in
    std::int32_t gagne = kEnCours; // its outcome code
    T_TableauJeu apres;            // the position it left, before any new round
    std::size_t fin = 0;           // steps up to its end, its round's end included
    Partie partie;                 // the match once it and its round's end are over
};

// What one call of the turn engine did, and the match it leaves.
struct Tour {
    explicit Tour(const Partie& p, bool avecImages = true) : partie(p), images(avecImages) {}

    Partie partie;
    std::vector<Etape> etapes; // without images, the messages only
    std::vector<CoupJoue> coups;
    Refus refus = Refus::Aucun; // the move was refused: the match is unchanged
    bool images;

    // A picture of the match as it stands, and one of it with the pits of jeu.
    void image(bool patientez = false);
    void image(const T_TableauJeu& jeu, bool patientez, bool graine);
    void statut();
    void message(const Message& m);
};

// A new match under the settings of reglages: the opening position, each side owning its row,
// no round won, and no last move. The rest (the side to move, the round, colonneCPU, the
// settings) is kept as given.
Tour ouvrirPartie(const Partie& reglages, bool images = true);

// The move of the side to move from the pit t, pressed by a person (colonne -1: a press on no
// pit) or chosen by the computer (parOrdinateur), with its round's end: refused with its message
// (the match then unchanged), or played. A person's move reports its round's end before the
// board is shown at rest, the computer's after it, as the board window has always shown them.
// A match already over stays as it is.
Tour jouerTour(const Partie& p, Trou t, bool parOrdinateur = false, bool images = true);

} // namespace nolvara
