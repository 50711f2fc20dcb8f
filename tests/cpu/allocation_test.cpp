// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The move routine and the search allocate nothing once the search's table exists.
#include "cpu/choix.h"
#include "essais/positions.h"
#include "tests/commun/allocations.h"

#include <gtest/gtest.h>

namespace nolvara {
namespace {

TEST(Allocation, AucuneDansLesCoupsNiLaRecherche) {
    std::mt19937 rng(3);
    const long debut = test::allocations();
    std::vector<test::Situation> positions;
    for (int i = 0; i < 40; ++i) positions.push_back(test::situationAleatoire(rng, i, i % 2));
    ASSERT_GT(test::allocations(), debut); // the count sees the vector grow
    valeursCandidats(fossesInitiales(), true, positionInitiale(), 1); // the table, once

    std::mt19937 tirages(8);
    long somme = 0; // what the calls give, used so that none is left out
    const long avant = test::allocations();
    for (const auto& s : positions) {
        for (int c = 1; c <= 6; ++c)
            for (bool recherche : {false, true})
                somme += jouer(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), recherche).gagne;
        for (bool toutes : {true, false})
            somme += valeursCandidats(s.fosses, s.trait, s.jeu, 5, toutes).valeurs[0];
        somme += valeurMinMax(s.fosses, !s.trait, s.jeu, 4, false, kEnCours);
        Partie p;
        p.TableauJeu = s.jeu;
        p.TableauFosses = s.fosses;
        p.joueur = s.trait;
        p.profondeur = 4;
        somme += jouerCPU(p, tirages);
    }
    const long apres = test::allocations();
    EXPECT_EQ(apres - avant, 0);
    EXPECT_NE(somme, 0);
}

} // namespace
} // namespace nolvara
