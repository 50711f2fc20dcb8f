// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's search done the long way, step by step: legal moves found by trial moves of
// jouer (the next-side search of each move included), plain minimax without pruning, ordering
// or table. The engine must give its values.
#pragma once

#include "cpu/minimax.h"
#include "game/globals.h"
#include "game/jouer.h"

namespace nolvara::test {

TCoups coupsParEssais(const T_TableauJeu& jeu, bool joueur_, bool rechercheJoueurSuivant);

// jouer with its next-side search also done by trial moves, as the long way does it: the
// sowing and its end tests, then both sides' lists.
inline T_TableauJeu jouerLitteral(bool joueur_, const T_TableauJeu& tableau_, std::int32_t colonne,
                                  std::int32_t ligne, bool& joueur_suivant, bool& bon,
                                  std::int32_t& gagne, bool rechercheJoueurSuivant) {
    bool inutilise = false;
    const T_TableauJeu r =
        jouer(joueur_, tableau_, true, colonne, ligne, inutilise, bon, gagne, false);
    if (!bon || gagne != kEnCours || !rechercheJoueurSuivant) return r;
    const TCoups coups = coupsParEssais(r, !joueur_, false);
    const TCoups coups2 = coupsParEssais(r, joueur_, false);
    if (coups.nb_coups != 0)
        joueur_suivant = !joueur_;
    else if (coups2.nb_coups != 0)
        joueur_suivant = joueur_;
    else if (r.score_sud == r.score_nord)
        gagne = kEgalite;
    else
        gagne = r.score_sud > r.score_nord ? kGagneJ1 : kGagneJ2;
    return r;
}

inline TCoups coupsParEssais(const T_TableauJeu& jeu, bool joueur_, bool rechercheJoueurSuivant) {
    TCoups cp;
    for (int colonne = 1; colonne <= 6; ++colonne) {
        bool suivant = false, bon = false;
        std::int32_t gagne = 0;
        jouerLitteral(joueur_, jeu, colonne, ligneDe(joueur_), suivant, bon, gagne,
                      rechercheJoueurSuivant);
        if (bon) cp.coups[cp.nb_coups++] = static_cast<std::uint8_t>(colonne);
    }
    return cp;
}

// Reads joueurCPU and TableauFosses.
inline std::int32_t valeurLitterale(T_TableauJeu jeu, int prof, bool est_max,
                                    std::int32_t partieFinie) {
    const std::int32_t joueurCPU_ = joueurCPU ? 1 : 2;
    if (partieFinie == joueurCPU_) return 10000;
    if (partieFinie == 3 - joueurCPU_) return -10000;
    if (partieFinie == 3) return 0;
    const std::int32_t evaluation =
        joueurCPU_ == 1 ? jeu.score_sud - jeu.score_nord : jeu.score_nord - jeu.score_sud;
    if (prof == 0) return evaluation;
    const bool camp = est_max ? joueurCPU : !joueurCPU;
    std::int32_t best = est_max ? -10001 : 10001;
    const TCoups cp = coupsParEssais(jeu, camp, true);
    if (cp.nb_coups == 0) return evaluation;
    for (int x = 0; x < cp.nb_coups; ++x) {
        bool joueur_suivant = false, b = false;
        std::int32_t localepartiefinie = 0;
        const T_TableauJeu tab = jouerLitteral(camp, jeu, cp.coups[x], ligneDe(camp),
                                               joueur_suivant, b, localepartiefinie, true);
        const std::int32_t score =
            valeurLitterale(tab, prof - 1, joueur_suivant == joueurCPU, localepartiefinie);
        if (est_max ? score > best : score < best) best = score;
    }
    return best;
}

// Step 3 of the computer's choice on TableauJeu, joueurCPU and profondeur.
inline ValeursCandidats valeursLitterales() {
    ValeursCandidats v;
    v.coups = coupsParEssais(TableauJeu, joueurCPU, true);
    for (int i = 0; i < v.coups.nb_coups; ++i) {
        bool joueur_suivant = false, bon = false;
        std::int32_t gagne = 0;
        T_TableauJeu jeu = TableauJeu;
        jeu = jouerLitteral(joueurCPU, jeu, v.coups.coups[i], ligneDe(joueurCPU), joueur_suivant,
                            bon, gagne, true);
        v.valeurs[i] = valeurLitterale(jeu, profondeur, joueur_suivant == joueurCPU, gagne);
    }
    return v;
}

} // namespace nolvara::test
