// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match's record played again, one move at a time, through the turn engine: the position each
// move was played from, or the move at fault and why the record does not play again.
#pragma once

#include "game/coup.h"
#include "game/session.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nolvara {

// The longest record played again: as many moves as a save may hold.
inline constexpr std::size_t kCoupsRejeuMax = 200'000;

// One move of the record and the position it was played from.
struct CoupRejoue {
    std::int32_t manche = 1; // the round it was played in
    std::size_t numero = 0;  // from 1 in the match
    bool camp = true;
    std::uint8_t colonne = 0;
    T_TableauJeu jeu;              // the position before the move
    T_Fosses fosses;               // the owners of the pits in its round
    std::int32_t gagne = kEnCours; // the move's outcome code
    T_TableauJeu apres;            // the position it left, before any new round
};

// Why a record does not play again, and the move at fault.
struct RefusRejoue {
    enum class Raison : std::uint8_t {
        TropDeCoups,    // more than kCoupsRejeuMax moves: none is played
        CoupRefuse,     // the rules refuse it (regle says why)
        MauvaisCamp,    // recorded for the side that was not to move
        CoupApresLaFin, // recorded after the end of the match
    };
    Raison raison = Raison::CoupRefuse;
    std::size_t numero = 0;  // the move at fault, from 1; 0 for TropDeCoups
    std::int32_t manche = 0; // the round it would have been played in; 0 for TropDeCoups
    Refus regle = Refus::Aucun;
    friend constexpr bool operator==(const RefusRejoue&, const RefusRejoue&) = default;
};

struct Rejeu {
    std::vector<CoupRejoue> coups; // refused: the moves before the one at fault
    Partie fin;                    // the match after them
    std::optional<RefusRejoue> refus;
};

// The record coups played again from the opening of reglages (as reglagesDe takes it: who opens,
// the rounds won that end the match...): every move must be one the rules accept, of the side to
// move, while the match goes on. Who played a move (parOrdinateur) changes nothing of it.
Rejeu rejouerPartie(const Partie& reglages, std::span<const CoupEnregistre> coups);

} // namespace nolvara
