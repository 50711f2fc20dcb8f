// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/globals.h"
#include "game/plateau.h"

#include <gtest/gtest.h>

namespace nolvara {
namespace {

TEST(CaseSuivante, SuitLeCheminAntihoraire) {
    struct Cas {
        int ligne, colonne, ligneAttendue, colonneAttendue;
    };
    for (const Cas& c : {Cas{2, 6, 1, 6}, Cas{1, 1, 2, 1}, Cas{1, 4, 1, 3}, Cas{2, 4, 2, 5}}) {
        std::int32_t cs = 0, ls = 0;
        caseSuivante(c.colonne, c.ligne, cs, ls);
        EXPECT_EQ(ls, c.ligneAttendue) << c.ligne << "," << c.colonne;
        EXPECT_EQ(cs, c.colonneAttendue) << c.ligne << "," << c.colonne;
    }
}

TEST(CaseSuivante, DouzePasRamenentAuDepartEnPassantParChaqueTrou) {
    for (int l = 1; l <= 2; ++l)
        for (int c = 1; c <= 6; ++c) {
            bool vu[2][6] = {};
            std::int32_t ligne = l, colonne = c;
            for (int pas = 0; pas < 12; ++pas) {
                caseSuivante(colonne, ligne, colonne, ligne);
                EXPECT_FALSE(vu[ligne - 1][colonne - 1]);
                vu[ligne - 1][colonne - 1] = true;
            }
            EXPECT_EQ(ligne, l);
            EXPECT_EQ(colonne, c);
        }
}

TEST(Plateau, CompteLesGrainesSansLesCaptures) {
    EXPECT_EQ(nbGrainesPlateau(positionInitiale()), 48);
    T_TableauJeu vide;
    vide.score_nord = 20;
    vide.score_sud = 28;
    EXPECT_EQ(nbGrainesPlateau(vide), 0);
}

TEST(Plateau, InittableauNeToucheQueLaPosition) {
    TableauFosses = T_Fosses{};
    TableauFosses(2, 6) = kSud;
    score_sud = 3;
    TableauJeu.score_nord = 12;
    inittableau();
    EXPECT_EQ(TableauJeu, positionInitiale());
    EXPECT_EQ(TableauFosses(2, 6), kSud);
    EXPECT_EQ(TableauFosses(2, 5), kPersonne);
    EXPECT_EQ(score_sud, 3);
}

} // namespace
} // namespace nolvara
