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

// The computer's move in column colonne, alone: its chooser gives it once.
inline Tour coupOrdinateur(const Partie& p, std::uint8_t colonne) {
    bool joue = false;
    return jouerTour(
        p, std::nullopt,
        [&](const Partie&) -> std::uint8_t { return joue ? 0 : (joue = true, colonne); }, false);
}

// A legal column of the side to move, drawn at random; 0 when it has none.
inline std::uint8_t colonneAuHasard(const Partie& p, std::mt19937& rng) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    if (cp.nb_coups == 0) return 0;
    return cp.coups[std::uniform_int_distribution<int>(0, cp.nb_coups - 1)(rng)];
}

// A match opened from reglages and played for at most nbCoups moves, or to its end. A person
// presses a pit at random, now and then one the rules refuse (which records nothing); the
// computer chooses through jouerCPU, a move at a time or a whole turn at once.
inline Enregistrement partieAuHasard(const Partie& reglages, std::mt19937& rng,
                                     std::size_t nbCoups) {
    Enregistrement e{reglagesDe(reglages), {}, ouvrirPartie(reglages, false).partie};
    const Choix cpu = [&rng](const Partie& p) { return jouerCPU(p, rng); };
    while (e.coups.size() < nbCoups && !finie(e.partie)) {
        Tour t(e.partie);
        if (!auTourDeLOrdinateur(e.partie)) {
            Trou presse{static_cast<std::int8_t>(ligneDe(e.partie.joueur)),
                        static_cast<std::int8_t>(colonneAuHasard(e.partie, rng))};
            if (rng() % 8 == 0)
                presse = {static_cast<std::int8_t>(rng() % 3),
                          static_cast<std::int8_t>(static_cast<int>(rng() % 9) - 1)};
            t = jouerTour(e.partie, presse, {}, false);
        } else if (rng() % 2 == 0) {
            t = jouerTour(e.partie, std::nullopt, cpu, false);
        } else {
            t = coupOrdinateur(e.partie, jouerCPU(e.partie, rng));
        }
        const std::size_t garder = std::min(t.coups.size(), nbCoups - e.coups.size());
        noterCoups(e.coups, t, garder);
        // A turn cut short leaves the match its last kept move left, as a window closed during
        // the computer's moves does.
        if (garder == t.coups.size())
            e.partie = t.partie;
        else if (garder > 0)
            e.partie = t.coups[garder - 1].partie;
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
                const Tour t = jouerTour(e.partie,
                                         Trou{static_cast<std::int8_t>(ligneDe(e.partie.joueur)),
                                              static_cast<std::int8_t>(colonne)},
                                         {}, false);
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
