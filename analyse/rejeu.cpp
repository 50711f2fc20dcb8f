// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyse/rejeu.h"

#include "game/tour.h"

namespace nolvara {
namespace {

// One move of the side to move, with its round's end: the record's only way into the turn
// engine, so that a change of the engine's signature is made here alone.
Tour jouerUnCoup(const Partie& p, std::uint8_t colonne) {
    const Trou trou = trouDe(p.joueur, colonne);
    return jouerTour(p, trou, false, false);
}

} // namespace

Rejeu rejouerPartie(const Partie& reglages, std::span<const CoupEnregistre> coups) {
    Rejeu r;
    Partie& p = r.fin;
    p = ouvrirPartie(reglagesDe(reglages), false).partie;
    using R = RefusRejoue::Raison;
    if (coups.size() > kCoupsRejeuMax) {
        r.refus = RefusRejoue{R::TropDeCoups, 0, 0, Refus::Aucun};
        return r;
    }

    r.coups.reserve(coups.size());
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const CoupEnregistre& c = coups[i];
        const std::size_t numero = i + 1;
        if (finie(p))
            r.refus = RefusRejoue{R::CoupApresLaFin, numero, p.manche, Refus::Aucun};
        else if (c.camp != p.joueur)
            r.refus = RefusRejoue{R::MauvaisCamp, numero, p.manche, Refus::Aucun};
        if (r.refus) return r;
        const Tour t = jouerUnCoup(p, c.colonne);
        if (t.refus != Refus::Aucun || t.coups.size() != 1) {
            r.refus = RefusRejoue{R::CoupRefuse, numero, p.manche, t.refus};
            return r;
        }
        const CoupJoue& joue = t.coups.front();
        r.coups.push_back({joue.manche, numero, c.camp, c.colonne, p.TableauJeu, p.TableauFosses,
                           joue.gagne, joue.apres});
        p = t.partie;
    }
    return r;
}

} // namespace nolvara
