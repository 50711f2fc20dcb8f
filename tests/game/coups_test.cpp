// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "essais/positions.h"
#include "game/coup.h"

#include <gtest/gtest.h>

#include <vector>

namespace nolvara {
namespace {

// Checks that coupsPossibles lists the columns a side may play, in rising order. Hand-built cases
// are checked first, then random positions where the list must equal the columns jouer accepts.
// liste copies the first nb_coups entries into a vector so that lists compare by value and print
// on failure.
std::vector<int> liste(const TCoups& cp) {
    return std::vector<int>(cp.coups, cp.coups + cp.nb_coups);
}

TEST(CoupsPossibles, SuitLesTrousPossedesEtNonVides) {
    struct Cas {
        const char* nom;
        T_Fosses fosses;
        T_TableauJeu jeu;
        bool joueur;
        std::vector<int> attendu;
    };
    // Column 3 is the only column holding seeds on either row, so each side has exactly that one
    // move.
    T_TableauJeu seulementTrois;
    seulementTrois.Tableau(2, 3) = 5;
    seulementTrois.Tableau(1, 3) = 5;
    // fossesPour(3, 6) gives Sud columns 6, 5 and 4 (7 - i for i = 1..3); emptying them leaves Sud
    // no move.
    T_TableauJeu possedesVides = positionInitiale();
    for (int c = 4; c <= 6; ++c) possedesVides.Tableau(2, c) = 0;
    const Cas cas[] = {
        {"ouverture, Sud", fossesInitiales(), positionInitiale(), true, {1, 2, 3, 4, 5, 6}},
        {"ouverture, Nord", fossesInitiales(), positionInitiale(), false, {1, 2, 3, 4, 5, 6}},
        {"trois trous rendus", test::fossesPour(3, 6), positionInitiale(), true, {4, 5, 6}},
        {"trous possedes vides", test::fossesPour(3, 6), possedesVides, true, {}},
        {"une seule colonne", fossesInitiales(), seulementTrois, true, {3}},
        {"une seule colonne, Nord", fossesInitiales(), seulementTrois, false, {3}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(liste(coupsPossibles(c.jeu, c.fosses, c.joueur)), c.attendu) << c.nom;
}

// The list stands for trial moves: a column is listed exactly when jouer accepts it, with or
// without the next-side search.
TEST(CoupsPossibles, EgaleLesEssaisDeJouer) {
    std::mt19937 rng(20261215);
    for (int n = 0; n < 3000; ++n) {
        // Up to n % 60 random moves; every seventh position keeps full ownership.
        const test::Situation s = test::situationAleatoire(rng, n % 60, n % 7 == 0);
        for (bool joueur_ : {true, false})
            for (bool recherche : {false, true}) {
                TCoups essais;
                for (int c = 1; c <= 6; ++c)
                    if (jouer(s.fosses, joueur_, s.jeu, c, ligneDe(joueur_), recherche).bon())
                        essais.coups[essais.nb_coups++] = static_cast<std::uint8_t>(c);
                EXPECT_EQ(liste(coupsPossibles(s.jeu, s.fosses, joueur_)), liste(essais));
            }
    }
}

} // namespace
} // namespace nolvara
