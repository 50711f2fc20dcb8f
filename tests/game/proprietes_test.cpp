// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties of the rules over many moves from positions reached by random play.
#include "game/globals.h"
#include "game/jouer.h"
#include "tests/commun/fenetre_enregistreuse.h"
#include "tests/commun/positions.h"

#include <gtest/gtest.h>

namespace nolvara {
namespace {

TEST(Proprietes, DesCentainesDeMilliersDeCoups) {
    std::mt19937 rng(48);
    long coupsJoues = 0, essais = 0, manches = 0;
    while (coupsJoues < 200000) {
        ++manches;
        const int nbSud = 1 + static_cast<int>(rng() % 6), nbNord = 1 + static_cast<int>(rng() % 6);
        const T_Fosses fosses = manches % 3 ? test::fossesPour(nbSud, nbNord) : fossesInitiales();
        T_TableauJeu jeu = positionInitiale();
        bool trait = rng() % 2;
        for (;;) {
            // Every column: accepted exactly when listed, and each move keeps the books.
            const TCoups cp = coupsPossibles(jeu, fosses, trait);
            ASSERT_GT(cp.nb_coups, 0) << "the side named to move can move";
            for (int c = 1; c <= 6; ++c) {
                bool suivant = trait, bon = false;
                std::int32_t gagne = -1;
                const T_TableauJeu r =
                    jouerMuet(fosses, trait, jeu, c, ligneDe(trait), suivant, bon, gagne, true);
                ++essais;
                ASSERT_EQ(bon, coupLegal(jeu, fosses, trait, c));
                ASSERT_GE(gagne, 0);
                ASSERT_LE(gagne, 3);
                for (int trou : r.Tableau.chemin) ASSERT_GE(trou, 0);
                const int total = nbGrainesPlateau(r) + r.score_nord + r.score_sud;
                ASSERT_EQ(r.score_nord % 4, 0);
                ASSERT_EQ(r.score_sud % 4, 0);
                if (gagne == kEnCours) {
                    ASSERT_EQ(total, kGrainesTotal);
                    ASSERT_GT(coupsPossibles(r, fosses, suivant).nb_coups, 0);
                } else if (nbGrainesPlateau(r) == 0) {
                    ASSERT_GE(total, kGrainesTotal); // the fixed 8 for Sud
                    ASSERT_LE(total, kGrainesTotal + kSeuilFin);
                }
            }
            const int c = cp.coups[rng() % cp.nb_coups];
            bool suivant = trait, bon = false;
            std::int32_t gagne = 0;
            jeu = jouerMuet(fosses, trait, jeu, c, ligneDe(trait), suivant, bon, gagne, true);
            ++coupsJoues;
            if (gagne != kEnCours) break;
            trait = suivant;
        }
    }
    RecordProperty("coups", std::to_string(coupsJoues));
    RecordProperty("essais", std::to_string(essais));
    RecordProperty("manches", std::to_string(manches));
}

// A shown move sows at most 101 laps of at most 48 seeds, each seed shown once.
TEST(Proprietes, LesToursSontBornes) {
    test::remettreGlobales();
    std::mt19937 rng(101);
    for (int n = 0; n < 300; ++n) {
        const test::Situation s = test::situationAleatoire(rng, static_cast<int>(rng() % 50));
        TableauFosses = s.fosses;
        for (int c = 1; c <= 6; ++c) {
            test::FenetreEnregistreuse f;
            bool suivant = false, bon = false;
            std::int32_t gagne = 0;
            jouer(s.trait, s.jeu, false, c, ligneDe(s.trait), suivant, bon, gagne, false);
            EXPECT_LE(f.pauses.size(), 101u * kGrainesTotal);
            EXPECT_EQ(f.vues.size(), bon ? f.pauses.size() + 1 : 0u);
        }
    }
}

} // namespace
} // namespace nolvara
