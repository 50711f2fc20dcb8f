// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/globals.h"
#include "game/jouer.h"
#include "tests/commun/fenetre_enregistreuse.h"

#include <gtest/gtest.h>

#include <array>

namespace nolvara {
namespace {

using Rang = std::array<int, 6>;

T_TableauJeu position(Rang ligne1, Rang ligne2, int nord = 0, int sud = 0) {
    T_TableauJeu t;
    for (int c = 1; c <= 6; ++c) {
        t.Tableau(1, c) = ligne1[c - 1];
        t.Tableau(2, c) = ligne2[c - 1];
    }
    t.score_nord = nord;
    t.score_sud = sud;
    return t;
}

// One move with everything the caller can observe.
struct Coup {
    T_TableauJeu resultat;
    bool joueur_suivant;
    bool bon;
    std::int32_t gagne;
};

class Jouer : public ::testing::Test {
protected:
    void SetUp() override {
        test::remettreGlobales();
        TableauFosses = fossesInitiales();
    }

    // Plays with sentinels in the out-parameters, to see which ones get written.
    Coup joue(bool joueur_, const T_TableauJeu& t, int colonne, int ligne, bool silencieux = true,
              bool recherche = true, bool suivantAvant = false) {
        Coup c{{}, suivantAvant, !silencieux, 99};
        feu = true;
        c.resultat = jouer(joueur_, t, silencieux, colonne, ligne, c.joueur_suivant, c.bon, c.gagne,
                           recherche);
        EXPECT_FALSE(feu);
        return c;
    }

    test::FenetreEnregistreuse fenetre_;
};

TEST_F(Jouer, RefusDansLOrdreAvecLeursTextes) {
    TableauFosses(2, 1) = kPersonne;
    const T_TableauJeu t = position({4, 4, 0, 4, 4, 4}, {4, 4, 4, 4, 4, 4});
    struct Cas {
        bool joueur_;
        int colonne, ligne;
        const char* texte;
    } cas[] = {
        {true, 0, 2, kMsgPasUnTrou},
        {true, 7, 2, kMsgPasUnTrou},
        {true, 1, 0, kMsgPasUnTrou},
        {true, 1, 3, kMsgPasUnTrou},
        {true, -1, 2, kMsgPasUnTrou},
        {true, 3, 1, kMsgTrouVide}, // the opponent's empty pit: emptiness is tested first
        {true, 2, 1, kMsgPasAVous}, // the opponent's pit
        {true, 1, 2, kMsgPasAVous}, // a pit of the home row owned by nobody
        {false, 4, 2, kMsgPasAVous},
    };
    for (const Cas& c : cas) {
        for (bool silencieux : {false, true}) {
            test::FenetreEnregistreuse f;
            TableauJeu = positionInitiale();
            const Coup r = joue(c.joueur_, t, c.colonne, c.ligne, silencieux, true, true);
            EXPECT_FALSE(r.bon);
            EXPECT_EQ(r.gagne, 0);
            EXPECT_TRUE(r.joueur_suivant) << "joueur_suivant must stay as passed";
            EXPECT_EQ(r.resultat, t);
            EXPECT_EQ(TableauJeu, positionInitiale());
            EXPECT_TRUE(f.vues.empty());
            if (silencieux)
                EXPECT_TRUE(f.messages.empty());
            else
                EXPECT_EQ(f.messages, std::vector<std::string>{c.texte});
        }
    }
}

TEST_F(Jouer, DouzeGrainesFontLeTourEtReviennentAuDepart) {
    const Coup r = joue(true, position({0, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0}), 1, 2);
    EXPECT_TRUE(r.bon);
    EXPECT_EQ(r.gagne, 0);
    EXPECT_EQ(r.resultat, position({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(r.joueur_suivant);
}

TEST_F(Jouer, LeTrouDeDepartSeRemplitEtSeCapture) {
    // 48 seeds: every pit, the emptied starting pit included, gets its fourth seed and is taken.
    const Coup r = joue(false, position({0, 0, 48, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), 3, 1);
    EXPECT_EQ(r.resultat.score_nord, 48);
    EXPECT_EQ(r.resultat.score_sud, 8) << "the board is empty: Sud receives the fixed 8";
    EXPECT_EQ(r.gagne, kGagneJ2);
    EXPECT_EQ(nbGrainesPlateau(r.resultat), 0);
}

TEST_F(Jouer, CaptureSurToutTrouAtteignantQuatre) {
    // Sud's seeds reach 4 in Nord's pit (1,6) and in the unowned (1,5), then end on (1,4).
    TableauFosses(1, 5) = kPersonne;
    const Coup r = joue(true, position({5, 5, 5, 0, 3, 3}, {0, 0, 0, 0, 0, 3}), 6, 2);
    EXPECT_EQ(r.resultat, position({5, 5, 5, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 8));
    EXPECT_EQ(r.gagne, 0);
}

TEST_F(Jouer, LaDerniereGraineQuiCaptureArreteLeCoup) {
    const Coup r = joue(true, position({2, 2, 2, 2, 2, 2}, {0, 2, 1, 3, 0, 0}), 2, 2);
    EXPECT_EQ(r.resultat, position({2, 2, 2, 2, 2, 2}, {0, 0, 2, 0, 0, 0}, 0, 4));
    EXPECT_FALSE(r.joueur_suivant);
}

TEST_F(Jouer, RelaisDepuisUnTrouNonVide) {
    // (2,5) sows into (2,6) and (1,6), which held 1: the sowing goes on from (1,6) and ends on
    // the empty (1,4).
    test::FenetreEnregistreuse f;
    const T_TableauJeu t = position({5, 5, 5, 0, 0, 1}, {0, 0, 0, 0, 2, 0});
    const T_TableauJeu attendu = position({5, 5, 5, 1, 1, 0}, {0, 0, 0, 0, 0, 1});
    TableauJeu = t;
    const Coup r = joue(true, TableauJeu, 5, 2, false);
    EXPECT_EQ(r.resultat, attendu);
    EXPECT_EQ(TableauJeu, attendu);
    // One shown position and one pause per seed, then the final position.
    EXPECT_EQ(f.pauses, (std::vector<int>{500, 500, 500, 500}));
    ASSERT_EQ(f.vues.size(), 5u);
    EXPECT_EQ(f.vues[0].tableau, position({5, 5, 5, 0, 0, 1}, {0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(f.vues[1].tableau, position({5, 5, 5, 0, 0, 2}, {0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(f.vues[4].tableau, attendu);
    for (const auto& v : f.vues) EXPECT_TRUE(v.feu);
    EXPECT_EQ(f.evenements, 5);
    EXPECT_TRUE(f.messages.empty());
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
        const Coup r = joue(c.joueur_, c.avant, c.colonne, ligneDe(c.joueur_), true, true, true);
        EXPECT_EQ(nbGrainesPlateau(r.resultat), 0) << c.nom;
        EXPECT_EQ(r.resultat.score_nord, c.nord) << c.nom;
        EXPECT_EQ(r.resultat.score_sud, c.sud) << c.nom;
        EXPECT_EQ(r.gagne, c.gagne) << c.nom;
        EXPECT_TRUE(r.bon) << c.nom;
        EXPECT_TRUE(r.joueur_suivant) << c.nom << ": joueur_suivant is not written";
    }
}

TEST_F(Jouer, LeCoupSansFinPerdLaManchePourSonAuteur) {
    // Nord's move from (1,6) goes past 100 laps without a capture. The pits after 100, 101 and
    // 102 laps all differ, so this case pins the limit itself: 100 laps play on, the 101st loses.
    TableauFosses(1, 1) = TableauFosses(1, 2) = kPersonne;
    const T_TableauJeu t = position({2, 0, 1, 0, 1, 3}, {1, 0, 1, 0, 2, 1}, 28, 8);
    const T_TableauJeu apres = position({0, 1, 0, 1, 2, 0}, {2, 1, 0, 2, 1, 2}, 28, 8);
    const Coup silencieux = joue(false, t, 6, 1, true, true, false);
    EXPECT_EQ(silencieux.resultat, apres) << "the pits stay as the 101st lap left them";
    EXPECT_EQ(silencieux.gagne, kGagneJ1) << "Nord loses although it leads";
    EXPECT_TRUE(silencieux.bon);
    EXPECT_FALSE(silencieux.joueur_suivant);

    test::FenetreEnregistreuse f;
    const Coup montre = joue(false, t, 6, 1, false);
    EXPECT_EQ(montre.resultat, apres);
    EXPECT_EQ(f.messages, std::vector<std::string>{kMsgInfini});
    EXPECT_EQ(f.vues.size(), f.pauses.size() + 1) << "one view per seed, one at the end";
    EXPECT_GT(f.pauses.size(), 100u);
}

TEST_F(Jouer, CampSuivant) {
    // Nord owns only (1,6), empty after Sud's move: Sud plays again.
    TableauFosses = T_Fosses{};
    TableauFosses(1, 6) = kNord;
    TableauFosses(2, 1) = TableauFosses(2, 2) = kSud;
    const T_TableauJeu t = position({3, 3, 3, 3, 3, 0}, {2, 0, 0, 0, 0, 0});
    Coup r = joue(true, t, 1, 2, true, true, false);
    EXPECT_EQ(r.gagne, 0);
    EXPECT_TRUE(r.joueur_suivant);

    // Sud's only pit empties into the unowned (1,6) and Nord's only pit is empty: nobody can
    // move, the round ends on the captured fields and the seeds left count for nobody.
    TableauFosses = T_Fosses{};
    TableauFosses(1, 1) = kNord;
    TableauFosses(2, 6) = kSud;
    const T_TableauJeu bloque = position({0, 3, 3, 3, 3, 0}, {0, 0, 0, 0, 0, 1}, 16, 20);
    for (bool suivantAvant : {false, true}) {
        r = joue(true, bloque, 6, 2, true, true, suivantAvant);
        EXPECT_EQ(r.gagne, kGagneJ1);
        EXPECT_EQ(r.joueur_suivant, suivantAvant);
        EXPECT_EQ(nbGrainesPlateau(r.resultat), 13);
    }
    r = joue(true, bloque, 6, 2, true, false, true);
    EXPECT_EQ(r.gagne, 0) << "without the next-side search the round goes on";
    EXPECT_TRUE(r.joueur_suivant);
}

TEST_F(Jouer, UnCoupMuetNeToucheNiLaFenetreNiLePlateauAffiche) {
    test::FenetreEnregistreuse f;
    TableauJeu = position({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1});
    const Coup r = joue(true, positionInitiale(), 3, 2);
    EXPECT_TRUE(r.bon);
    EXPECT_EQ(TableauJeu, position({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(f.vues.empty());
    EXPECT_TRUE(f.pauses.empty());
    EXPECT_EQ(f.evenements, 0);
}

} // namespace
} // namespace nolvara
