// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One move and the legal moves of a side: the one move routine, silent for the search and
// recording for a shown move.
#pragma once

#include "game/plateau.h"

#include <optional>

namespace nolvara {

inline constexpr int kToursMax = 100; // the 101st lap loses the round for its mover
inline constexpr int kSeuilFin = 8;   // at this many seeds or fewer the round ends

// Why a move is refused, tested in this order.
enum class Refus : std::uint8_t {
    Aucun,
    PasUnTrou, // no pit at (ligne, colonne)
    TrouVide,  // the pit holds no seed
    PasAVous,  // the pit is not the mover's
};

// What a move gives: the position after it (the position before when refused), the outcome
// code, and the side that moves next when the move names one (it does when the round goes on
// and the next side was asked for).
struct ResultatCoup {
    T_TableauJeu tableau;
    std::int32_t gagne = kEnCours;
    Refus refus = Refus::Aucun;
    bool infini = false; // lost by the lap limit
    std::optional<bool> joueur_suivant;

    constexpr bool bon() const { return refus == Refus::Aucun; }
    friend constexpr bool operator==(const ResultatCoup&, const ResultatCoup&) = default;
};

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

constexpr Refus refusDuCoup(const T_TableauJeu& jeu, const T_Fosses& fosses, bool joueur_,
                            std::int32_t colonne, std::int32_t ligne) {
    if (colonne < 1 || colonne > kColonnes || ligne < 1 || ligne > kLignes) return Refus::PasUnTrou;
    if (jeu.Tableau(ligne, colonne) == 0) return Refus::TrouVide;
    if (fosses(ligne, colonne) != codeDe(joueur_)) return Refus::PasAVous;
    return Refus::Aucun;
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

// What a silent move records: nothing.
struct SansPellicule {
    constexpr void graine(const T_TableauJeu&) {}
};

template <class Pellicule>
constexpr ResultatCoup semer(Pellicule& pellicule, const T_Fosses& fosses, bool joueur_,
                             const T_TableauJeu& tableau_, std::int32_t colonne, std::int32_t ligne,
                             bool rechercheJoueurSuivant) {
    ResultatCoup res;
    res.tableau = tableau_;
    res.refus = refusDuCoup(tableau_, fosses, joueur_, colonne, ligne);
    if (res.refus != Refus::Aucun) return res;

    T_TableauJeu& r = res.tableau;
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
            pellicule.graine(r);
        }
        if (nb_iterations > kToursMax) {
            res.gagne = joueur_ ? kGagneJ2 : kGagneJ1;
            res.infini = true;
            return res;
        }
        if (surPlateau <= kSeuilFin) {
            r.Tableau = T_Tableau{};
            r.score_sud += kSeuilFin;
            res.gagne = gagnantParScores(r);
            return res;
        }
        if (a[p] <= 1) break; // no relay: the last pit was empty, or it was just captured
    }

    if (!rechercheJoueurSuivant) return res;
    if (peutJouer(r, fosses, !joueur_))
        res.joueur_suivant = !joueur_;
    else if (peutJouer(r, fosses, joueur_))
        res.joueur_suivant = joueur_;
    else
        res.gagne = gagnantParScores(r); // nobody can move: the seeds left count for nobody
    return res;
}

} // namespace detail

// The move of joueur_ from (ligne, colonne) on tableau_ under the ownership fosses. With
// rechercheJoueurSuivant, a move that ends its sowing normally names the next side, or ends the
// round when neither side can move. Silent: the search's inner loop.
constexpr ResultatCoup jouer(const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                             std::int32_t colonne, std::int32_t ligne,
                             bool rechercheJoueurSuivant) {
    detail::SansPellicule rien;
    return detail::semer(rien, fosses, joueur_, tableau_, colonne, ligne, rechercheJoueurSuivant);
}

// The same move, shown: pellicule.graine(position) hears of every seed as it falls.
template <class Pellicule>
ResultatCoup jouer(const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                   std::int32_t colonne, std::int32_t ligne, bool rechercheJoueurSuivant,
                   Pellicule& pellicule) {
    return detail::semer(pellicule, fosses, joueur_, tableau_, colonne, ligne,
                         rechercheJoueurSuivant);
}

} // namespace nolvara
