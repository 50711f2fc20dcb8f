// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole matches between two computers, played by the turn engine and kept as records, for the
// tests and the benchmark of the analysis.
#pragma once

#include "cpu/choix.h"
#include "game/session.h"
#include "game/tour.h"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace nolvara::test {

struct MatchJoue {
    Partie reglages; // as reglagesDe gives them
    std::vector<CoupEnregistre> coups;
    Partie partie; // where the moves lead
};

struct ReglagesMatch {
    int profSud = 2, profNord = 2;
    std::int32_t diffSud = 100, diffNord = 100;
    std::uint32_t graine = 1;
    bool sudCommence = true;
    std::int32_t manchesPourGagner = 0;
    std::size_t coupsMax = 5000; // a match still going on after this many moves stops there
};

// The computer plays both sides from the opening, each at its depth and difficulty, until the
// match ends or coupsMax moves are played.
inline MatchJoue matchEntreOrdinateurs(const ReglagesMatch& r) {
    std::mt19937 rng(r.graine);
    Partie reglages;
    reglages.nbJoueurs = 0;
    reglages.joueur = reglages.joueurQuiCommence = r.sudCommence;
    reglages.manchesPourGagner = r.manchesPourGagner;
    MatchJoue m{reglagesDe(reglages), {}, ouvrirPartie(reglages, false).partie};
    std::size_t joues = 0;
    const Choix choisir = [&](const Partie& p) -> std::uint8_t {
        if (joues >= r.coupsMax) return 0;
        ++joues;
        Partie q = p;
        q.profondeur = p.joueur ? r.profSud : r.profNord;
        q.difficulte = p.joueur ? r.diffSud : r.diffNord;
        return jouerCPU(q, rng);
    };
    const Tour t = jouerTour(m.partie, std::nullopt, choisir, false);
    for (const CoupJoue& c : t.coups) m.coups.push_back({c.camp, c.colonne, c.parOrdinateur});
    m.partie = t.partie;
    return m;
}

// A match of exactly n moves between two computers at depth 2 and difficulty 50 %, as long as no
// real match between them lasts: each round that would end the match is played again from its
// start with the next draws. The last round is cut at the nth move.
inline MatchJoue matchLong(std::size_t n, std::uint32_t graine) {
    std::mt19937 rng(graine);
    Partie reglages;
    reglages.nbJoueurs = 0;
    reglages.profondeur = 2;
    reglages.difficulte = 50;
    MatchJoue m{reglagesDe(reglages), {}, ouvrirPartie(reglages, false).partie};
    while (m.coups.size() < n) {
        const Partie debut = m.partie;
        const std::size_t avant = m.coups.size();
        for (int essai = 0;; ++essai) {
            if (essai == 1000) throw std::runtime_error("matchLong : chaque manche finit le match");
            while (m.partie.manche == debut.manche && !finie(m.partie) && m.coups.size() < n) {
                bool joue = false;
                const Tour t = jouerTour(
                    m.partie, std::nullopt,
                    [&](const Partie& p) -> std::uint8_t {
                        return joue ? 0 : (joue = true, jouerCPU(p, rng));
                    },
                    false);
                for (const CoupJoue& c : t.coups)
                    m.coups.push_back({c.camp, c.colonne, c.parOrdinateur});
                m.partie = t.partie;
            }
            if (!finie(m.partie)) break;
            m.partie = debut;
            m.coups.resize(avant);
        }
    }
    return m;
}

} // namespace nolvara::test
