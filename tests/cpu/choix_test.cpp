// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cpu/choix.h"
#include "cpu/conseil.h"
#include "essais/positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>
#include <vector>

namespace nolvara {
namespace {

// Share of the draws 0..99 that pick the best list.
int chanceMeilleurs(std::int32_t difficulte) {
    int n = 0;
    for (int r = 0; r < 100; ++r) n += r < seuilDifficulte(difficulte);
    return n;
}

TEST(Difficulte, TableDesChances) {
    const std::map<int, int> reperes = {{0, 0},   {1, 10},  {9, 31},   {25, 50},  {36, 61},
                                        {50, 71}, {75, 87}, {99, 100}, {100, 100}};
    int avant = 0;
    for (int d = 0; d <= 100; ++d) {
        const int chance = chanceMeilleurs(d);
        const auto it = reperes.find(d);
        if (it != reperes.end()) {
            EXPECT_EQ(chance, it->second) << d;
        }
        // Everywhere else: the draws below 10 sqrt d, that is ceil(10 sqrt d), on every platform.
        // 9 and 36 alone get one more.
        const int plafond = static_cast<int>(std::ceil(10.0 * std::sqrt(double(d)) - 1e-9));
        EXPECT_EQ(chance, plafond + (d == 9 || d == 36 ? 1 : 0)) << d;
        EXPECT_GE(chance, avant) << d;
        avant = chance;
    }
}

ValeursCandidats candidats(std::vector<std::pair<int, int>> colonnesValeurs) {
    ValeursCandidats v;
    for (auto [c, val] : colonnesValeurs) {
        v.coups.coups[v.coups.nb_coups] = static_cast<std::uint8_t>(c);
        v.valeurs[v.coups.nb_coups++] = val;
    }
    return v;
}

std::map<int, int> tirages(const ValeursCandidats& v, int difficulte, int n = 3000) {
    std::mt19937 rng(5);
    std::map<int, int> vus;
    for (int i = 0; i < n; ++i) ++vus[choisirCoup(v, difficulte, rng)];
    return vus;
}

TEST(ChoisirCoup, ParmiLesMeilleursOuLesSeconds) {
    const ValeursCandidats trois = candidats({{1, 4}, {2, -10000}, {3, 8}, {5, 4}, {6, 8}});
    const auto meilleurs = tirages(trois, 100);
    ASSERT_EQ(meilleurs.size(), 2u);
    EXPECT_NEAR(meilleurs.at(3), 1500, 150);
    EXPECT_NEAR(meilleurs.at(6), 1500, 150);
    const auto seconds = tirages(trois, 0);
    EXPECT_EQ(seconds.size(), 2u);
    EXPECT_TRUE(seconds.count(1) && seconds.count(5)) << "the lowest value is never picked";
    const auto moitie = tirages(trois, 25);
    EXPECT_NEAR(moitie.at(3) + moitie.at(6), 1500, 150);

    const ValeursCandidats egales = candidats({{2, 0}, {3, 0}, {4, 0}});
    for (int d : {0, 50, 100}) {
        const auto vus = tirages(egales, d);
        ASSERT_EQ(vus.size(), 3u) << d;
        for (auto [c, n] : vus) EXPECT_NEAR(n, 1000, 150) << d << " column " << c;
    }
    for (int d : {0, 100})
        EXPECT_EQ(tirages(candidats({{4, -3}}), d), (std::map<int, int>{{4, 3000}}));
    std::mt19937 rng(1);
    EXPECT_EQ(choisirCoup(ValeursCandidats{}, 100, rng), 0);
}

// Two draws per call, always: first 0..99, then the index in the chosen list.
TEST(ChoisirCoup, DeuxTiragesParAppel) {
    const ValeursCandidats v = candidats({{1, 2}, {2, 5}, {3, 5}, {4, 2}, {6, 2}});
    for (std::uint32_t graine = 0; graine < 50; ++graine) {
        std::mt19937 rng(graine), copie(graine);
        const int d = static_cast<int>(graine * 2);
        const std::uint8_t c = choisirCoup(v, d, rng);
        const int r = std::uniform_int_distribution<int>(0, 99)(copie);
        const bool meilleurs = r < seuilDifficulte(d);
        const int k = std::uniform_int_distribution<int>(0, meilleurs ? 1 : 2)(copie);
        const int meilleursCoups[] = {2, 3}, seconds[] = {1, 4, 6};
        EXPECT_EQ(c, meilleurs ? meilleursCoups[k] : seconds[k]);
        EXPECT_EQ(rng, copie);
    }
}

TEST(JouerCPU, PrendLeCoupGagnant) {
    // Nord to play: (1,3) takes (1,2) and leaves 8 seeds, which ends the round with Nord ahead.
    Partie p;
    p.TableauJeu = test::position({0, 3, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 7}, 24, 12);
    p.joueur = false;
    p.profondeur = 2;
    p.difficulte = 100;
    const ValeursCandidats v = valeursCandidats(p.TableauFosses, false, p.TableauJeu, 2);
    ASSERT_EQ(v.coups.nb_coups, 3);
    EXPECT_EQ(v.valeurs[1], kGain) << "(1,3) captures (1,2) and leaves 8 seeds: Nord wins";
    EXPECT_LT(v.valeurs[0], kGain);
    EXPECT_LT(v.valeurs[2], kGain);
    for (std::uint32_t graine = 0; graine < 20; ++graine) {
        std::mt19937 rng(graine);
        EXPECT_EQ(jouerCPU(p, rng), 3);
    }
}

// The choice for the side to move (the computer plays both sides when nobody else does), at the
// match's depth and difficulty: the candidates' values at that depth, then two draws.
TEST(JouerCPU, ChoisitPourLeCampAuTraitALaProfondeurEtLaDifficulteDuMatch) {
    std::mt19937 positions(17);
    for (int n = 0; n < 150; ++n) {
        const test::Situation s =
            test::situationAleatoire(positions, static_cast<int>(positions() % 40), n % 4 == 0);
        Partie p;
        p.TableauJeu = s.jeu;
        p.TableauFosses = s.fosses;
        p.joueur = s.trait;
        p.joueurCPU = n % 2 == 0; // not read: the side to move is the one that plays
        p.nbJoueurs = n % 3;
        p.profondeur = 1 + n % 6;
        p.difficulte = (n * 37) % 101;
        const ValeursCandidats v = valeursCandidats(s.fosses, s.trait, s.jeu, p.profondeur);
        std::mt19937 rng(static_cast<std::uint32_t>(n)), copie(static_cast<std::uint32_t>(n));
        ASSERT_EQ(jouerCPU(p, rng), choisirCoup(v, p.difficulte, copie)) << n;
        ASSERT_EQ(rng, copie) << n << ": the same draws";
    }
}

TEST(JouerCPU, SansCoupPossibleDonneZeroSansTirer) {
    Partie p;
    p.TableauFosses = T_Fosses{};
    for (bool joueur : {true, false}) {
        p.joueur = joueur;
        std::mt19937 rng(4), copie(4);
        EXPECT_EQ(jouerCPU(p, rng), 0);
        EXPECT_EQ(rng, copie);
    }
}

// A search asked to stop does no more work: the window drops a running search at once.
TEST(Arret, UneRechercheArreteeSArreteAussitot) {
    Partie p;
    p.profondeur = 10;
    Arret arret{true};
    std::mt19937 rng(1);
    remettreNoeuds();
    jouerCPU(p, rng, &arret);
    EXPECT_EQ(noeudsVisites(), 0u);
    remettreNoeuds();
    conseiller(p.TableauFosses, p.joueur, p.TableauJeu, 10, &arret);
    EXPECT_EQ(noeudsVisites(), 0u);

    // Stopped from another thread in the middle of a deep search: it ends long before the
    // search would have.
    Arret plusTard{false};
    std::thread t([&] {
        std::mt19937 r(1);
        jouerCPU(p, r, &plusTard);
    });
    plusTard = true;
    t.join();

    // A search not stopped gives what it always gave.
    Arret jamais{false};
    std::mt19937 a(3), b(3);
    p.profondeur = 6;
    EXPECT_EQ(jouerCPU(p, a, &jamais), jouerCPU(p, b));
}

} // namespace
} // namespace nolvara
