// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match's record made ready for its review: played again through the turn engine, the match
// after each of its moves as the board window showed it, where each round opens, the values a
// review kept made whole again, and the new match that plays on from one of its moves.
#pragma once

#include "analyse/analyse.h"
#include "memoire/enregistrement.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace nolvara {

struct PartieRevue {
    EnregistrementPartie enregistrement;
    std::vector<CoupRejoue> coups; // as the analysis takes them
    // positions[k]: the match after the first k moves (0: the opening), as the board showed it
    // once the move and its round's end were over.
    std::vector<Partie> positions;
    // The position each round opens at: its first move's number less one, rising from 0.
    std::vector<std::size_t> debutsManches;

    std::size_t nbCoups() const { return coups.size(); }
    // The next round's opening after position k, or the end; the last opening before k, or 0.
    std::size_t mancheSuivante(std::size_t k) const;
    std::size_t manchePrecedente(std::size_t k) const;
    // The round (from 0 in debutsManches) that position k lies in: that of the move played
    // from it, or of the last move at the end.
    std::size_t mancheDe(std::size_t k) const;
};

// The record played again; none, and the move at fault in refus, when it does not play again.
std::optional<PartieRevue> preparerRevue(const EnregistrementPartie& e,
                                         RefusRejoue* refus = nullptr);

// The analysis that a record kept, made whole from each move's candidate values; none when they
// do not fit its moves (another count of moves or of legal columns, a depth out of bounds).
std::optional<Analyse> analyseGardee(std::span<const CoupRejoue> coups, const ValeursGardees& v);
// What a record keeps of an analysis.
ValeursGardees valeursAGarder(const Analyse& a);

// The match that plays on from position k: the record's settings and its first k moves, each
// side now played as joueurs says (its nbJoueurs, joueurCPU, profondeur and difficulte: against
// the computer, or two persons at this screen), so that undo goes back through the record's
// moves.
std::optional<Session> sessionDepuis(const PartieRevue& r, std::size_t k, const Partie& joueurs);

} // namespace nolvara
