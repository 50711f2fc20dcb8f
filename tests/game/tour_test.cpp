// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn engine: what a call plays, the steps it tells the board window, and the match it
// leaves.
#include "essais/positions.h"
#include "game/manche.h"
#include "game/tour.h"
#include "tests/commun/etapes.h"
#include "tests/commun/pellicule.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace nolvara {
namespace {

using test::position;
using test::sortes;
using S = Message::Sorte;

Partie partie(const T_TableauJeu& jeu, const T_Fosses& fosses, bool joueur) {
    Partie p;
    p.TableauJeu = jeu;
    p.TableauFosses = fosses;
    p.joueur = joueur;
    return p;
}

T_Fosses avec(T_Fosses f, int ligne, int colonne, std::uint8_t code) {
    f(ligne, colonne) = code;
    return f;
}

// The match but for the side to move.
Partie horsTrait(Partie p) {
    p.joueur = false;
    return p;
}

S sorteDeManche(std::int32_t gagne) {
    return gagne == kGagneJ1 ? S::MancheJ1 : gagne == kGagneJ2 ? S::MancheJ2 : S::Egalite;
}

S sorteDeFin(IssuePartie issue) {
    switch (issue) {
    case IssuePartie::NordParElimination:
        return S::NordParElimination;
    case IssuePartie::SudParElimination:
        return S::SudParElimination;
    case IssuePartie::SudParDomination:
        return S::SudParDomination;
    default:
        return S::NordParDomination;
    }
}

// Checks everything a tour tells against the rules, move by move from depart: each move is the
// side to move's and gives what the recorded move routine gives, its seeds shown one picture
// each, then its last picture, still waiting; the endless move's message on it; a round's end
// as its message(s), the status line and the new round's board, the opener as the pits decide;
// every seed accounted for in every picture but those of a board the few-seeds end has cleared;
// and after the last move, only the match as it stands.
void verifierTour(const Partie& depart, const Tour& t) {
    ASSERT_TRUE(t.images);
    Partie avant = depart;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < t.coups.size(); ++i) {
        SCOPED_TRACE("coup " + std::to_string(i + 1));
        const CoupJoue& c = t.coups[i];
        ASSERT_FALSE(finie(avant)) << "a move after the end of the match";
        ASSERT_EQ(c.camp, avant.joueur) << "the side to move plays";
        EXPECT_EQ(c.manche, avant.manche);
        const int ligne = ligneDe(c.camp);
        test::PelliculeEnregistreuse pellicule;
        const ResultatCoup r =
            jouer(avant.TableauFosses, c.camp, avant.TableauJeu, c.colonne, ligne, true, pellicule);
        ASSERT_TRUE(r.bon());
        EXPECT_EQ(c.apres, r.tableau);
        EXPECT_EQ(c.gagne, r.gagne);
        if (c.parOrdinateur) EXPECT_EQ(c.partie.colonneCPU, c.colonne);

        ASSERT_GE(c.fin, debut);
        ASSERT_LE(c.fin, t.etapes.size());
        const std::vector<Etape> e(t.etapes.begin() + static_cast<std::ptrdiff_t>(debut),
                                   t.etapes.begin() + static_cast<std::ptrdiff_t>(c.fin));
        const std::size_t n = pellicule.images.size();
        ASSERT_GT(e.size(), n);
        const Trou depuis{static_cast<std::int8_t>(ligne), static_cast<std::int8_t>(c.colonne)};
        for (std::size_t k = 0; k <= n; ++k) {
            ASSERT_EQ(e[k].sorte, Etape::Sorte::Image) << k;
            EXPECT_EQ(e[k].graine, k < n) << k;
            EXPECT_TRUE(e[k].patientez) << k;
            EXPECT_EQ(e[k].partie.TableauJeu, k < n ? pellicule.images[k] : r.tableau) << k;
            EXPECT_EQ(e[k].partie.TableauFosses, avant.TableauFosses) << k;
            EXPECT_EQ(e[k].partie.joueur, c.camp) << k;
            EXPECT_EQ(e[k].partie.dernierCoup, depuis) << k;
        }
        // Seeds are sown from the hand: between two seeds some are on neither the board nor
        // a store. Once sown, they all are, until the few-seeds end clears the board.
        EXPECT_TRUE(test::grainesComptees(avant.TableauJeu, c.colonne, ligne, pellicule.images));
        const bool peuDeGraines =
            r.gagne != kEnCours && !r.infini && nbGrainesPlateau(r.tableau) == 0;
        for (std::size_t k = n; k < e.size(); ++k) {
            if (e[k].sorte == Etape::Sorte::Image &&
                !(peuDeGraines && e[k].partie.TableauJeu == r.tableau)) {
                EXPECT_EQ(test::grainesEnTout(e[k].partie.TableauJeu), kGrainesTotal) << k;
            }
        }

        std::size_t k = n + 1;
        if (r.infini) {
            ASSERT_LT(k, e.size());
            ASSERT_EQ(e[k].sorte, Etape::Sorte::Message);
            EXPECT_EQ(e[k].message.sorte, S::Infini);
            ++k;
        }
        if (r.gagne == kEnCours) {
            for (; k < e.size(); ++k) {
                ASSERT_EQ(e[k].sorte, Etape::Sorte::Image) << k;
                EXPECT_FALSE(e[k].patientez) << k;
                EXPECT_EQ(e[k].partie, c.partie) << k;
            }
            EXPECT_EQ(c.partie.TableauJeu, r.tableau);
            EXPECT_EQ(c.partie.joueur, r.joueur_suivant.value());
        } else {
            // The computer's move shows the ended board once more before the round's message.
            for (; k < e.size() && e[k].sorte == Etape::Sorte::Image; ++k) {
                EXPECT_FALSE(e[k].patientez);
                EXPECT_EQ(e[k].partie.TableauJeu, r.tableau);
            }
            const std::string fin = sortes({e.begin() + static_cast<std::ptrdiff_t>(k), e.end()});
            ASSERT_GE(fin.size(), 3u);
            EXPECT_EQ(e[k].message,
                      (Message{sorteDeManche(r.gagne), r.tableau.score_sud, r.tableau.score_nord}));
            EXPECT_EQ(e[k + 1].sorte, Etape::Sorte::Statut);
            EXPECT_EQ(texteManche(e[k + 1].partie), texteManche(c.partie));
            EXPECT_EQ(c.partie.manche, avant.manche + 1);
            if (finie(c.partie)) {
                EXPECT_EQ(fin, "MSM");
                EXPECT_EQ(e[k + 2].message.sorte, sorteDeFin(c.partie.issue));
                EXPECT_EQ(c.partie.TableauJeu, r.tableau) << "the final position stays";
            } else {
                EXPECT_EQ(fin.substr(0, 3), "MSI");
                EXPECT_EQ(fin.find_first_not_of('I', 2), std::string::npos) << fin;
                // The new round's board. (Its pictures may still show the last mover as the
                // side to move: the opener is set once they are taken.)
                for (std::size_t j = k + 2; j < e.size(); ++j)
                    EXPECT_EQ(horsTrait(e[j].partie), horsTrait(c.partie)) << j;
                // The side that earned more pits opens the next round; on equal counts the
                // opener stays.
                const int sud = r.tableau.score_sud / 4, nord = r.tableau.score_nord / 4;
                const bool ouvre = sud != nord ? sud > nord : avant.joueurQuiCommence;
                EXPECT_EQ(c.partie.joueurQuiCommence, ouvre);
                EXPECT_EQ(c.partie.joueur, ouvre);
                EXPECT_EQ(c.partie.TableauJeu, positionInitiale());
            }
        }
        avant = c.partie;
        debut = c.fin;
    }
    for (std::size_t k = debut; k < t.etapes.size(); ++k) {
        ASSERT_EQ(t.etapes[k].sorte, Etape::Sorte::Image) << k;
        EXPECT_FALSE(t.etapes[k].patientez) << k;
        EXPECT_EQ(t.etapes[k].partie, t.partie) << k;
    }
    EXPECT_EQ(t.partie, avant);
}

// Whole matches, one call of the engine a move, as a driver plays them: choisir gives the column
// of the side to move (0: stop), played as the computer's when ordinateur says so. The calls'
// steps and moves end to end, each move's steps running to the end of its call.
Tour enchainer(const Partie& depart, const std::function<int(const Partie&)>& choisir,
               const std::function<bool(const Partie&)>& ordinateur, bool images = true) {
    Tour tout(depart, images);
    while (!finie(tout.partie)) {
        const int c = choisir(tout.partie);
        if (c == 0) break;
        const Tour t =
            jouerTour(tout.partie, trouDe(tout.partie.joueur, c), ordinateur(tout.partie), images);
        EXPECT_EQ(t.refus, Refus::Aucun);
        if (t.coups.size() != 1) break;
        const std::size_t debut = tout.etapes.size();
        tout.etapes.insert(tout.etapes.end(), t.etapes.begin(), t.etapes.end());
        tout.coups.push_back(t.coups[0]);
        tout.coups.back().fin = debut + t.etapes.size();
        tout.partie = t.partie;
    }
    return tout;
}

struct CasCoup {
    const char* nom;
    Partie avant;
    Trou presse;
    bool suivant; // the side to move after
};

TEST(Tour, UnCoupMontreChaqueGraineEtFinitSurSonResultat) {
    // Nord owns only (1,6), empty after Sud's move: Sud plays again.
    const T_Fosses rejoue = avec(avec(avec(T_Fosses{}, 1, 6, kNord), 2, 1, kSud), 2, 2, kSud);
    const CasCoup cas[] = {
        {"ouverture, quatre relais",
         partie(positionInitiale(), fossesInitiales(), true),
         {2, 1},
         false},
        {"Nord", partie(positionInitiale(), fossesInitiales(), false), {1, 4}, true},
        {"deux captures",
         partie(position({2, 2, 2, 2, 2, 5}, {3, 3, 0, 3, 0, 0}, 12, 12), fossesInitiales(), true),
         {2, 1},
         false},
        {"relais",
         partie(position({7, 5, 5, 0, 0, 1}, {0, 0, 0, 0, 2, 0}, 16, 12), fossesInitiales(), true),
         {2, 5},
         false},
        {"le meme camp rejoue",
         partie(position({3, 3, 3, 3, 2, 0}, {2, 0, 0, 0, 0, 0}, 16, 16), rejoue, true),
         {2, 1},
         true},
    };
    for (const CasCoup& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(test::grainesEnTout(c.avant.TableauJeu), kGrainesTotal);
        const Tour t = jouerTour(c.avant, c.presse);
        verifierTour(c.avant, t);
        ASSERT_EQ(t.coups.size(), 1u);
        EXPECT_FALSE(t.coups[0].parOrdinateur);
        EXPECT_EQ(t.coups[0].colonne, c.presse.colonne);
        EXPECT_EQ(t.refus, Refus::Aucun);
        // The seeds, the move's last picture, then the board with the next side to move.
        const std::string s = sortes(t.etapes);
        const std::size_t graines = s.find('p');
        ASSERT_NE(graines, std::string::npos);
        EXPECT_GT(graines, 0u);
        EXPECT_EQ(s.find_first_not_of('g'), graines);
        EXPECT_NE(s.find('I', graines), std::string::npos) << s;
        EXPECT_EQ(t.partie.joueur, c.suivant);
        EXPECT_EQ(t.partie.dernierCoup, c.presse);
        EXPECT_EQ(t.partie.manche, c.avant.manche);
        EXPECT_EQ(t.etapes.back().partie, t.partie);
    }
}

struct CasManche {
    const char* nom;
    Partie avant;
    Trou presse;
    std::vector<std::string> messages;
    bool ouvre; // the opener of the next round
    int roundsSud, roundsNord;
};

TEST(Tour, LaFinDUneMancheSeMontreDansLOrdre) {
    auto commence = [](Partie p, bool j) {
        p.joueurQuiCommence = j;
        return p;
    };
    const T_Fosses sansNord12 = avec(avec(fossesInitiales(), 1, 1, kPersonne), 1, 2, kPersonne);
    const T_Fosses bloquees = avec(avec(T_Fosses{}, 1, 1, kNord), 2, 6, kSud);
    const Partie egalite =
        partie(position({4, 4, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0}, 24, 12), fossesInitiales(), true);
    const CasManche cas[] = {
        // Two captures leave 4 seeds: 8 more for Sud, who earned more pits and opens.
        {"peu de graines",
         commence(partie(position({4, 0, 0, 0, 0, 0}, {2, 3, 3, 0, 0, 0}, 20, 16),
                         fossesInitiales(), true),
                  false),
         {2, 1},
         {"Joueur 1 a gagné la manche : 32 contre : 20"},
         true,
         1,
         0},
        // Nord's move ends it, and Sud opens.
        {"coup de Nord",
         commence(partie(position({3, 3, 2, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, 12, 24),
                         fossesInitiales(), false),
                  false),
         {1, 3},
         {"Joueur 1 a gagné la manche : 32 contre : 20"},
         true,
         1,
         0},
        // Six pits each: the opener stays, whichever it was.
        {"egalite, Sud ouvrait",
         commence(egalite, true),
         {2, 1},
         {"Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "},
         true,
         0,
         0},
        {"egalite, Nord ouvrait",
         commence(egalite, false),
         {2, 1},
         {"Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "},
         false,
         0,
         0},
        // Nord's endless move loses it the round, but Nord earned more pits: Nord opens, and
        // the round counts for Nord. The endless move's message comes first.
        {"coup sans fin",
         commence(
             partie(position({2, 0, 1, 0, 1, 3}, {1, 0, 1, 0, 2, 1}, 28, 8), sansNord12, false),
             true),
         {1, 6},
         {"Le joueur jouant de façon infini a perdu !",
          "Joueur 1 a gagné la manche : 8 contre : 28"},
         false,
         0,
         1},
        // Nobody can move after Sud's move: the round ends on the captured seeds.
        {"personne ne peut jouer",
         commence(partie(position({0, 3, 3, 2, 3, 0}, {0, 0, 0, 0, 0, 1}, 16, 20), bloquees, true),
                  false),
         {2, 6},
         {"Joueur 1 a gagné la manche : 20 contre : 16"},
         true,
         1,
         0},
    };
    for (const CasManche& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(test::grainesEnTout(c.avant.TableauJeu), kGrainesTotal);
        const Tour t = jouerTour(c.avant, c.presse);
        verifierTour(c.avant, t);
        ASSERT_EQ(t.coups.size(), 1u);
        EXPECT_EQ(test::messages(t.etapes), c.messages);
        EXPECT_EQ(t.partie.joueur, c.ouvre);
        EXPECT_EQ(t.partie.score_sud, c.roundsSud);
        EXPECT_EQ(t.partie.score_nord, c.roundsNord);
        EXPECT_EQ(t.partie.manche, 2);
        EXPECT_FALSE(finie(t.partie));
        EXPECT_EQ(t.partie.TableauJeu, positionInitiale());
    }
}

struct CasFin {
    const char* nom;
    Partie avant;
    std::uint8_t colonne;
    std::vector<std::string> messages;
    IssuePartie issue;
};

TEST(Tour, LaFinDuMatchSeDitEtPlusRienNeSeJoue) {
    const T_Fosses bloquees = avec(avec(T_Fosses{}, 1, 1, kNord), 2, 6, kSud);
    const CasFin cas[] = {
        {"domination de Sud",
         partie(position({4, 0, 0, 0, 0, 0}, {2, 3, 3, 0, 0, 0}, 4, 32), fossesInitiales(), true),
         1,
         {"Joueur 1 a gagné la manche : 48 contre : 4", "Sud a gagné par domination ! "},
         IssuePartie::SudParDomination},
        {"domination de Nord",
         partie(position({3, 3, 2, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, 36, 0), fossesInitiales(), false),
         3,
         {"Joueur 2 a gagné la manche : 44 contre : 8", "Nord a gagné par domination ! "},
         IssuePartie::NordParDomination},
        {"elimination de Nord",
         partie(position({4, 0, 0, 0, 0, 0}, {2, 3, 3, 0, 0, 0}, 0, 36), fossesInitiales(), true),
         1,
         {"Joueur 1 a gagné la manche : 52 contre : 0", "Sud a gagné par élimination ! "},
         IssuePartie::SudParElimination},
        {"elimination de Sud",
         partie(position({0, 3, 3, 2, 3, 0}, {0, 0, 0, 0, 0, 1}, 36, 0), bloquees, true),
         6,
         {"Joueur 2 a gagné la manche : 36 contre : 0", "Nord a gagné par élimination ! "},
         IssuePartie::NordParElimination},
    };
    for (const CasFin& c : cas) {
        ASSERT_EQ(test::grainesEnTout(c.avant.TableauJeu), kGrainesTotal) << c.nom;
        // Played by a person, then by the computer.
        for (bool ordinateur : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (ordinateur ? ", l'ordinateur" : ", une personne"));
            const Partie& avant = c.avant;
            const Tour t = jouerTour(avant, trouDe(avant.joueur, c.colonne), ordinateur);
            verifierTour(avant, t);
            ASSERT_EQ(t.coups.size(), 1u);
            EXPECT_EQ(t.coups[0].parOrdinateur, ordinateur);
            EXPECT_EQ(test::messages(t.etapes), c.messages);
            ASSERT_FALSE(t.etapes.empty());
            EXPECT_EQ(t.etapes.back().sorte, Etape::Sorte::Message) << "it ends the tour";
            EXPECT_EQ(t.partie.issue, c.issue);

            // Over: neither a press nor the computer plays, with or without pictures.
            for (bool images : {true, false})
                for (bool parOrdinateur : {false, true})
                    for (const Trou p : {Trou{2, 1}, Trou{1, 1}, Trou{1, 3}, Trou{0, -1}}) {
                        const Tour rien = jouerTour(t.partie, p, parOrdinateur, images);
                        EXPECT_TRUE(rien.etapes.empty());
                        EXPECT_TRUE(rien.coups.empty());
                        EXPECT_EQ(rien.refus, Refus::Aucun);
                        EXPECT_EQ(rien.partie, t.partie);
                    }
        }
    }
}

TEST(Tour, UnePresseRefuseeDonneUnMessageEtNeChangeRien) {
    Partie p = partie(position({4, 4, 0, 4, 4, 4}, {4, 0, 4, 4, 4, 4}, 4, 0),
                      avec(fossesInitiales(), 2, 1, kPersonne), true);
    // In a match against the computer, which moves after the person.
    p.nbJoueurs = 1;
    p.joueurCPU = false;
    p.dernierCoup = {1, 5};
    const struct {
        Trou presse;
        Refus refus;
        S sorte;
    } cas[] = {
        {{0, -1}, Refus::PasUnTrou, S::PasUnTrou}, // a press on no pit
        {{2, 7}, Refus::PasUnTrou, S::PasUnTrou},
        {{3, 1}, Refus::PasUnTrou, S::PasUnTrou},
        {{2, 2}, Refus::TrouVide, S::TrouVide}, // its own empty pit
        {{1, 3}, Refus::TrouVide, S::TrouVide}, // the other side's empty pit: emptiness first
        {{1, 1}, Refus::PasAVous, S::PasAVous},
        {{2, 1}, Refus::PasAVous, S::PasAVous}, // a pit of its row that nobody owns
    };
    for (const auto& c : cas) {
        for (bool images : {true, false}) {
            const Tour t = jouerTour(p, c.presse, false, images);
            EXPECT_EQ(t.refus, c.refus);
            ASSERT_EQ(sortes(t.etapes), "M");
            EXPECT_EQ(t.etapes[0].message, Message{c.sorte});
            EXPECT_EQ(t.etapes[0].partie, p);
            EXPECT_TRUE(t.coups.empty());
            EXPECT_EQ(t.partie, p);
            // The computer's choice is never refused in play: should it be, it says nothing.
            const Tour cpu = jouerTour(p, c.presse, true, images);
            EXPECT_EQ(cpu.refus, c.refus);
            EXPECT_TRUE(cpu.etapes.empty());
            EXPECT_TRUE(cpu.coups.empty());
            EXPECT_EQ(cpu.partie, p);
        }
    }
}

// A move of the computer and the same move by a person: the same match after it, the same
// pictures but for their order at a round's end (the computer's move shows the board before the
// round's messages, a person's after them, as the board window has always shown them), and the
// computer's column noted for the board's colour.
TEST(Tour, LeCoupDeLOrdinateurEtCeluiDUnePersonne) {
    const Partie ouverture = partie(positionInitiale(), fossesInitiales(), false);
    const Partie finManche =
        partie(position({3, 3, 2, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, 12, 24), fossesInitiales(), false);
    for (const Partie& p : {ouverture, finManche}) {
        const int c = p == ouverture ? 4 : 3;
        const Tour personne = jouerTour(p, trouDe(p.joueur, c), false);
        const Tour ordinateur = jouerTour(p, trouDe(p.joueur, c), true);
        verifierTour(p, personne);
        verifierTour(p, ordinateur);
        ASSERT_EQ(ordinateur.coups.size(), 1u);
        EXPECT_TRUE(ordinateur.coups[0].parOrdinateur);
        EXPECT_EQ(ordinateur.partie.colonneCPU, c);
        EXPECT_EQ(personne.partie.colonneCPU, p.colonneCPU);
        Partie memeColonne = personne.partie;
        memeColonne.colonneCPU = c;
        EXPECT_EQ(ordinateur.partie, memeColonne);
        EXPECT_EQ(test::messages(ordinateur.etapes), test::messages(personne.etapes));
        const std::string s = sortes(ordinateur.etapes);
        if (p == finManche) {
            EXPECT_EQ(s.substr(s.find('p')), "pIMSII");
            EXPECT_EQ(sortes(personne.etapes).substr(s.find('p')), "pMSIII");
        } else {
            EXPECT_EQ(s, sortes(personne.etapes));
        }
    }
}

// A driver asks the computer while it is to move: after a move that leaves the person no move,
// and at a round's opening when the computer opens it.
TEST(Tour, LOrdinateurRejoueQuandLAutreNePeutPas) {
    // The computer (Sud) plays twice, Nord having no pit to play; then nobody can move and the
    // drawn round keeps its opener.
    const T_Fosses rejoue = avec(avec(avec(T_Fosses{}, 1, 6, kNord), 2, 1, kSud), 2, 2, kSud);
    for (bool ouvre : {true, false}) {
        SCOPED_TRACE(ouvre ? "l'ordinateur ouvre la manche" : "la personne ouvre la manche");
        Partie p = partie(position({3, 3, 3, 3, 2, 0}, {2, 0, 0, 0, 0, 0}, 16, 16), rejoue, true);
        p.joueurQuiCommence = ouvre;
        const std::vector<int> script{1, 2};
        std::size_t appels = 0;
        const Tour t = enchainer(
            p,
            [&](const Partie& q) {
                if (!q.joueur) return 0; // the person's turn: the driver stops
                ++appels;
                return appels <= script.size() ? script[appels - 1] : 0;
            },
            [](const Partie& q) { return q.joueur; });
        verifierTour(p, t);
        ASSERT_EQ(t.coups.size(), 2u);
        EXPECT_TRUE(t.coups[0].camp && t.coups[1].camp);
        EXPECT_TRUE(t.coups[0].parOrdinateur && t.coups[1].parOrdinateur);
        EXPECT_EQ(t.coups[1].gagne, kEgalite);
        EXPECT_EQ(t.partie.joueur, ouvre);
        EXPECT_EQ(t.partie.manche, 2);
        EXPECT_EQ(trouCPU(t.partie), Trou{});
    }
}

// Random legal moves for whichever side is to move, for at most coupsMax moves.
std::function<int(const Partie&)> auHasard(std::mt19937& rng, int coupsMax) {
    return [&rng, reste = coupsMax](const Partie& p) mutable -> int {
        if (reste-- <= 0) return 0;
        const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
        EXPECT_GT(cp.nb_coups, 0) << "the side to move can move";
        if (cp.nb_coups == 0) return 0;
        return cp.coups[std::uniform_int_distribution<int>(0, cp.nb_coups - 1)(rng)];
    };
}

// Whole matches between two computers playing at random, from the opening: every move, picture
// and message as the rules have them; and the same match without pictures.
TEST(Tour, DesMatchsEntiers) {
    int finis = 0, manches = 0;
    for (std::uint32_t graine = 1; graine <= 12; ++graine) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        Partie reglages;
        reglages.nbJoueurs = 0;
        reglages.joueurQuiCommence = graine % 2 == 0;
        reglages.joueur = reglages.joueurQuiCommence;
        const Partie ouverture = ouvrirPartie(reglages).partie;
        std::mt19937 a(graine), b(graine);
        const auto toujours = [](const Partie&) { return true; };
        const Tour t = enchainer(ouverture, auHasard(a, 1500), toujours);
        verifierTour(ouverture, t);
        if (HasFatalFailure()) return;
        finis += finie(t.partie);
        manches += t.partie.manche;

        const Tour muet = enchainer(ouverture, auHasard(b, 1500), toujours, false);
        EXPECT_EQ(muet.partie, t.partie);
        std::vector<Etape> messages;
        for (const Etape& e : t.etapes)
            if (e.sorte == Etape::Sorte::Message) messages.push_back(e);
        ASSERT_EQ(muet.etapes.size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(muet.etapes[i].message, messages[i].message);
            EXPECT_EQ(muet.etapes[i].partie, messages[i].partie);
        }
        ASSERT_EQ(muet.coups.size(), t.coups.size());
        for (std::size_t i = 0; i < t.coups.size(); ++i) {
            EXPECT_EQ(muet.coups[i].colonne, t.coups[i].colonne);
            EXPECT_EQ(muet.coups[i].apres, t.coups[i].apres);
            EXPECT_EQ(muet.coups[i].partie, t.coups[i].partie);
        }
    }
    // The random matches cross round ends and reach the end of a match.
    EXPECT_GT(manches, 24);
    EXPECT_GT(finis, 0);
}

// Whole random matches played to 1, 3, 5 and 10 rounds won: each ends, by the rules or by the
// length, by the round 2n - 1 + its drawn rounds at the latest, and the length ends it exactly
// when a side has reached it.
TEST(Tour, DesMatchsEnNManchesGagnees) {
    for (int n : {1, 3, 5, 10}) {
        int parLesManches = 0;
        for (std::uint32_t graine = 1; graine <= 15; ++graine) {
            SCOPED_TRACE("n " + std::to_string(n) + ", graine " + std::to_string(graine));
            Partie reglages;
            reglages.nbJoueurs = 0;
            reglages.manchesPourGagner = n;
            std::mt19937 rng(graine);
            const Partie ouverture = ouvrirPartie(reglages, false).partie;
            const Tour t = enchainer(
                ouverture, auHasard(rng, 100000), [](const Partie&) { return true; }, false);
            const Partie& p = t.partie;
            ASSERT_TRUE(finie(p));
            const int jouees = p.manche - 1;
            const int nulles = jouees - p.score_sud - p.score_nord;
            EXPECT_LE(jouees, 2 * n - 1 + nulles);
            const bool atteint = std::max(p.score_sud, p.score_nord) >= n;
            const bool parLongueur =
                p.issue == IssuePartie::SudAuxManches || p.issue == IssuePartie::NordAuxManches;
            parLesManches += parLongueur;
            if (parLongueur) {
                EXPECT_EQ(std::max(p.score_sud, p.score_nord), n);
                EXPECT_EQ(sudGagne(p), p.score_sud == n);
            } else {
                EXPECT_LE(std::max(p.score_sud, p.score_nord), n);
            }
            // The round that reached n ended the match: no round after it.
            if (atteint && !parLongueur) {
                EXPECT_NE(issuePartie(p.TableauJeu), IssuePartie::Continue);
            }
        }
        if (n >= 3) {
            EXPECT_GT(parLesManches, 0) << n;
        }
    }
}

TEST(Tour, OuvrirPartieRemetLeJeuEtGardeLesReglages) {
    Partie reglages;
    reglages.TableauJeu = position({0, 1, 2, 3, 4, 5}, {6, 7, 8, 0, 0, 0}, 8, 4);
    reglages.TableauFosses = test::fossesPour(2, 3);
    reglages.joueur = false;
    reglages.dernierCoup = {1, 4};
    reglages.colonneCPU = 4;
    reglages.manche = 1;
    reglages.score_nord = 2;
    reglages.score_sud = 3;
    reglages.joueurQuiCommence = false;
    reglages.issue = IssuePartie::SudParDomination;
    reglages.nbJoueurs = 1;
    reglages.joueurCPU = true;
    reglages.profondeur = 9;
    reglages.difficulte = 35;
    reglages.manchesPourGagner = 5;

    Partie attendu = reglages;
    attendu.TableauJeu = positionInitiale();
    attendu.TableauFosses = fossesInitiales();
    attendu.dernierCoup = {};
    attendu.score_nord = attendu.score_sud = 0;
    attendu.issue = IssuePartie::Continue;
    for (bool images : {true, false}) {
        const Tour t = ouvrirPartie(reglages, images);
        EXPECT_EQ(t.partie, attendu);
        EXPECT_TRUE(t.coups.empty());
        EXPECT_EQ(sortes(t.etapes), images ? "SI" : "");
        for (const Etape& e : t.etapes) EXPECT_EQ(e.partie, attendu);
    }
}

} // namespace
} // namespace nolvara
