// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round and of the match.
#pragma once

#include "game/phrase.h"
#include "game/tour.h"

#include <string>

namespace nolvara {

inline constexpr int kFossesMax = 6;         // pits a side can own
inline constexpr int kFossesDomination = 10; // pits earned that win the match

// The status line of a match, and its French: "Manche n° 1, Score : Nord : 0, Sud : 0".
Phrase phraseManche(const Partie& p);
std::string texteManche(const Partie& p);

// How a match stands once a round has ended on jeu, from the pits each side earned.
IssuePartie issuePartie(const T_TableauJeu& jeu);

// The longest match that can be set: rounds won to end it.
inline constexpr std::int32_t kManchesPourGagnerMax = 99;
// The lengths the settings window offers: the rules' own end (0), then 3, 5 and 10 rounds won.
inline constexpr std::int32_t kLongueursDePartie[] = {0, 3, 5, 10};

// How the match p stands once its round's end has been counted: the rules' own end first, then
// the rounds won it is played to.
IssuePartie issuePartie(const Partie& p, const T_TableauJeu& jeu);

// Acts on the outcome gagne_ of the move that produced jeu, in the match of t. For 0 does
// nothing and gives false. Otherwise reports the round, hands out the pits, counts the round,
// updates the status line, and either starts the next round (false) or reports the end of the
// match (true: t.partie's issue is then set). A match of a set length also ends after the round
// in which a side reaches it, when the rules' own end did not come first.
bool finPartie(Tour& t, std::int32_t gagne_, const T_TableauJeu& jeu);

} // namespace nolvara
