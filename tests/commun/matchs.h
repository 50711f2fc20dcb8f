// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole matches between two computers, played through a session and kept as records, for the
// tests and the benchmark of the analysis.
#pragma once

#include "cpu/choix.h"
#include "game/session.h"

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

// The computer's move for the side to move of s, at that side's depth and difficulty.
inline void coupDeLOrdinateur(Session& s, const ReglagesMatch& r, std::mt19937& rng) {
    Partie p = s.partie();
    p.profondeur = p.joueur ? r.profSud : r.profNord;
    p.difficulte = p.joueur ? r.diffSud : r.diffNord;
    const Trou t = trouDe(p.joueur, jouerCPU(p, rng));
    if (!s.jouer(t)) throw std::logic_error("coupDeLOrdinateur : coup refusé");
}

inline MatchJoue enregistrement(const Session& s) {
    return {s.reglages(), {s.coups().begin(), s.coups().end()}, s.partie()};
}

inline Session sessionEntreOrdinateurs(const ReglagesMatch& r) {
    Partie reglages;
    reglages.nbJoueurs = 0;
    reglages.joueur = reglages.joueurQuiCommence = r.sudCommence;
    reglages.manchesPourGagner = r.manchesPourGagner;
    return Session(reglages);
}

// The computer plays both sides from the opening, each at its depth and difficulty, until the
// match ends or coupsMax moves are played.
inline MatchJoue matchEntreOrdinateurs(const ReglagesMatch& r) {
    std::mt19937 rng(r.graine);
    Session s = sessionEntreOrdinateurs(r);
    while (!finie(s.partie()) && s.coups().size() < r.coupsMax) coupDeLOrdinateur(s, r, rng);
    return enregistrement(s);
}

// A match of exactly n moves between two computers at depth 2 and difficulty 50 %, as long as no
// real match between them lasts: each round that would end the match is played again from its
// start with the next draws. The last round is cut at the nth move.
inline MatchJoue matchLong(std::size_t n, std::uint32_t graine) {
    std::mt19937 rng(graine);
    ReglagesMatch r;
    r.diffSud = r.diffNord = 50;
    Session s = sessionEntreOrdinateurs(r);
    while (s.coups().size() < n) {
        const std::int32_t manche = s.partie().manche;
        const std::size_t avant = s.coups().size();
        for (int essai = 0;; ++essai) {
            if (essai == 1000) throw std::runtime_error("matchLong : chaque manche finit le match");
            while (s.partie().manche == manche && !finie(s.partie()) && s.coups().size() < n)
                coupDeLOrdinateur(s, r, rng);
            if (!finie(s.partie())) break;
            s.revenirA(avant);
        }
    }
    return enregistrement(s);
}

} // namespace nolvara::test
