// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties of the rules over many moves from positions reached by random play.
#include "essais/positions.h"
#include "game/coup.h"
#include "tests/commun/pellicule.h"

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
                const ResultatCoup r = jouer(fosses, trait, jeu, c, ligneDe(trait), true);
                ++essais;
                ASSERT_EQ(r.bon(), coupLegal(jeu, fosses, trait, c));
                ASSERT_EQ(r.refus, refusDuCoup(jeu, fosses, trait, c, ligneDe(trait)));
                if (!r.bon()) {
                    ASSERT_EQ(r, (ResultatCoup{jeu, kEnCours, r.refus, false, {}}));
                    continue;
                }
                ASSERT_GE(r.gagne, kEnCours);
                ASSERT_LE(r.gagne, kEgalite);
                ASSERT_TRUE(!r.infini || r.gagne == (trait ? kGagneJ2 : kGagneJ1))
                    << "the endless move loses";
                // A side is named exactly when the round goes on, and it can move.
                ASSERT_EQ(r.joueur_suivant.has_value(), r.gagne == kEnCours);
                for (int trou : r.tableau.Tableau.chemin) ASSERT_GE(trou, 0);
                const int total = test::grainesEnTout(r.tableau);
                ASSERT_EQ(r.tableau.score_nord % 4, 0);
                ASSERT_EQ(r.tableau.score_sud % 4, 0);
                if (r.gagne == kEnCours) {
                    ASSERT_EQ(total, kGrainesTotal);
                    ASSERT_GT(coupsPossibles(r.tableau, fosses, *r.joueur_suivant).nb_coups, 0);
                    // Without the next-side search, the same move and nobody named.
                    const ResultatCoup sans = jouer(fosses, trait, jeu, c, ligneDe(trait), false);
                    ASSERT_EQ(sans.tableau, r.tableau);
                    ASSERT_FALSE(sans.joueur_suivant);
                } else if (nbGrainesPlateau(r.tableau) == 0) {
                    ASSERT_GE(total, kGrainesTotal); // the fixed 8 for Sud
                    ASSERT_LE(total, kGrainesTotal + kSeuilFin);
                }
            }
            const int c = cp.coups[rng() % cp.nb_coups];
            const ResultatCoup r = jouer(fosses, trait, jeu, c, ligneDe(trait), true);
            jeu = r.tableau;
            ++coupsJoues;
            if (r.gagne != kEnCours) break;
            trait = *r.joueur_suivant;
        }
    }
    RecordProperty("coups", std::to_string(coupsJoues));
    RecordProperty("essais", std::to_string(essais));
    RecordProperty("manches", std::to_string(manches));
}

// A shown move gives what the silent one gives. It shows each seed once, at most 101 laps of 48
// seeds, with every seed accounted for in every picture; its last picture is its result, unless
// the few-seeds end then clears the board and gives Sud its 8.
TEST(Proprietes, LeCoupMontreEgaleLeCoupMuet) {
    std::mt19937 rng(101);
    for (int n = 0; n < 300; ++n) {
        const test::Situation s = test::situationAleatoire(rng, static_cast<int>(rng() % 50));
        for (int c = 1; c <= 6; ++c)
            for (bool recherche : {false, true}) {
                test::PelliculeEnregistreuse pellicule;
                const ResultatCoup montre =
                    jouer(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), recherche, pellicule);
                ASSERT_EQ(montre, jouer(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), recherche));
                const auto& images = pellicule.images;
                ASSERT_LE(images.size(), 101u * kGrainesTotal);
                if (!montre.bon()) {
                    ASSERT_TRUE(images.empty());
                    continue;
                }
                ASSERT_TRUE(test::grainesComptees(s.jeu, c, ligneDe(s.trait), images));
                T_TableauJeu attendu = images.back();
                if (montre.gagne != kEnCours && !montre.infini &&
                    nbGrainesPlateau(attendu) <= kSeuilFin) {
                    attendu.Tableau = T_Tableau{};
                    attendu.score_sud += kSeuilFin;
                }
                ASSERT_EQ(montre.tableau, attendu);
            }
    }
}

} // namespace
} // namespace nolvara
