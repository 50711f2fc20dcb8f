// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round and of the match.
#pragma once

#include "game/plateau.h"

#include <string>

namespace nolvara {

inline constexpr int kFossesMax = 6;         // pits a side can own
inline constexpr int kFossesDomination = 10; // pits earned that win the match

// "Manche n° 1, Score : Nord : 0, Sud : 0", from manche and the rounds-won globals.
std::string texteManche();
// Writes texteManche() into Label1.
void updateLabelManche();

// How a match stands once a round has ended on jeu, from the pits each side earned: the first
// that holds of no pit for Sud, no pit for Nord, ten or more for Sud, ten or more for Nord ends
// the match; otherwise it goes on.
enum class IssuePartie : std::uint8_t {
    Continue,
    NordParElimination,
    SudParElimination,
    SudParDomination,
    NordParDomination,
};
IssuePartie issuePartie(const T_TableauJeu& jeu);

// Acts on the outcome gagne_ of the move that produced jeu. For 0 does nothing and gives false.
// Otherwise reports the round, hands out the pits, counts the round and either starts the next
// round (false) or reports the end of the match and asks the board window to close (true):
// true exactly when gagne_ is not 0 and issuePartie(jeu) is not Continue.
bool finPartie(std::int32_t gagne_, T_TableauJeu jeu);

} // namespace nolvara
