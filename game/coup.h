// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The move routine itself, shared by the shown move and the search's silent one.
#pragma once

#include "game/plateau.h"

namespace nolvara {

inline constexpr int kToursMax = 100; // the 101st lap loses the round for its mover
inline constexpr int kSeuilFin = 8;   // at this many seeds or fewer the round ends

inline constexpr const char* kMsgPasUnTrou = "Vous n'avez pas cliqué dans un trou !";
inline constexpr const char* kMsgTrouVide =
    "Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !";
inline constexpr const char* kMsgPasAVous =
    "Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !";
inline constexpr const char* kMsgInfini = "Le joueur jouant de façon infini a perdu !";

// A column is legal exactly when its pit in the side's row holds seeds and carries the side's
// code: the two checks a move makes before sowing.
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

namespace detail {

// Whether joueur has a pit to play: coupsPossibles without the list.
constexpr bool peutJouer(const T_TableauJeu& jeu, const T_Fosses& fosses, bool joueur) {
    for (int c = 1; c <= kColonnes; ++c)
        if (coupLegal(jeu, fosses, joueur, c)) return true;
    return false;
}

constexpr int gagnantParScores(const T_TableauJeu& t) {
    if (t.score_sud == t.score_nord) return kEgalite;
    return t.score_sud > t.score_nord ? kGagneJ1 : kGagneJ2;
}

// What a silent move shows: nothing.
struct VueMuette {
    void refus(const char*) {}
    void graine(const T_TableauJeu&) {}
    void infini(const T_TableauJeu&) {}
    void fin(const T_TableauJeu&) {}
};

// One move. vue hears of a refusal, of each seed sown, of the endless move and of the end.
template <class Vue>
T_TableauJeu semer(Vue& vue, const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                   std::int32_t colonne, std::int32_t ligne, bool& joueur_suivant, bool& bon,
                   std::int32_t& gagne, bool rechercheJoueurSuivant) {
    T_TableauJeu r = tableau_;
    gagne = kEnCours;
    bon = true;

    const char* refus = nullptr;
    if (colonne < 1 || colonne > kColonnes || ligne < 1 || ligne > kLignes)
        refus = kMsgPasUnTrou;
    else if (r.Tableau(ligne, colonne) == 0)
        refus = kMsgTrouVide;
    else if (fosses(ligne, colonne) != codeDe(joueur_))
        refus = kMsgPasAVous;
    if (refus) {
        vue.refus(refus);
        bon = false;
        return r;
    }

    std::int32_t& score = joueur_ ? r.score_sud : r.score_nord;
    std::int32_t surPlateau = nbGrainesPlateau(r);
    std::int32_t* const a = r.Tableau.chemin; // in sowing order: index 11 leads back to 0
    int p = T_Tableau::index(ligne, colonne);
    for (int nb_iterations = 1;; ++nb_iterations) {
        std::int32_t nb_graineCase = a[p];
        a[p] = 0;
        while (nb_graineCase > 0) {
            if (++p == 12) p = 0;
            --nb_graineCase;
            if (++a[p] == kGrainesParTrou) {
                score += kGrainesParTrou;
                a[p] = 0;
                surPlateau -= kGrainesParTrou;
            }
            vue.graine(r);
        }
        if (nb_iterations > kToursMax) {
            gagne = joueur_ ? kGagneJ2 : kGagneJ1;
            vue.infini(r);
            return r;
        }
        if (surPlateau <= kSeuilFin) {
            r.Tableau = T_Tableau{};
            r.score_sud += kSeuilFin;
            gagne = gagnantParScores(r);
            vue.fin(r);
            return r;
        }
        if (a[p] <= 1) break; // no relay: the last pit was empty, or it was just captured
    }
    vue.fin(r);

    if (!rechercheJoueurSuivant) return r;
    if (peutJouer(r, fosses, !joueur_))
        joueur_suivant = !joueur_;
    else if (peutJouer(r, fosses, joueur_))
        joueur_suivant = joueur_;
    else
        gagne = gagnantParScores(r); // nobody can move: the seeds left count for nobody
    return r;
}

} // namespace detail

// The silent move on an explicit ownership table: the search's inner loop. Touches no global.
inline T_TableauJeu jouerMuet(const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                              std::int32_t colonne, std::int32_t ligne, bool& joueur_suivant,
                              bool& bon, std::int32_t& gagne, bool rechercheJoueurSuivant) {
    detail::VueMuette vue;
    return detail::semer(vue, fosses, joueur_, tableau_, colonne, ligne, joueur_suivant, bon, gagne,
                         rechercheJoueurSuivant);
}

} // namespace nolvara
