// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Matches played by the turn engine and recorded the way the board window records them, for
// the tests and the benchmark of what is kept between runs.
#pragma once

#include "cpu/choix.h"
#include "game/tour.h"
#include "memoire/sauvegarde.h"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace nolvara::test {

struct Enregistrement {
    Partie reglages;
    std::vector<CoupEnregistre> coups;
    Partie partie; // where the moves lead
};

// Whether the computer plays the side to move, as the match's settings have it.
inline bool ordinateurAuTrait(const Partie& p) {
    return p.nbJoueurs == 0 || (p.nbJoueurs == 1 && p.joueur == p.joueurCPU);
}

// A legal column of the side to move, drawn at random; 0 when it has none.
inline std::uint8_t colonneAuHasard(const Partie& p, std::mt19937& rng) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    if (cp.nb_coups == 0) return 0;
    return cp.coups[std::uniform_int_distribution<int>(0, cp.nb_coups - 1)(rng)];
}

// A match opened from reglages and played for at most nbCoups moves, or to its end. A person
// presses a pit at random, now and then one the rules refuse (which records nothing); the
// computer chooses through jouerCPU.
inline Enregistrement partieAuHasard(const Partie& reglages, std::mt19937& rng,
                                     std::size_t nbCoups) {
    Enregistrement e{reglagesDe(reglages), {}, ouvrirPartie(reglages, false).partie};
    const auto jouer = [&e](Trou t, bool ordinateur) {
        const Tour tour = jouerTour(e.partie, t, ordinateur, false);
        noterCoups(e.coups, tour);
        e.partie = tour.partie;
    };
    const auto colonne = [](int c) { return static_cast<std::int8_t>(c); };
    const auto cpu = [&] {
        return Trou{colonne(ligneDe(e.partie.joueur)), colonne(jouerCPU(e.partie, rng))};
    };
    while (e.coups.size() < nbCoups && !finie(e.partie)) {
        if (!ordinateurAuTrait(e.partie)) {
            Trou presse{colonne(ligneDe(e.partie.joueur)), colonne(colonneAuHasard(e.partie, rng))};
            if (rng() % 8 == 0)
                presse = {colonne(static_cast<int>(rng() % 3)),
                          colonne(static_cast<int>(rng() % 9) - 1)};
            jouer(presse, false);
        } else if (rng() % 2 == 0) {
            // The computer's whole turn, as the window plays it, up to the moves wanted.
            do jouer(cpu(), true);
            while (e.coups.size() < nbCoups && !finie(e.partie) && ordinateurAuTrait(e.partie));
        } else {
            jouer(cpu(), true);
        }
    }
    return e;
}

// A match of at least nbManches rounds between two persons pressing legal pits at random: each
// round that would end the match is played again from its start with other draws.
inline Enregistrement partieLongue(std::int32_t nbManches, std::uint32_t graine) {
    std::mt19937 rng(graine);
    Partie reglages;
    reglages.nbJoueurs = 2;
    reglages.profondeur = 1;
    Enregistrement e{reglagesDe(reglages), {}, ouvrirPartie(reglages, false).partie};
    while (e.partie.manche <= nbManches) {
        const Partie debut = e.partie;
        const std::size_t n = e.coups.size();
        for (int essai = 0;; ++essai) {
            if (essai == 10000)
                throw std::runtime_error("partieLongue : aucune manche ne convient");
            while (e.partie.manche == debut.manche) {
                const std::uint8_t colonne = colonneAuHasard(e.partie, rng);
                if (colonne == 0) throw std::logic_error("partieLongue : le trait sans coup");
                const Tour t = jouerTour(e.partie, trouDe(e.partie.joueur, colonne), false, false);
                noterCoups(e.coups, t);
                e.partie = t.partie;
            }
            if (!finie(e.partie)) break;
            e.partie = debut;
            e.coups.resize(n);
        }
    }
    return e;
}

} // namespace nolvara::test
