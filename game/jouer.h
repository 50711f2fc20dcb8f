// One move, and the legal moves of a side.
#pragma once

#include "game/plateau.h"

namespace nolvara {

inline constexpr int kToursMax = 100; // the 101st lap loses the round for its mover
inline constexpr int kSeuilFin = 8;   // at this many seeds or fewer the round ends
inline constexpr int kPauseMs = 500;  // after each seed of a shown move

inline constexpr const char* kMsgPasUnTrou = "Vous n'avez pas cliqué dans un trou !";
inline constexpr const char* kMsgTrouVide =
    "Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !";
inline constexpr const char* kMsgPasAVous =
    "Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !";
inline constexpr const char* kMsgInfini = "Le joueur jouant de façon infini a perdu !";

// Plays the move of joueur_ from (ligne, colonne) on a copy of tableau_ and returns the result.
// Reads the ownership from TableauFosses and leaves feu false. Unless silencieux, each seed is
// shown through fenetre() and refusals are reported there. joueur_suivant is written only when
// rechercheJoueurSuivant is set and the round goes on.
T_TableauJeu jouer(bool joueur_, T_TableauJeu tableau_, bool silencieux, std::int32_t colonne,
                   std::int32_t ligne, bool& joueur_suivant, bool& bon, std::int32_t& gagne,
                   bool rechercheJoueurSuivant);

// The silent move on an explicit ownership table: the search's inner loop. Touches no global.
T_TableauJeu jouerMuet(const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                       std::int32_t colonne, std::int32_t ligne, bool& joueur_suivant, bool& bon,
                       std::int32_t& gagne, bool rechercheJoueurSuivant);

// A column is legal exactly when its pit in the side's row holds seeds and carries the side's
// code: the two checks jouer makes before sowing.
constexpr bool coupLegal(const T_TableauJeu& jeu, const T_Fosses& fosses, bool joueur,
                         int colonne) {
    const int ligne = ligneDe(joueur);
    return jeu.Tableau(ligne, colonne) > 0 && fosses(ligne, colonne) == codeDe(joueur);
}

constexpr TCoups coupsPossibles(const T_TableauJeu& jeu, const T_Fosses& fosses, bool joueur) {
    TCoups cp;
    for (int c = 1; c <= kColonnes; ++c)
        if (coupLegal(jeu, fosses, joueur, c))
            cp.coups[cp.nb_coups++] = static_cast<std::uint8_t>(c);
    return cp;
}

// The legal moves of joueur in jeu under TableauFosses, in rising column order. Leaves feu
// false, as the trial moves it stands for would. The flag does not change the list.
TCoups coupsPossibles(T_TableauJeu jeu, bool joueur, bool rechercheJoueurSuivant);

} // namespace nolvara
