// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Positions from play between two computers at a modest depth, over whole matches: each round
// under the ownership the previous round handed out, opened by the side that earned more pits.
#pragma once

#include "cpu/choix.h"
#include "tests/commun/positions.h"

#include <algorithm>
#include <vector>

namespace nolvara::bench {

// Positions taken at the given plies of every round, until n are gathered.
inline std::vector<test::Situation> positionsDeParties(std::uint32_t graine, std::size_t n,
                                                       const std::vector<int>& plis) {
    std::mt19937 rng(graine);
    std::vector<test::Situation> r;
    while (r.size() < n) {
        T_Fosses fosses = fossesInitiales();
        bool ouvre = true;
        for (int manche = 0; manche < 30 && r.size() < n; ++manche) {
            test::Situation s{positionInitiale(), fosses, ouvre};
            for (int pli = 0; r.size() < n; ++pli) {
                for (int p : plis) {
                    const bool nouvelle = std::none_of(r.begin(), r.end(), [&](const auto& d) {
                        return d.jeu == s.jeu && d.fosses == s.fosses && d.trait == s.trait;
                    });
                    if (p == pli && nouvelle) r.push_back(s);
                }
                const ValeursCandidats v = valeursCandidats(s.fosses, s.trait, s.jeu, 3);
                const int c = choisirCoup(v, 70, rng);
                bool suivant = s.trait, bon = false;
                std::int32_t gagne = 0;
                s.jeu = jouerMuet(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), suivant, bon,
                                  gagne, true);
                if (gagne != kEnCours) break;
                s.trait = suivant;
            }
            const int sud = s.jeu.score_sud / 4, nord = s.jeu.score_nord / 4;
            if (sud == 0 || nord == 0 || sud >= 10 || nord >= 10) break; // the match is over
            fosses = test::fossesPour(sud, nord);
            if (sud != nord) ouvre = sud > nord;
        }
    }
    return r;
}

} // namespace nolvara::bench
