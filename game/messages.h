// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The message boxes of a match, as data: what they say and the numbers in them. The windows turn
// them into words in the player's language; texte() gives the French, the game's own.
#pragma once

#include "game/coup.h"
#include "game/phrase.h"

#include <cstdint>
#include <string>

namespace nolvara {

struct Message {
    enum class Sorte : std::uint8_t {
        PasUnTrou, // the three refusals of a press
        TrouVide,
        PasAVous,
        Infini,   // the endless move lost its mover the round
        MancheJ1, // the round's end: won by Joueur 1, by Joueur 2, drawn
        MancheJ2,
        Egalite,
        NordParElimination, // the match's end
        SudParElimination,
        SudParDomination,
        NordParDomination,
        SudAuxManches, // the rounds won that the match is played to: Sud's and Nord's
        NordAuxManches,
    };
    Sorte sorte = Sorte::PasUnTrou;
    std::int32_t sud = 0;  // a round's end: the seeds Sud captured; a match's: its rounds won
    std::int32_t nord = 0; // and Nord's

    friend bool operator==(const Message&, const Message&) = default;
};

// The message of a refused move.
Message messageDeRefus(Refus r);

// The message's text and where its numbers go.
Phrase phrase(const Message& m);

// "Joueur 1 a gagné la manche : 28 contre : 20" and the others, in French.
std::string texte(const Message& m);

} // namespace nolvara
