// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's valuation of positions: exact depth-limited minimax values, found by alpha-beta
// with move ordering and a transposition table.
#pragma once

#include "game/plateau.h"

#include <atomic>
#include <cstdint>

namespace nolvara {

inline constexpr std::int32_t kGain = 10000;   // the round ended, won by the computer's side
inline constexpr std::int32_t kPerte = -10000; // won by the other side
inline constexpr std::int32_t kNul = 0;        // drawn
inline constexpr std::int32_t kDepartMax = -10001;
inline constexpr std::int32_t kDepartMin = 10001;
inline constexpr int kProfondeurMax = 20; // deepest search the program accepts

// Set from another thread to stop a search at once; what the search then gives means nothing.
using Arret = std::atomic<bool>;

// Captured-seed difference from the side of joueurCPU.
constexpr std::int32_t evaluation(const T_TableauJeu& jeu, bool joueurCPU) {
    return joueurCPU ? jeu.score_sud - jeu.score_nord : jeu.score_nord - jeu.score_sud;
}

// The value, for the computer's side joueurCPU, of jeu produced by a move whose outcome was
// partieFinie, with prof further moves expanded; est_max when the computer is to move.
std::int32_t valeurMinMax(const T_Fosses& fosses, bool joueurCPU, const T_TableauJeu& jeu, int prof,
                          bool est_max, std::int32_t partieFinie);

// The computer's candidate columns in rising order with the value of each, as the move choice
// sees them: each candidate played from jeu, then valued to depth profondeur.
struct ValeursCandidats {
    TCoups coups;
    std::int32_t valeurs[kColonnes] = {};
};
// With toutes false, a candidate worth less than the second-best value may come back as a bound
// below it: the two best values and the columns that reach them are as with toutes.
ValeursCandidats valeursCandidats(const T_Fosses& fosses, bool joueurCPU, const T_TableauJeu& jeu,
                                  int profondeur, bool toutes = true, const Arret* arret = nullptr);

// Nodes visited by searches on this thread since the last reset; for benchmarks.
std::uint64_t noeudsVisites();
void remettreNoeuds();

} // namespace nolvara
