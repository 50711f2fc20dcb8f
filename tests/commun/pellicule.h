// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a shown move hands its pellicule, kept for tests: the position after every seed.
#pragma once

#include "essais/positions.h"

#include <gtest/gtest.h>

#include <vector>

namespace nolvara::test {

struct PelliculeEnregistreuse {
    std::vector<T_TableauJeu> images;
    void graine(const T_TableauJeu& jeu) { images.push_back(jeu); }
};

// Every seed of the move from (ligne, colonne) on avant accounted for in its pictures: in a pit,
// in a store, or still in the sower's hand. Each picture takes one seed from the hand; the hand
// is taken up again only once empty, when a relay lifts the two or more seeds of the pit where
// the lap ended; it is empty at the last picture.
inline ::testing::AssertionResult grainesComptees(const T_TableauJeu& avant, int colonne, int ligne,
                                                  const std::vector<T_TableauJeu>& images) {
    const int total = grainesEnTout(avant);
    int main = avant.Tableau(ligne, colonne);
    for (std::size_t k = 0; k < images.size(); ++k) {
        const int reste = total - grainesEnTout(images[k]);
        if (main > 0 ? reste != main - 1 : reste < 1)
            return ::testing::AssertionFailure()
                   << "picture " << k << ": " << reste << " seeds in hand after " << main;
        main = reste;
    }
    if (main != 0) return ::testing::AssertionFailure() << main << " seeds left in hand";
    return ::testing::AssertionSuccess();
}

} // namespace nolvara::test
