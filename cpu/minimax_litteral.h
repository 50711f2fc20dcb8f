// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's search done the long way, step by step: legal moves found by trial moves of
// jouer (the next-side search of each move included), plain minimax without pruning, ordering
// or table. The reference that the engine's values must equal, in the tests and beside the
// benchmarks; far too slow for play. Everything it reads is passed in: the ownership, the
// computer's side, the position and the depth.
#pragma once

#include "cpu/minimax.h"
#include "game/coup.h"

namespace nolvara {

TCoups coupsParEssais(const T_Fosses& fosses, const T_TableauJeu& jeu, bool joueur_);

// jouer with its next-side search also done by trial moves, as the long way does it: the
// sowing and its end tests, then both sides' lists.
inline ResultatCoup jouerLitteral(const T_Fosses& fosses, bool joueur_,
                                  const T_TableauJeu& tableau_, std::int32_t colonne,
                                  std::int32_t ligne, bool rechercheJoueurSuivant) {
    ResultatCoup r = jouer(fosses, joueur_, tableau_, colonne, ligne, false);
    if (!r.bon() || r.gagne != kEnCours || !rechercheJoueurSuivant) return r;
    const TCoups coups = coupsParEssais(fosses, r.tableau, !joueur_);
    const TCoups coups2 = coupsParEssais(fosses, r.tableau, joueur_);
    if (coups.nb_coups != 0)
        r.joueur_suivant = !joueur_;
    else if (coups2.nb_coups != 0)
        r.joueur_suivant = joueur_;
    else if (r.tableau.score_sud == r.tableau.score_nord)
        r.gagne = kEgalite;
    else
        r.gagne = r.tableau.score_sud > r.tableau.score_nord ? kGagneJ1 : kGagneJ2;
    return r;
}

// The columns that a trial move, without the next-side search, accepts.
inline TCoups coupsParEssais(const T_Fosses& fosses, const T_TableauJeu& jeu, bool joueur_) {
    TCoups cp;
    for (int colonne = 1; colonne <= 6; ++colonne)
        if (jouerLitteral(fosses, joueur_, jeu, colonne, ligneDe(joueur_), false).bon())
            cp.coups[cp.nb_coups++] = static_cast<std::uint8_t>(colonne);
    return cp;
}

// The value of jeu for the side joueurCPU, produced by a move with outcome partieFinie, with
// prof further moves expanded; est_max when the computer is to move.
inline std::int32_t valeurLitterale(const T_Fosses& fosses, bool joueurCPU, const T_TableauJeu& jeu,
                                    int prof, bool est_max, std::int32_t partieFinie) {
    const std::int32_t joueurCPU_ = joueurCPU ? 1 : 2;
    if (partieFinie == joueurCPU_) return 10000;
    if (partieFinie == 3 - joueurCPU_) return -10000;
    if (partieFinie == 3) return 0;
    const std::int32_t evaluation =
        joueurCPU_ == 1 ? jeu.score_sud - jeu.score_nord : jeu.score_nord - jeu.score_sud;
    if (prof == 0) return evaluation;
    const bool camp = est_max ? joueurCPU : !joueurCPU;
    std::int32_t best = est_max ? -10001 : 10001;
    const TCoups cp = coupsParEssais(fosses, jeu, camp);
    if (cp.nb_coups == 0) return evaluation;
    for (int x = 0; x < cp.nb_coups; ++x) {
        const ResultatCoup r = jouerLitteral(fosses, camp, jeu, cp.coups[x], ligneDe(camp), true);
        // A move that ends the round names nobody; its value does not depend on the node kind.
        const bool suivant = r.joueur_suivant.value_or(camp);
        const std::int32_t score =
            valeurLitterale(fosses, joueurCPU, r.tableau, prof - 1, suivant == joueurCPU, r.gagne);
        if (est_max ? score > best : score < best) best = score;
    }
    return best;
}

// The computer's candidates from jeu and the value of each at depth profondeur, as the move
// choice sees them.
inline ValeursCandidats valeursLitterales(const T_Fosses& fosses, bool joueurCPU,
                                          const T_TableauJeu& jeu, int profondeur) {
    ValeursCandidats v;
    v.coups = coupsParEssais(fosses, jeu, joueurCPU);
    for (int i = 0; i < v.coups.nb_coups; ++i) {
        const ResultatCoup r =
            jouerLitteral(fosses, joueurCPU, jeu, v.coups.coups[i], ligneDe(joueurCPU), true);
        const bool suivant = r.joueur_suivant.value_or(joueurCPU);
        v.valeurs[i] = valeurLitterale(fosses, joueurCPU, r.tableau, profondeur,
                                       suivant == joueurCPU, r.gagne);
    }
    return v;
}

} // namespace nolvara
