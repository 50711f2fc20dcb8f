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

// Positions taken at the given plies of every round, until n are gathered: the computer is
// asked for each move, notes the position it is asked about, and declines once there are
// enough or the match has run its rounds, ending the turn.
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
        std::int32_t manche = 0;
        int pli = 0; // moves played in the round so far
        const Choix choisir = [&](const Partie& p) -> std::uint8_t {
            if (p.manche > kManchesMax || r.size() >= n) return 0;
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
            return r.size() < n ? jouerCPU(p, rng) : 0;
        };
        jouerTour(ouvrirPartie(reglages, false).partie, std::nullopt, choisir, false);
    }
    return r;
}

} // namespace nolvara::bench
