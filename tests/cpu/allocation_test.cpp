// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The move routine and the search allocate nothing once the search's table exists.
#include "cpu/choix.h"
#include "game/globals.h"
#include "tests/commun/positions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC 12, once it inlines these into a call site, sees the pointer as coming from operator new
// and not from malloc, which it does here: a false -Wmismatched-new-delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace nolvara {
namespace {

TEST(Allocation, AucuneDansLesCoupsNiLaRecherche) {
    std::mt19937 rng(3);
    std::vector<test::Situation> positions;
    for (int i = 0; i < 40; ++i) positions.push_back(test::situationAleatoire(rng, i, i % 2));
    valeursCandidats(fossesInitiales(), true, positionInitiale(), 1); // the table, once

    const long avant = allocations;
    for (const auto& s : positions) {
        for (int c = 1; c <= 6; ++c) {
            bool suivant = false, bon = false;
            std::int32_t gagne = 0;
            jouerMuet(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), suivant, bon, gagne, true);
        }
        for (bool toutes : {true, false}) valeursCandidats(s.fosses, s.trait, s.jeu, 5, toutes);
        TableauJeu = s.jeu;
        TableauFosses = s.fosses;
        joueurCPU = s.trait;
        profondeur = 4;
        jouerCPU();
    }
    EXPECT_EQ(allocations - avant, 0);
}

} // namespace
} // namespace nolvara
