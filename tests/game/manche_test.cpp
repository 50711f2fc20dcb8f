// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/globals.h"
#include "game/manche.h"
#include "tests/commun/fenetre_enregistreuse.h"
#include "tests/commun/positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nolvara {
namespace {

class FinPartie : public ::testing::Test {
protected:
    void SetUp() override {
        test::remettreGlobales();
        TableauFosses = fossesInitiales();
        manche = 3;
        score_nord = 1;
        score_sud = 1;
        joueurQuiCommence = true;
    }

    static T_TableauJeu fin(int sud, int nord) {
        T_TableauJeu t;
        t.score_sud = sud;
        t.score_nord = nord;
        t.Tableau(1, 3) = 48 - sud - nord > 0 ? 48 - sud - nord : 0;
        return t;
    }

    test::FenetreEnregistreuse f;
};

TEST_F(FinPartie, LaMancheContinueSansRienChanger) {
    TableauJeu = fin(20, 12);
    EXPECT_FALSE(finPartie(0, TableauJeu));
    EXPECT_TRUE(f.messages.empty());
    EXPECT_TRUE(f.labels.empty());
    EXPECT_EQ(manche, 3);
    EXPECT_EQ(TableauFosses, fossesInitiales());
    EXPECT_EQ(TableauJeu, fin(20, 12));
}

TEST_F(FinPartie, RapporteRedistribueEtCompte) {
    struct Cas {
        const char* nom;
        int gagne, sud, nord;
        std::vector<std::string> messages;
        int fossesSud, fossesNord; // pits owned after, from column 6 down
        int roundsSud, roundsNord;
        bool commence, finie;
        IssuePartie issue; // how the match stands, as a value
    };
    const Cas cas[] = {
        {"egalite 24 a 24",
         3,
         24,
         24,
         {"Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "},
         6,
         6,
         1,
         1,
         true,
         false,
         IssuePartie::Continue},
        {"Sud 28 a 20, plafond de 6",
         1,
         28,
         20,
         {"Joueur 1 a gagné la manche : 28 contre : 20"},
         6,
         5,
         2,
         1,
         true,
         false,
         IssuePartie::Continue},
        {"Nord 32 a 16",
         2,
         16,
         32,
         {"Joueur 2 a gagné la manche : 32 contre : 16"},
         4,
         6,
         1,
         2,
         false,
         false,
         IssuePartie::Continue},
        {"domination de Sud",
         1,
         40,
         8,
         {"Joueur 1 a gagné la manche : 40 contre : 8", "Sud a gagné par domination ! "},
         6,
         2,
         2,
         1,
         true,
         true,
         IssuePartie::SudParDomination},
        {"elimination avant domination",
         1,
         48,
         0,
         {"Joueur 1 a gagné la manche : 48 contre : 0", "Sud a gagné par élimination ! "},
         6,
         0,
         2,
         1,
         true,
         true,
         IssuePartie::SudParElimination},
        {"aucun trou des deux cotes",
         3,
         0,
         0,
         {"Egalité dans la manche :  0 pour Joueur 1 et Joueur 2 ",
          "Nord a gagné par élimination ! "},
         0,
         0,
         1,
         1,
         true,
         true,
         IssuePartie::NordParElimination},
        {"domination de Nord",
         2,
         4,
         44,
         {"Joueur 2 a gagné la manche : 44 contre : 4", "Nord a gagné par domination ! "},
         1,
         6,
         1,
         2,
         false,
         true,
         IssuePartie::NordParDomination},
        // The lap limit can award the round against the seeds: the pits and the count follow
        // the seeds.
        {"issue contraire aux graines",
         2,
         28,
         16,
         {"Joueur 2 a gagné la manche : 16 contre : 28"},
         6,
         4,
         2,
         1,
         true,
         false,
         IssuePartie::Continue},
    };
    for (const Cas& c : cas) {
        SetUp();
        test::FenetreEnregistreuse f2;
        TableauJeu = fin(c.sud, c.nord);
        const bool finie = finPartie(c.gagne, TableauJeu);
        EXPECT_EQ(finie, c.finie) << c.nom;
        EXPECT_EQ(f2.messages, c.messages) << c.nom;
        EXPECT_EQ(TableauFosses, test::fossesPour(c.fossesSud, c.fossesNord)) << c.nom;
        EXPECT_EQ(score_sud, c.roundsSud) << c.nom;
        EXPECT_EQ(score_nord, c.roundsNord) << c.nom;
        EXPECT_EQ(joueurQuiCommence, c.commence) << c.nom;
        EXPECT_EQ(manche, 4) << c.nom;
        EXPECT_EQ(f2.labels, std::vector<std::string>{texteManche()}) << c.nom;
        EXPECT_EQ(f2.fermetures, c.finie ? 1 : 0) << c.nom;
        EXPECT_EQ(issuePartie(fin(c.sud, c.nord)), c.issue) << c.nom;
        if (c.finie) {
            EXPECT_EQ(TableauJeu, fin(c.sud, c.nord)) << c.nom << ": the final position stays";
            EXPECT_TRUE(f2.vues.empty()) << c.nom;
        } else {
            EXPECT_EQ(TableauJeu, positionInitiale()) << c.nom << ": a fresh board";
            ASSERT_EQ(f2.vues.size(), 1u) << c.nom;
            EXPECT_EQ(f2.vues[0].tableau, positionInitiale()) << c.nom;
            EXPECT_EQ(f2.evenements, 1) << c.nom;
        }
    }
}

TEST_F(FinPartie, EgaliteDeTrousGardeLeCampQuiCommence) {
    for (bool avant : {false, true}) {
        joueurQuiCommence = avant;
        // 7 pits against 6 before the cap: Sud's round, though both own a whole row.
        const int roundsSud = score_sud;
        finPartie(1, fin(28, 24));
        EXPECT_TRUE(joueurQuiCommence);
        EXPECT_EQ(score_sud, roundsSud + 1);
        joueurQuiCommence = avant;
        finPartie(1, fin(27, 25)); // 6 pits each: unchanged
        EXPECT_EQ(joueurQuiCommence, avant);
    }
}

TEST(LabelManche, TexteExact) {
    test::FenetreEnregistreuse f;
    manche = 1;
    score_nord = 0;
    score_sud = 0;
    updateLabelManche();
    manche = 12;
    score_nord = 10;
    score_sud = 3;
    updateLabelManche();
    EXPECT_EQ(f.labels, (std::vector<std::string>{"Manche n° 1, Score : Nord : 0, Sud : 0",
                                                  "Manche n° 12, Score : Nord : 10, Sud : 3"}));
}

} // namespace
} // namespace nolvara
