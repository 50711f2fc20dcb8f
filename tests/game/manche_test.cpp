// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "essais/positions.h"
#include "game/manche.h"
#include "tests/commun/etapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nolvara {
namespace {

class FinPartie : public ::testing::Test {
protected:
    // The third round of a match at one round each, in which a move has just produced jeu.
    static Partie enCours(const T_TableauJeu& jeu) {
        Partie p;
        p.TableauJeu = jeu;
        p.manche = 3;
        p.score_nord = 1;
        p.score_sud = 1;
        p.joueurQuiCommence = true;
        return p;
    }

    static T_TableauJeu fin(int sud, int nord) {
        T_TableauJeu t;
        t.score_sud = sud;
        t.score_nord = nord;
        t.Tableau(1, 3) = 48 - sud - nord > 0 ? 48 - sud - nord : 0;
        return t;
    }
};

TEST_F(FinPartie, LaMancheContinueSansRienChanger) {
    for (bool images : {true, false}) {
        Tour t(enCours(fin(20, 12)), images);
        EXPECT_FALSE(finPartie(t, kEnCours, fin(20, 12)));
        EXPECT_TRUE(t.etapes.empty()) << "not even the status line";
        EXPECT_EQ(t.partie, enCours(fin(20, 12)));
    }
}

TEST_F(FinPartie, RapporteRedistribueEtCompte) {
    struct Cas {
        const char* nom;
        int gagne, sud, nord;
        std::vector<std::string> messages;
        int fossesSud, fossesNord; // pits owned after, from column 6 down
        int roundsSud, roundsNord;
        bool commence, finie;
        IssuePartie issue;
    };
    const Cas cas[] = {
        {"egalite 24 a 24",
         kEgalite,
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
         kGagneJ1,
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
         kGagneJ2,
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
         kGagneJ1,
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
         kGagneJ1,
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
         kEgalite,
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
         kGagneJ2,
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
         kGagneJ2,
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
        const T_TableauJeu jeu = fin(c.sud, c.nord);
        Tour t(enCours(jeu));
        const bool fini = finPartie(t, c.gagne, jeu);
        const Partie& p = t.partie;
        EXPECT_EQ(fini, c.finie) << c.nom;
        EXPECT_EQ(test::messages(t.etapes), c.messages) << c.nom;
        EXPECT_EQ(p.TableauFosses, test::fossesPour(c.fossesSud, c.fossesNord)) << c.nom;
        EXPECT_EQ(p.score_sud, c.roundsSud) << c.nom;
        EXPECT_EQ(p.score_nord, c.roundsNord) << c.nom;
        EXPECT_EQ(p.joueurQuiCommence, c.commence) << c.nom;
        EXPECT_EQ(p.manche, 4) << c.nom;
        EXPECT_EQ(p.issue, c.issue) << c.nom;
        EXPECT_EQ(finie(p), c.finie) << c.nom;
        EXPECT_EQ(issuePartie(jeu), c.issue) << c.nom;
        // The round's message, the status line counting it, then the end of the match or the
        // next round's board.
        ASSERT_EQ(test::sortes(t.etapes), c.finie ? "MSM" : "MSI") << c.nom;
        EXPECT_EQ(texteManche(t.etapes[1].partie), texteManche(p)) << c.nom;
        if (c.finie) {
            EXPECT_EQ(p.TableauJeu, jeu) << c.nom << ": the final position stays";
        } else {
            EXPECT_EQ(p.TableauJeu, positionInitiale()) << c.nom << ": a fresh board";
            EXPECT_EQ(t.etapes[2].partie, p) << c.nom;
        }

        // Without pictures the same match and the messages alone.
        Tour muet(enCours(jeu), false);
        EXPECT_EQ(finPartie(muet, c.gagne, jeu), c.finie) << c.nom;
        EXPECT_EQ(muet.partie, p) << c.nom;
        EXPECT_EQ(test::sortes(muet.etapes), std::string(c.messages.size(), 'M')) << c.nom;
        EXPECT_EQ(test::messages(muet.etapes), c.messages) << c.nom;
    }
}

TEST_F(FinPartie, LesNombresDuMessageSontCeuxDeLaPosition) {
    // finPartie reports jeu, not the match's own position.
    Tour t(enCours(fin(20, 20)));
    finPartie(t, kGagneJ2, fin(12, 36));
    EXPECT_EQ(test::messages(t.etapes).front(), "Joueur 2 a gagné la manche : 36 contre : 12");
    ASSERT_EQ(t.etapes.front().sorte, Etape::Sorte::Message);
    EXPECT_EQ(t.etapes.front().message, (Message{Message::Sorte::MancheJ2, 12, 36}));
}

TEST_F(FinPartie, EgaliteDeTrousGardeLeCampQuiCommence) {
    for (bool avant : {false, true}) {
        Partie p = enCours(fin(28, 24));
        p.joueurQuiCommence = avant;
        // 7 pits against 6 before the cap: Sud's round, though both own a whole row.
        Tour t(p);
        finPartie(t, kGagneJ1, fin(28, 24));
        EXPECT_TRUE(t.partie.joueurQuiCommence);
        EXPECT_EQ(t.partie.score_sud, p.score_sud + 1);
        Tour egal(p);
        finPartie(egal, kGagneJ1, fin(27, 25)); // 6 pits each: unchanged
        EXPECT_EQ(egal.partie.joueurQuiCommence, avant);
        EXPECT_EQ(egal.partie.score_sud, p.score_sud);
        EXPECT_EQ(egal.partie.score_nord, p.score_nord);
    }
}

// A match played to n rounds won: the rules' own end comes first, drawn rounds count for nobody,
// and the round that brings a side to n ends it with the rounds won in its message.
TEST_F(FinPartie, UnMatchEnNManchesGagnees) {
    struct Cas {
        const char* nom;
        int n;                   // rounds won to end the match
        int avantSud, avantNord; // rounds won before this round
        int gagne, sud, nord;    // the round that ends, and its seeds
        std::vector<std::string> messages;
        IssuePartie issue;
    };
    const Cas cas[] = {
        {"Sud atteint 3",
         3,
         2,
         1,
         kGagneJ1,
         28,
         20,
         {"Joueur 1 a gagné la manche : 28 contre : 20", "Sud a gagné la partie : 3 manches à 1"},
         IssuePartie::SudAuxManches},
        {"Nord atteint 5",
         5,
         0,
         4,
         kGagneJ2,
         20,
         28,
         {"Joueur 2 a gagné la manche : 28 contre : 20", "Nord a gagné la partie : 5 manches à 0"},
         IssuePartie::NordAuxManches},
        {"une seule manche",
         1,
         0,
         0,
         kGagneJ1,
         28,
         20,
         {"Joueur 1 a gagné la manche : 28 contre : 20", "Sud a gagné la partie : 1 manche à 0"},
         IssuePartie::SudAuxManches},
        {"la domination d'abord",
         3,
         2,
         0,
         kGagneJ1,
         40,
         8,
         {"Joueur 1 a gagné la manche : 40 contre : 8", "Sud a gagné par domination ! "},
         IssuePartie::SudParDomination},
        {"l'elimination d'abord",
         1,
         0,
         0,
         kGagneJ2,
         0,
         48,
         {"Joueur 2 a gagné la manche : 48 contre : 0", "Nord a gagné par élimination ! "},
         IssuePartie::NordParElimination},
        // Equal pits: the round counts for nobody, even at n - 1 each.
        {"egalite a deux de trois partout",
         3,
         2,
         2,
         kEgalite,
         24,
         24,
         {"Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "},
         IssuePartie::Continue},
        {"pas encore",
         10,
         8,
         1,
         kGagneJ1,
         28,
         20,
         {"Joueur 1 a gagné la manche : 28 contre : 20"},
         IssuePartie::Continue},
        {"jusqu'a la fin",
         0,
         40,
         0,
         kGagneJ1,
         28,
         20,
         {"Joueur 1 a gagné la manche : 28 contre : 20"},
         IssuePartie::Continue},
    };
    for (const Cas& c : cas) {
        const T_TableauJeu jeu = fin(c.sud, c.nord);
        Partie p = enCours(jeu);
        p.manchesPourGagner = c.n;
        p.score_sud = c.avantSud;
        p.score_nord = c.avantNord;
        Tour t(p);
        const bool fini = finPartie(t, c.gagne, jeu);
        EXPECT_EQ(fini, c.issue != IssuePartie::Continue) << c.nom;
        EXPECT_EQ(t.partie.issue, c.issue) << c.nom;
        EXPECT_EQ(test::messages(t.etapes), c.messages) << c.nom;
        // The round's end is as in any match: the message, the status line, then the end.
        EXPECT_EQ(test::sortes(t.etapes), fini ? "MSM" : "MSI") << c.nom;
        if (fini) {
            EXPECT_EQ(t.partie.TableauJeu, jeu) << c.nom;
        }
    }
}

TEST(TexteManche, TexteExact) {
    Partie p;
    EXPECT_EQ(texteManche(p), "Manche n° 1, Score : Nord : 0, Sud : 0");
    p.manche = 12;
    p.score_nord = 10;
    p.score_sud = 3;
    EXPECT_EQ(texteManche(p), "Manche n° 12, Score : Nord : 10, Sud : 3");
}

} // namespace
} // namespace nolvara
