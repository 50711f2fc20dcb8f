// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cpu/choix.h"
#include "cpu/minimax.h"
#include "cpu/minimax_litteral.h"
#include "essais/positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace nolvara {
namespace {

T_TableauJeu captures(int nord, int sud) {
    T_TableauJeu t = positionInitiale();
    t.score_nord = nord;
    t.score_sud = sud;
    return t;
}

TEST(Minimax, LaFinDeMancheAvantLaProfondeur) {
    struct Cas {
        bool cpu;
        std::int32_t partieFinie;
        std::int32_t attendu;
    } cas[] = {{true, 1, kGain},  {true, 2, kPerte},  {true, 3, kNul},
               {false, 2, kGain}, {false, 1, kPerte}, {false, 3, kNul}};
    for (const Cas& c : cas)
        for (int prof : {0, 1, 3})
            for (bool est_max : {false, true}) {
                EXPECT_EQ(valeurMinMax(fossesInitiales(), c.cpu, captures(4, 40), prof, est_max,
                                       c.partieFinie),
                          c.attendu);
                EXPECT_EQ(valeurLitterale(fossesInitiales(), c.cpu, captures(4, 40), prof, est_max,
                                          c.partieFinie),
                          c.attendu);
            }
}

TEST(Minimax, ProfondeurNulleOuAucunCoupDonneLEcartDesCaptures) {
    for (bool cpu : {true, false}) {
        const std::int32_t ecart = cpu ? 8 : -8;
        for (bool est_max : {true, false}) {
            EXPECT_EQ(valeurMinMax(fossesInitiales(), cpu, captures(12, 20), 0, est_max, 0), ecart);
            // Nobody can move.
            EXPECT_EQ(valeurMinMax(T_Fosses{}, cpu, captures(12, 20), 4, est_max, 0), ecart);
        }
    }
}

TEST(Minimax, LeCampQuiRejoueGardeSonGenreDeNoeudEtUseUnNiveau) {
    // Sud, the computer, plays (2,1) into its own (2,2); Nord's only pit is empty, so Sud plays
    // again: (2,2) into (2,3), which reaches 4. Then nobody can move and Sud has won the round.
    T_Fosses fosses;
    fosses(2, 1) = fosses(2, 2) = kSud;
    fosses(1, 6) = kNord;
    T_TableauJeu t;
    t.Tableau(2, 1) = 1;
    t.Tableau(2, 3) = 3;
    for (int c = 1; c <= 5; ++c) t.Tableau(1, c) = 3;
    const std::int32_t attendu[] = {0, 0, kGain, kGain};
    for (int prof = 0; prof <= 3; ++prof) {
        EXPECT_EQ(valeurMinMax(fosses, true, t, prof, true, 0), attendu[prof]) << prof;
        EXPECT_EQ(valeurLitterale(fosses, true, t, prof, true, 0), attendu[prof]) << prof;
    }
}

// Searches share a table per thread, its entries keyed on the position alone: a value must not
// depend on the searches made before it, on the same positions under another ownership or for
// the other side, nor on the thread.
TEST(Minimax, UneValeurNeDependPasDesRecherchesPrecedentes) {
    std::mt19937 rng(11);
    std::vector<test::Situation> situations;
    for (int n = 0; n < 24; ++n)
        situations.push_back(test::situationAleatoire(rng, static_cast<int>(rng() % 30), n % 3));
    const T_Fosses proprietes[] = {fossesInitiales(), test::fossesPour(3, 6),
                                   test::fossesPour(6, 2)};
    // Every search of one position follows another on it; depth 4 goes through the table.
    auto valeurs = [&] {
        std::vector<std::vector<std::int32_t>> r;
        for (const test::Situation& s : situations)
            for (const T_Fosses& f : proprietes)
                for (bool cpu : {s.trait, !s.trait}) {
                    const ValeursCandidats v = valeursCandidats(f, cpu, s.jeu, 4);
                    r.emplace_back(v.valeurs, v.valeurs + v.coups.nb_coups);
                    r.back().push_back(valeurMinMax(f, cpu, s.jeu, 4, false, kEnCours));
                }
        return r;
    };
    const auto ici = valeurs();
    std::size_t k = 0;
    for (const test::Situation& s : situations)
        for (const T_Fosses& f : proprietes)
            for (bool cpu : {s.trait, !s.trait}) {
                const ValeursCandidats v = valeursLitterales(f, cpu, s.jeu, 4);
                std::vector<std::int32_t> attendu(v.valeurs, v.valeurs + v.coups.nb_coups);
                attendu.push_back(valeurLitterale(f, cpu, s.jeu, 4, false, kEnCours));
                ASSERT_EQ(ici[k++], attendu) << "search " << k;
            }
    std::vector<std::vector<std::int32_t>> ailleurs;
    std::thread([&] { ailleurs = valeurs(); }).join();
    EXPECT_EQ(ailleurs, ici);
}

// The engine's candidate values against the plain minimax, on positions of real play.
TEST(Minimax, EgaleLeMinimaxLitteral) {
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
            const ValeursCandidats attendu =
                valeursLitterales(s.fosses, s.trait, s.jeu, lot.profondeur);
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
TEST(MinimaxProfond, EgaleLeMinimaxLitteralAuxProfondeurs7Et8) {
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
            const ValeursCandidats attendu = valeursLitterales(s.fosses, s.trait, s.jeu, prof);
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
TEST(Minimax, LeChoixNeDependQueDesDeuxMeilleuresValeurs) {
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
