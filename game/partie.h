// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match, as one value: everything that the board shows and the turn engine plays on. Whoever
// shows or plays a match owns its value; nothing of it lives anywhere else.
#pragma once

#include "game/plateau.h"

#include <cstdint>

namespace nolvara {

// A pit; row 0 for none.
struct Trou {
    std::int8_t ligne = 0;
    std::int8_t colonne = 0;
    friend constexpr bool operator==(const Trou&, const Trou&) = default;
};

// The pit of column colonne in the row of camp's side.
constexpr Trou trouDe(bool camp, int colonne) {
    return {static_cast<std::int8_t>(ligneDe(camp)), static_cast<std::int8_t>(colonne)};
}

// How a match stands: going on, or how it ended. A round's end ends it on the first that holds of
// no pit for Sud, no pit for Nord, ten or more for Sud, ten or more for Nord, then, in a match
// of a set length, a side's rounds won reaching it. A player may also concede it.
enum class IssuePartie : std::uint8_t {
    Continue,
    NordParElimination,
    SudParElimination,
    SudParDomination,
    NordParDomination,
    SudAuxManches, // Sud reached the rounds won that the match is played to
    NordAuxManches,
    AbandonSud, // Sud conceded
    AbandonNord,
};

struct Partie {
    // The round in play.
    T_TableauJeu TableauJeu = positionInitiale(); // the pits and the seeds captured this round
    T_Fosses TableauFosses = fossesInitiales();   // the owner of each pit
    bool joueur = true;                           // the side to move: true = Joueur 1 (Sud)
    Trou dernierCoup;                             // the pit the last move started from
    std::int32_t colonneCPU = 0; // column of the computer's last move, 0 before its first

    // The match.
    std::int32_t manche = 1;
    std::int32_t score_nord = 0;   // rounds won by Nord
    std::int32_t score_sud = 0;    // rounds won by Sud
    bool joueurQuiCommence = true; // the side that opens the next round
    IssuePartie issue = IssuePartie::Continue;

    // The settings it is opened with. nbJoueurs counts the persons: 2, 1 against the computer,
    // which then plays joueurCPU, or 0 when the computer plays both sides. Who plays each side
    // from then on is its session's.
    std::int32_t nbJoueurs = 2;
    bool joueurCPU = false;
    std::int32_t profondeur = 4;
    std::int32_t difficulte = 100; // per cent
    // The rounds won that end the match, beside the rules' own end; 0: the rules' end alone.
    std::int32_t manchesPourGagner = 0;

    friend constexpr bool operator==(const Partie&, const Partie&) = default;
};

constexpr bool finie(const Partie& p) {
    return p.issue != IssuePartie::Continue;
}

// The side that won a match that has ended: true for Sud.
constexpr bool sudGagne(const Partie& p) {
    switch (p.issue) {
    case IssuePartie::SudParElimination:
    case IssuePartie::SudParDomination:
    case IssuePartie::SudAuxManches:
    case IssuePartie::AbandonNord:
        return true;
    case IssuePartie::Continue:
    case IssuePartie::NordParElimination:
    case IssuePartie::NordParDomination:
    case IssuePartie::NordAuxManches:
    case IssuePartie::AbandonSud:
        break;
    }
    return false;
}

// The pit painted aqua: the computer's last move, in a one-player match; row 0 for none.
constexpr Trou trouCPU(const Partie& p) {
    if (p.nbJoueurs != 1 || p.colonneCPU < 1 || p.colonneCPU > kColonnes) return {};
    return {static_cast<std::int8_t>(ligneDe(p.joueurCPU)), static_cast<std::int8_t>(p.colonneCPU)};
}

} // namespace nolvara
