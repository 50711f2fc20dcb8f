// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The valuing of a move allocates nothing once the thread's search table exists; an analysis
// allocates what it starts with (its answer, its threads and their tables), as many times for
// a long match as for a short one.
#include "analyse/analyse.h"
#include "tests/commun/allocations.h"
#include "tests/commun/matchs.h"

#include <gtest/gtest.h>

namespace nolvara {
namespace {

TEST(Allocation, AucuneEnEvaluantUnCoup) {
    const Rejeu r = rejouerPartie(Partie{}, test::matchLong(300, 4).coups);
    ASSERT_FALSE(r.refus);
    analyserCoup(r.coups.front(), 1); // the table, once
    long somme = 0;
    const long avant = test::allocations();
    for (const CoupRejoue& c : r.coups) somme += analyserCoup(c, 5).perte + 1;
    EXPECT_EQ(test::allocations() - avant, 0);
    EXPECT_NE(somme, 0);
}

TEST(Allocation, AutantPourUnLongMatchQuePourUnCourt) {
    const Rejeu r = rejouerPartie(Partie{}, test::matchLong(300, 5).coups);
    ASSERT_FALSE(r.refus);
    const std::span<const CoupRejoue> tout(r.coups);
    for (unsigned fils : {1u, 2u}) {
        SCOPED_TRACE(std::to_string(fils) + " fils");
        OptionsAnalyse options;
        options.profondeur = 4;
        options.fils = fils;
        const auto compter = [&](std::span<const CoupRejoue> coups) {
            const long avant = test::allocations();
            EXPECT_TRUE(analyser(coups, options).faite());
            return test::allocations() - avant;
        };
        compter(tout.first(10)); // the calling thread's table, once
        // A thread started for a short match may find nothing left to value, and never make
        // its table.
        const long courte = compter(tout.first(10)), longue = compter(tout);
        EXPECT_GE(longue, courte);
        EXPECT_LE(longue, courte + static_cast<long>(fils) - 1);
    }
}

} // namespace
} // namespace nolvara
