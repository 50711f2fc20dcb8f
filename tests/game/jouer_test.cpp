// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "essais/positions.h"
#include "game/coup.h"
#include "game/messages.h"
#include "tests/commun/pellicule.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace nolvara {
namespace {

using test::position;

// The move routine stays usable in constant expressions, where the compiler rejects any
// undefined behaviour on the way: the opening move from (2,1), four relay laps, Nord next.
static_assert(jouer(fossesInitiales(), true, positionInitiale(), 1, 2, true) ==
              ResultatCoup{position({6, 6, 1, 0, 6, 6}, {2, 7, 1, 6, 1, 6}), kEnCours, Refus::Aucun,
                           false, false});

class Jouer : public ::testing::Test {
protected:
    // Plays the move shown, keeping its pictures in images_, and checks that the silent move
    // gives the same result.
    ResultatCoup joue(bool joueur_, const T_TableauJeu& t, int colonne, int ligne,
                      bool recherche = true) {
        test::PelliculeEnregistreuse pellicule;
        const ResultatCoup r = jouer(fosses_, joueur_, t, colonne, ligne, recherche, pellicule);
        EXPECT_EQ(r, jouer(fosses_, joueur_, t, colonne, ligne, recherche));
        images_ = std::move(pellicule.images);
        return r;
    }

    T_Fosses fosses_ = fossesInitiales();
    std::vector<T_TableauJeu> images_;
};

TEST_F(Jouer, RefusDansLOrdreAvecLeursTextes) {
    fosses_(2, 1) = kPersonne;
    const T_TableauJeu t = position({4, 4, 0, 4, 4, 4}, {4, 4, 4, 4, 4, 4});
    const char* const pasUnTrou = "Vous n'avez pas cliqué dans un trou !";
    const char* const trouVide =
        "Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !";
    const char* const pasAVous =
        "Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !";
    struct Cas {
        bool joueur_;
        int colonne, ligne;
        Refus refus;
        const char* texte;
    } cas[] = {
        {true, 0, 2, Refus::PasUnTrou, pasUnTrou},
        {true, 7, 2, Refus::PasUnTrou, pasUnTrou},
        {true, 1, 0, Refus::PasUnTrou, pasUnTrou},
        {true, 1, 3, Refus::PasUnTrou, pasUnTrou},
        {true, -1, 2, Refus::PasUnTrou, pasUnTrou},
        {true, INT_MIN, INT_MAX, Refus::PasUnTrou, pasUnTrou},
        {true, 3, 1, Refus::TrouVide, trouVide}, // the opponent's empty pit: emptiness first
        {true, 2, 1, Refus::PasAVous, pasAVous}, // the opponent's pit
        {true, 1, 2, Refus::PasAVous, pasAVous}, // a pit of the home row owned by nobody
        {false, 4, 2, Refus::PasAVous, pasAVous},
    };
    for (const Cas& c : cas) {
        for (bool recherche : {false, true}) {
            const ResultatCoup r = joue(c.joueur_, t, c.colonne, c.ligne, recherche);
            EXPECT_EQ(r.refus, c.refus) << c.colonne << "," << c.ligne;
            EXPECT_FALSE(r.bon());
            EXPECT_EQ(r.gagne, kEnCours);
            EXPECT_FALSE(r.infini);
            EXPECT_FALSE(r.joueur_suivant) << "a refused move names nobody";
            EXPECT_EQ(r.tableau, t) << "the position before";
            EXPECT_TRUE(images_.empty()) << "no seed is shown";
            EXPECT_EQ(texte(messageDeRefus(r.refus)), c.texte);
        }
    }
}

TEST_F(Jouer, DouzeGrainesFontLeTourEtReviennentAuDepart) {
    const ResultatCoup r = joue(true, position({0, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0}), 1, 2);
    EXPECT_TRUE(r.bon());
    EXPECT_EQ(r.gagne, kEnCours);
    EXPECT_EQ(r.tableau, position({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.joueur_suivant, false);
}

TEST_F(Jouer, LeTrouDeDepartSeRemplitEtSeCapture) {
    // 48 seeds: every pit, the emptied starting pit included, gets its fourth seed and is taken.
    const ResultatCoup r = joue(false, position({0, 0, 48, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), 3, 1);
    EXPECT_EQ(r.tableau.score_nord, 48);
    EXPECT_EQ(r.tableau.score_sud, 8) << "the board is empty: Sud receives the fixed 8";
    EXPECT_EQ(r.gagne, kGagneJ2);
    EXPECT_EQ(nbGrainesPlateau(r.tableau), 0);
    EXPECT_EQ(images_.size(), 48u);
}

TEST_F(Jouer, CaptureSurToutTrouAtteignantQuatre) {
    // Sud's seeds reach 4 in Nord's pit (1,6) and in the unowned (1,5), then end on (1,4).
    fosses_(1, 5) = kPersonne;
    const ResultatCoup r = joue(true, position({5, 5, 5, 0, 3, 3}, {0, 0, 0, 0, 0, 3}), 6, 2);
    EXPECT_EQ(r.tableau, position({5, 5, 5, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 8));
    EXPECT_EQ(r.gagne, kEnCours);
}

TEST_F(Jouer, LaDerniereGraineQuiCaptureArreteLeCoup) {
    const ResultatCoup r = joue(true, position({2, 2, 2, 2, 2, 2}, {0, 2, 1, 3, 0, 0}), 2, 2);
    EXPECT_EQ(r.tableau, position({2, 2, 2, 2, 2, 2}, {0, 0, 2, 0, 0, 0}, 0, 4));
    EXPECT_EQ(r.joueur_suivant, false);
}

TEST_F(Jouer, RelaisDepuisUnTrouNonVide) {
    // (2,5) sows into (2,6) and (1,6), which held 1: the sowing goes on from (1,6) and ends on
    // the empty (1,4).
    const T_TableauJeu attendu = position({5, 5, 5, 1, 1, 0}, {0, 0, 0, 0, 0, 1});
    const ResultatCoup r = joue(true, position({5, 5, 5, 0, 0, 1}, {0, 0, 0, 0, 2, 0}), 5, 2);
    EXPECT_EQ(r.tableau, attendu);
    // One picture per seed, the relay's included, the last one the result.
    ASSERT_EQ(images_.size(), 4u);
    EXPECT_EQ(images_[0], position({5, 5, 5, 0, 0, 1}, {0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(images_[1], position({5, 5, 5, 0, 0, 2}, {0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(images_[2], position({5, 5, 5, 0, 1, 0}, {0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(images_[3], attendu);
}

TEST_F(Jouer, PeuDeGrainesFinissentLaMancheAvecHuitPourSud) {
    struct Cas {
        const char* nom;
        bool joueur_;
        T_TableauJeu avant;
        int colonne;
        int nord, sud, gagne;
    } cas[] = {
        // Two captures leave 4 seeds: 8 more for Sud, the fields add up to 52.
        {"deux captures", true, position({4, 0, 0, 0, 0, 0}, {2, 3, 3, 0, 0, 0}, 20, 16), 1, 20, 32,
         kGagneJ1},
        // The last pit would relay, but 8 seeds are left: the round ends first.
        {"avant le relais", true, position({4, 2, 0, 0, 0, 0}, {2, 3, 1, 0, 0, 0}, 20, 16), 1, 20,
         28, kGagneJ1},
        // Nord's move, and still Sud gets the 8.
        {"coup de Nord", false, position({3, 3, 2, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, 12, 20), 3, 20, 28,
         kGagneJ1},
        // Equal fields once the 8 are counted: a draw.
        {"egalite", true, position({4, 4, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0}, 24, 12), 1, 24, 24,
         kEgalite},
    };
    for (const Cas& c : cas) {
        for (bool recherche : {false, true}) {
            const ResultatCoup r =
                joue(c.joueur_, c.avant, c.colonne, ligneDe(c.joueur_), recherche);
            EXPECT_TRUE(r.bon()) << c.nom;
            EXPECT_EQ(nbGrainesPlateau(r.tableau), 0) << c.nom;
            EXPECT_EQ(r.tableau.score_nord, c.nord) << c.nom;
            EXPECT_EQ(r.tableau.score_sud, c.sud) << c.nom;
            EXPECT_EQ(r.gagne, c.gagne) << c.nom;
            EXPECT_FALSE(r.infini) << c.nom;
            EXPECT_FALSE(r.joueur_suivant) << c.nom << ": an ended round names nobody";
            // The last seed shown still has every seed in place: the board is cleared after it.
            ASSERT_FALSE(images_.empty()) << c.nom;
            EXPECT_EQ(test::grainesEnTout(images_.back()), test::grainesEnTout(c.avant)) << c.nom;
            EXPECT_LE(nbGrainesPlateau(images_.back()), kSeuilFin) << c.nom;
            EXPECT_EQ(images_.back().score_nord, c.nord) << c.nom;
        }
    }
}

TEST_F(Jouer, LeCoupSansFinPerdLaManchePourSonAuteur) {
    // Nord's move from (1,6) goes past 100 laps without a capture. The pits after 100, 101 and
    // 102 laps all differ, so this case pins the limit itself: 100 laps play on, the 101st loses.
    fosses_(1, 1) = fosses_(1, 2) = kPersonne;
    const T_TableauJeu t = position({2, 0, 1, 0, 1, 3}, {1, 0, 1, 0, 2, 1}, 28, 8);
    const T_TableauJeu apres = position({0, 1, 0, 1, 2, 0}, {2, 1, 0, 2, 1, 2}, 28, 8);
    for (bool recherche : {false, true}) {
        const ResultatCoup r = joue(false, t, 6, 1, recherche);
        EXPECT_EQ(r.tableau, apres) << "the pits stay as the 101st lap left them";
        EXPECT_EQ(r.gagne, kGagneJ1) << "Nord loses although it leads";
        EXPECT_TRUE(r.infini);
        EXPECT_TRUE(r.bon());
        EXPECT_FALSE(r.joueur_suivant);
        EXPECT_GT(images_.size(), 100u);
        ASSERT_FALSE(images_.empty());
        EXPECT_EQ(images_.back(), apres);
    }
}

TEST_F(Jouer, CampSuivant) {
    // Nord owns only (1,6), empty after Sud's move: Sud plays again.
    fosses_ = T_Fosses{};
    fosses_(1, 6) = kNord;
    fosses_(2, 1) = fosses_(2, 2) = kSud;
    const T_TableauJeu t = position({3, 3, 3, 3, 3, 0}, {2, 0, 0, 0, 0, 0});
    ResultatCoup r = joue(true, t, 1, 2);
    EXPECT_EQ(r.gagne, kEnCours);
    EXPECT_EQ(r.joueur_suivant, true);
    EXPECT_FALSE(joue(true, t, 1, 2, false).joueur_suivant) << "nobody is named unless asked";

    // Sud's only pit empties into the unowned (1,6) and Nord's only pit is empty: nobody can
    // move, the round ends on the captured fields and the seeds left count for nobody.
    fosses_ = T_Fosses{};
    fosses_(1, 1) = kNord;
    fosses_(2, 6) = kSud;
    const T_TableauJeu bloque = position({0, 3, 3, 3, 3, 0}, {0, 0, 0, 0, 0, 1}, 16, 20);
    r = joue(true, bloque, 6, 2);
    EXPECT_EQ(r.gagne, kGagneJ1);
    EXPECT_FALSE(r.joueur_suivant);
    EXPECT_EQ(nbGrainesPlateau(r.tableau), 13);
    r = joue(true, bloque, 6, 2, false);
    EXPECT_EQ(r.gagne, kEnCours) << "without the next-side search the round goes on";
    EXPECT_FALSE(r.joueur_suivant);
}

} // namespace
} // namespace nolvara
