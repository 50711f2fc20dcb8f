// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cpu/choix.h"
#include "cpu/minimax.h"
#include "game/globals.h"
#include "tests/commun/fenetre_enregistreuse.h"
#include "tests/commun/minimax_litteral.h"
#include "tests/commun/positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace nolvara {
namespace {

class Minimax : public ::testing::Test {
protected:
    void SetUp() override {
        test::remettreGlobales();
        TableauFosses = fossesInitiales();
    }
};

T_TableauJeu captures(int nord, int sud) {
    T_TableauJeu t = positionInitiale();
    t.score_nord = nord;
    t.score_sud = sud;
    return t;
}

TEST_F(Minimax, LaFinDeMancheAvantLaProfondeur) {
    struct Cas {
        bool cpu;
        std::int32_t partieFinie;
        std::int32_t attendu;
    } cas[] = {{true, 1, kGain},  {true, 2, kPerte},  {true, 3, kNul},
               {false, 2, kGain}, {false, 1, kPerte}, {false, 3, kNul}};
    for (const Cas& c : cas)
        for (int prof : {0, 1, 3})
            for (bool est_max : {false, true}) {
                joueurCPU = c.cpu;
                EXPECT_EQ(ValeurMinMax(captures(4, 40), prof, est_max, c.partieFinie), c.attendu);
            }
}

TEST_F(Minimax, ProfondeurNulleOuAucunCoupDonneLEcartDesCaptures) {
    for (bool cpu : {true, false}) {
        joueurCPU = cpu;
        const std::int32_t ecart = cpu ? 8 : -8;
        EXPECT_EQ(ValeurMinMax(captures(12, 20), 0, true, 0), ecart);
        EXPECT_EQ(ValeurMinMax(captures(12, 20), 0, false, 0), ecart);
        TableauFosses = T_Fosses{}; // nobody can move
        EXPECT_EQ(ValeurMinMax(captures(12, 20), 4, true, 0), ecart);
        EXPECT_EQ(ValeurMinMax(captures(12, 20), 4, false, 0), ecart);
        TableauFosses = fossesInitiales();
    }
}

TEST_F(Minimax, LeCampQuiRejoueGardeSonGenreDeNoeudEtUseUnNiveau) {
    // Sud, the computer, plays (2,1) into its own (2,2); Nord's only pit is empty, so Sud plays
    // again: (2,2) into (2,3), which reaches 4. Then nobody can move and Sud has won the round.
    TableauFosses = T_Fosses{};
    TableauFosses(2, 1) = TableauFosses(2, 2) = kSud;
    TableauFosses(1, 6) = kNord;
    T_TableauJeu t;
    t.Tableau(2, 1) = 1;
    t.Tableau(2, 3) = 3;
    for (int c = 1; c <= 5; ++c) t.Tableau(1, c) = 3;
    joueurCPU = true;
    const std::int32_t attendu[] = {0, 0, kGain, kGain};
    for (int prof = 0; prof <= 3; ++prof) {
        EXPECT_EQ(ValeurMinMax(t, prof, true, 0), attendu[prof]) << prof;
        EXPECT_EQ(test::valeurLitterale(t, prof, true, 0), attendu[prof]) << prof;
    }
}

TEST_F(Minimax, UneRechercheNeChangeQueFeu) {
    test::FenetreEnregistreuse f;
    TableauJeu = captures(4, 8);
    joueurCPU = true;
    feu = true;
    ValeurMinMax(positionInitiale(), 3, false, 0);
    EXPECT_FALSE(feu);
    EXPECT_EQ(TableauJeu, captures(4, 8));
    EXPECT_TRUE(f.vues.empty());
    EXPECT_TRUE(f.messages.empty());
}

// The engine's candidate values against the plain minimax, on positions of real play.
TEST_F(Minimax, EgaleLeMinimaxLitteral) {
    std::mt19937 rng(7);
    struct Lot {
        int profondeur, positions;
    };
    int compares = 0;
    for (const Lot lot :
         {Lot{1, 150}, Lot{2, 120}, Lot{3, 80}, Lot{4, 40}, Lot{5, 30}, Lot{6, 15}}) {
        for (int n = 0; n < lot.positions; ++n) {
            const test::Situation s =
                test::situationAleatoire(rng, static_cast<int>(rng() % 40), n % 5 == 0);
            TableauFosses = s.fosses;
            TableauJeu = s.jeu;
            joueurCPU = s.trait;
            profondeur = lot.profondeur;
            const ValeursCandidats attendu = test::valeursLitterales();
            const ValeursCandidats v = valeursCandidats(s.fosses, s.trait, s.jeu, lot.profondeur);
            ASSERT_EQ(v.coups.nb_coups, attendu.coups.nb_coups);
            for (int i = 0; i < v.coups.nb_coups; ++i) {
                ASSERT_EQ(v.coups.coups[i], attendu.coups.coups[i]);
                ASSERT_EQ(v.valeurs[i], attendu.valeurs[i])
                    << "depth " << lot.profondeur << ", position " << n << ", column "
                    << int(v.coups.coups[i]);
                ++compares;
            }
        }
    }
    EXPECT_GT(compares, 1000);
    RecordProperty("valeurs", std::to_string(compares));
}

// The same at the depths players choose most, 7 and 8, where the table and the windows prune the
// most: the openings under full and reduced ownership, and positions of real play. Slow: the
// literal search visits every node.
class MinimaxProfond : public Minimax {};

TEST_F(MinimaxProfond, EgaleLeMinimaxLitteralAuxProfondeurs7Et8) {
    std::mt19937 rng(79);
    std::vector<test::Situation> situations = {
        {positionInitiale(), fossesInitiales(), true},
        {positionInitiale(), fossesInitiales(), false},
        {positionInitiale(), test::fossesPour(3, 5), true},
    };
    for (int coups : {6, 14}) situations.push_back(test::situationAleatoire(rng, coups));
    for (std::size_t n = 0; n < situations.size(); ++n) {
        const test::Situation& s = situations[n];
        for (int prof : {7, 8}) {
            TableauFosses = s.fosses;
            TableauJeu = s.jeu;
            joueurCPU = s.trait;
            profondeur = prof;
            const ValeursCandidats attendu = test::valeursLitterales();
            const ValeursCandidats v = valeursCandidats(s.fosses, s.trait, s.jeu, prof);
            ASSERT_EQ(v.coups.nb_coups, attendu.coups.nb_coups);
            ASSERT_GT(v.coups.nb_coups, 1) << "position " << n << ": a choice to make";
            for (int i = 0; i < v.coups.nb_coups; ++i) {
                EXPECT_EQ(v.coups.coups[i], attendu.coups.coups[i]);
                EXPECT_EQ(v.valeurs[i], attendu.valeurs[i])
                    << "depth " << prof << ", position " << n << ", column "
                    << int(v.coups.coups[i]);
            }
        }
    }
}

// The choice only needs the two best values exactly: the quicker search must give the same two
// lists, so that the same draws pick the same column.
TEST_F(Minimax, LeChoixNeDependQueDesDeuxMeilleuresValeurs) {
    std::mt19937 rng(9);
    for (int n = 0; n < 400; ++n) {
        const test::Situation s =
            test::situationAleatoire(rng, static_cast<int>(rng() % 45), n % 4 == 0);
        const int prof = 1 + n % 6;
        const ValeursCandidats toutes = valeursCandidats(s.fosses, s.trait, s.jeu, prof, true);
        const ValeursCandidats utiles = valeursCandidats(s.fosses, s.trait, s.jeu, prof, false);
        auto listes = [](const ValeursCandidats& v) {
            std::int32_t m1 = kDepartMax, m2 = kDepartMax;
            for (int i = 0; i < v.coups.nb_coups; ++i) m1 = std::max(m1, v.valeurs[i]);
            for (int i = 0; i < v.coups.nb_coups; ++i)
                if (v.valeurs[i] < m1) m2 = std::max(m2, v.valeurs[i]);
            std::vector<int> l1, l2;
            for (int i = 0; i < v.coups.nb_coups; ++i) {
                if (v.valeurs[i] == m1) l1.push_back(v.coups.coups[i]);
                if (v.valeurs[i] == m2) l2.push_back(v.coups.coups[i]);
            }
            return std::pair{l1, l2};
        };
        ASSERT_EQ(listes(toutes), listes(utiles)) << "position " << n << ", depth " << prof;
        for (int d : {0, 30, 100}) {
            std::mt19937 a(static_cast<std::uint32_t>(n)), b(static_cast<std::uint32_t>(n));
            ASSERT_EQ(choisirCoup(toutes, d, a), choisirCoup(utiles, d, b));
        }
    }
}

} // namespace
} // namespace nolvara
