// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The pits are stored in sowing order: the pit after chemin[i] on the path is chemin[i + 1], and
// chemin[0] follows chemin[11]. The move routine walks the array instead of the path.
TEST(CaseSuivante, LeTableauRangeLesTrousDansLOrdreDuSemis) {
    for (int l = 1; l <= 2; ++l)
        for (int c = 1; c <= 6; ++c) {
            std::int32_t cs = 0, ls = 0;
            caseSuivante(c, l, cs, ls);
            EXPECT_EQ(T_Tableau::index(ls, cs), (T_Tableau::index(l, c) + 1) % 12) << l << "," << c;
        }
}

TEST(Plateau, CompteLesGrainesSansLesCaptures) {
    EXPECT_EQ(nbGrainesPlateau(positionInitiale()), 48);
    T_TableauJeu vide;
    vide.score_nord = 20;
    vide.score_sud = 28;
    EXPECT_EQ(nbGrainesPlateau(vide), 0);
}

} // namespace
} // namespace nolvara
