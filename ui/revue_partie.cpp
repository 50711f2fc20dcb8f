// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/revue_partie.h"

#include "game/tour.h"

#include <algorithm>

namespace nolvara {

std::size_t PartieRevue::mancheSuivante(std::size_t k) const {
    // The first opening strictly after k, else the end: with debutsManches {0, 5, 12} and 20
    // moves, k 5 gives 12 and k 12 gives 20.
    const auto i = std::upper_bound(debutsManches.begin(), debutsManches.end(), k);
    return i == debutsManches.end() ? nbCoups() : *i;
}

std::size_t PartieRevue::manchePrecedente(std::size_t k) const {
    // The last opening strictly before k: k 12 gives 5, k 6 gives 5, and k 0 finds none and gives
    // 0.
    const auto i = std::lower_bound(debutsManches.begin(), debutsManches.end(), k);
    return i == debutsManches.begin() ? 0 : *std::prev(i);
}

std::size_t PartieRevue::mancheDe(std::size_t k) const {
    // Clamped to the last move, so the end position falls in the last round: with 20 moves and
    // openings {0, 5, 12}, k 20 reads move 19, in round 2; an empty record gives round 0.
    const std::size_t coup = std::min(k, nbCoups() > 0 ? nbCoups() - 1 : 0);
    const auto i = std::upper_bound(debutsManches.begin(), debutsManches.end(), coup);
    return i == debutsManches.begin() ? 0 : static_cast<std::size_t>(i - debutsManches.begin()) - 1;
}

std::optional<PartieRevue> preparerRevue(const EnregistrementPartie& e, RefusRejoue* refus) {
    Rejeu rejeu = rejouerPartie(e.reglages, e.coups);
    if (rejeu.refus) {
        // refus may be null, and it is written only on a refusal.
        if (refus) *refus = *rejeu.refus;
        return std::nullopt;
    }
    PartieRevue r;
    r.enregistrement = e;
    r.coups = std::move(rejeu.coups);
    // Played again as the board played it: who played a move tells which pit it paints aqua.
    r.positions.reserve(e.coups.size() + 1);
    r.positions.push_back(ouvrirPartie(reglagesDe(e.reglages), false).partie);
    for (const CoupEnregistre& c : e.coups) {
        const Partie& p = r.positions.back();
        // The column is read in the row of the side to move in the position before the move.
        const Trou t = trouDe(p.joueur, c.colonne);
        r.positions.push_back(jouerTour(p, t, c.parOrdinateur, false).partie);
    }
    for (std::size_t i = 0; i < r.coups.size(); ++i)
        if (i == 0 || r.coups[i].manche != r.coups[i - 1].manche) r.debutsManches.push_back(i);
    if (r.debutsManches.empty()) r.debutsManches.push_back(0);
    return r;
}

std::optional<Analyse> analyseGardee(std::span<const CoupRejoue> coups, const ValeursGardees& v) {
    if (v.profondeur < kProfondeurAnalyseMin || v.profondeur > kProfondeurAnalyseMax ||
        v.valeurs.size() != coups.size())
        return std::nullopt;
    Analyse a;
    a.profondeur = v.profondeur;
    a.coups.reserve(coups.size());
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const CoupRejoue& c = coups[i];
        ValeursCandidats candidats;
        // The legal columns are found again from the move's position, and the kept values must
        // match their count one for one.
        candidats.coups = coupsPossibles(c.jeu, c.fosses, c.camp);
        const std::vector<std::int32_t>& valeurs = v.valeurs[i];
        if (valeurs.size() != static_cast<std::size_t>(candidats.coups.nb_coups))
            return std::nullopt;
        std::copy(valeurs.begin(), valeurs.end(), candidats.valeurs);
        a.coups.push_back(analyserCoup(c, candidats));
    }
    // The totals are worked out once every move has been analysed.
    resumer(a);
    return a;
}

ValeursGardees valeursAGarder(const Analyse& a) {
    ValeursGardees v;
    v.profondeur = a.profondeur;
    v.valeurs.reserve(a.coups.size());
    for (const CoupAnalyse& c : a.coups)
        v.valeurs.emplace_back(c.candidats.valeurs,
                               c.candidats.valeurs + c.candidats.coups.nb_coups);
    return v;
}

std::optional<Session> sessionDepuis(const PartieRevue& r, std::size_t k, const Partie& joueurs) {
    Partie reglages = r.enregistrement.reglages;
    reglages.nbJoueurs = joueurs.nbJoueurs;
    reglages.joueurCPU = joueurs.joueurCPU;
    reglages.profondeur = joueurs.profondeur;
    reglages.difficulte = joueurs.difficulte;
    const std::size_t n = std::min(k, r.enregistrement.coups.size());
    std::vector<CoupEnregistre> coups(r.enregistrement.coups.begin(),
                                      r.enregistrement.coups.begin() + static_cast<long>(n));
    for (CoupEnregistre& c : coups)
        c.parOrdinateur = sorteDe(reglages, c.camp) == SorteJoueur::Ordinateur;
    return Session::reprendre(reglages, coups);
}

} // namespace nolvara
