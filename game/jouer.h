// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One move, and the legal moves of a side.
#pragma once

#include "game/coup.h"
#include "game/plateau.h"

namespace nolvara {

inline constexpr int kPauseMs = 500; // after each seed of a shown move

// Plays the move of joueur_ from (ligne, colonne) on a copy of tableau_ and returns the result.
// Reads the ownership from TableauFosses and leaves feu false. Unless silencieux, each seed is
// shown through fenetre() and refusals are reported there. joueur_suivant is written only when
// rechercheJoueurSuivant is set and the round goes on.
T_TableauJeu jouer(bool joueur_, T_TableauJeu tableau_, bool silencieux, std::int32_t colonne,
                   std::int32_t ligne, bool& joueur_suivant, bool& bon, std::int32_t& gagne,
                   bool rechercheJoueurSuivant);

// The legal moves of joueur in jeu under TableauFosses, in rising column order. Leaves feu
// false, as the trial moves it stands for would. The flag does not change the list.
TCoups coupsPossibles(T_TableauJeu jeu, bool joueur, bool rechercheJoueurSuivant);

} // namespace nolvara
