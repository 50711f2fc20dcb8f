// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Positions from play between two computers at a modest depth, over whole matches played by the
// turn engine: each round under the ownership the previous round handed out, opened by the side
// that earned more pits.
#pragma once

#include "cpu/choix.h"
#include "essais/positions.h"
#include "game/tour.h"

#include <algorithm>
#include <vector>

namespace nolvara::bench {

inline constexpr int kManchesMax = 30; // a match still running after this many rounds is left

// Positions taken at the given plies of every round, until n are gathered: the computer plays
// each move of the match, the position it is asked about noted, until there are enough or the
// match has run its rounds.
inline std::vector<test::Situation> positionsDeParties(std::uint32_t graine, std::size_t n,
                                                       const std::vector<int>& plis) {
    std::mt19937 rng(graine);
    std::vector<test::Situation> r;
    Partie reglages;
    reglages.nbJoueurs = 0;
    reglages.joueur = reglages.joueurQuiCommence = true;
    reglages.profondeur = 3;
    reglages.difficulte = 70;
    while (r.size() < n) {
        Partie p = ouvrirPartie(reglages, false).partie;
        std::int32_t manche = 0;
        int pli = 0; // moves played in the round so far
        while (!finie(p) && p.manche <= kManchesMax && r.size() < n) {
            if (p.manche != manche) {
                manche = p.manche;
                pli = 0;
            }
            const test::Situation s{p.TableauJeu, p.TableauFosses, p.joueur};
            const bool nouvelle = std::none_of(r.begin(), r.end(), [&](const auto& d) {
                return d.jeu == s.jeu && d.fosses == s.fosses && d.trait == s.trait;
            });
            if (nouvelle && std::find(plis.begin(), plis.end(), pli) != plis.end()) r.push_back(s);
            ++pli;
            if (r.size() >= n) break;
            const std::uint8_t colonne = jouerCPU(p, rng);
            p = jouerTour(p, trouDe(p.joueur, colonne), true, false).partie;
        }
    }
    return r;
}

} // namespace nolvara::bench
