// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Positions reached by real play, for tests and benchmarks: a round opened under some
// ownership, then random legal moves.
#pragma once

#include "game/jouer.h"

#include <random>
#include <vector>

namespace nolvara::test {

struct Situation {
    T_TableauJeu jeu;
    T_Fosses fosses;
    bool trait; // the side to move
};

// The ownership a round end hands out for nbSud and nbNord pits.
inline T_Fosses fossesPour(int nbSud, int nbNord) {
    T_Fosses f;
    for (int i = 1; i <= nbSud && i <= 6; ++i) f(2, 7 - i) = kSud;
    for (int i = 1; i <= nbNord && i <= 6; ++i) f(1, 7 - i) = kNord;
    return f;
}

// A position after `coups` random moves from the opening of a round, ownership drawn at random
// unless `pleine`; fewer moves when the round ends first.
inline Situation situationAleatoire(std::mt19937& rng, int coups, bool pleine = false) {
    Situation s{positionInitiale(), fossesInitiales(), true};
    if (!pleine) {
        std::uniform_int_distribution<int> n(1, 6);
        s.fosses = fossesPour(n(rng), n(rng));
        s.trait = rng() % 2 == 0;
    }
    for (int k = 0; k < coups; ++k) {
        const TCoups cp = coupsPossibles(s.jeu, s.fosses, s.trait);
        if (cp.nb_coups == 0) break;
        const int c = cp.coups[std::uniform_int_distribution<int>(0, cp.nb_coups - 1)(rng)];
        bool suivant = s.trait, bon = false;
        std::int32_t gagne = 0;
        const T_TableauJeu apres =
            jouerMuet(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), suivant, bon, gagne, true);
        if (gagne != kEnCours) break;
        s.jeu = apres;
        s.trait = suivant;
    }
    return s;
}

} // namespace nolvara::test
