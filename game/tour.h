// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn engine: it advances a match for everybody (the board window, nolvara-moteur, the
// tests and the benchmark). A call plays a person's move, then the computer's while it is to
// move, with the round ends, the next rounds and the end of the match, and tells what happened
// as data, in order: the pictures of every move shown seed by seed, the status line, the message
// boxes, and the moves themselves.
#pragma once

#include "game/messages.h"
#include "game/partie.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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
    Refus refus = Refus::Aucun; // a person's press that was refused
    bool images;

    // A picture of the match as it stands, and one of it with the pits of jeu.
    void image(bool patientez = false);
    void image(const T_TableauJeu& jeu, bool patientez, bool graine);
    void statut();
    void message(const Message& m);
};

// The computer's column for the side to move in a match; 0, or a column the rules refuse, ends
// its turn without a move.
using Choix = std::function<std::uint8_t(const Partie&)>;

// A new match under the settings of reglages: the opening position, each side owning its row,
// no round won, and no last move. The rest (the side to move, the round, colonneCPU, the
// settings) is kept as given.
Tour ouvrirPartie(const Partie& reglages, bool images = true);

// A person's press on a pit (colonne -1: on none) when given, refused or played; then, when
// choisir is given, the computer's moves for as long as it is to move and the match goes on.
// A match already over stays as it is.
Tour jouerTour(const Partie& p, std::optional<Trou> presse, const Choix& choisir = {},
               bool images = true);

} // namespace nolvara
