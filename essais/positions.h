// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Positions for tests and benchmarks: written out by hand, or reached by real play (a round
// opened under some ownership, then random legal moves).
#pragma once

#include "game/coup.h"

#include <array>
#include <random>
#include <vector>

namespace nolvara::test {

using Rang = std::array<int, 6>;

// A position from its two rows as they are drawn, row 1 (Nord's) first, column 1 on the left.
constexpr T_TableauJeu position(Rang ligne1, Rang ligne2, int nord = 0, int sud = 0) {
    T_TableauJeu t;
    for (int c = 1; c <= 6; ++c) {
        t.Tableau(1, c) = ligne1[c - 1];
        t.Tableau(2, c) = ligne2[c - 1];
    }
    t.score_nord = nord;
    t.score_sud = sud;
    return t;
}

// Seeds on the board and in both stores.
inline int grainesEnTout(const T_TableauJeu& t) {
    return nbGrainesPlateau(t) + t.score_nord + t.score_sud;
}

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
        const ResultatCoup r = jouer(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), true);
        if (r.gagne != kEnCours) break;
        s.jeu = r.tableau;
        s.trait = r.joueur_suivant.value(); // a round that goes on names its next side
    }
    return s;
}

} // namespace nolvara::test
