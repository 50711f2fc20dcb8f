// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The session: the match being played, its one history, who plays each side.
#include "game/manche.h"
#include "game/session.h"
#include "tests/commun/etapes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace nolvara {
namespace {

using A = Session::Attente;
using Joueur = SorteJoueur;

Partie reglages(int nbJoueurs, bool joueurCPU = false) {
    Partie r;
    r.nbJoueurs = nbJoueurs;
    r.joueurCPU = joueurCPU;
    r.joueurQuiCommence = !joueurCPU;
    return r;
}

Trou trou(const Partie& p, int colonne) {
    return trouDe(p.joueur, colonne);
}

std::uint8_t auHasard(const Partie& p, std::mt19937& rng) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    return cp.nb_coups ? cp.coups[rng() % static_cast<unsigned>(cp.nb_coups)] : 0;
}

// Plays whoever is to move at random for n moves at most.
void jouerAuHasard(Session& s, std::mt19937& rng, int n) {
    for (int i = 0; i < n && s.attente() != A::Fin; ++i) {
        const std::uint8_t c = auHasard(s.partie(), rng);
        ASSERT_NE(c, 0) << "the side to move can move";
        ASSERT_TRUE(s.jouer(trou(s.partie(), c)));
    }
}

TEST(Session, QuiJoueChaqueCamp) {
    struct Cas {
        const char* nom;
        Partie reglages;
        Joueur sud, nord;
        A attente;
    };
    const Cas cas[] = {
        {"deux personnes", reglages(2), Joueur::Personne, Joueur::Personne, A::Personne},
        {"la personne commence", reglages(1, false), Joueur::Personne, Joueur::Ordinateur,
         A::Personne},
        {"l'ordinateur commence", reglages(1, true), Joueur::Ordinateur, Joueur::Personne,
         A::Ordinateur},
        {"deux ordinateurs", reglages(0), Joueur::Ordinateur, Joueur::Ordinateur, A::Ordinateur},
    };
    for (const Cas& c : cas) {
        const Session s(c.reglages);
        EXPECT_EQ(s.joueur(true), c.sud) << c.nom;
        EXPECT_EQ(s.joueur(false), c.nord) << c.nom;
        EXPECT_EQ(s.attente(), c.attente) << c.nom;
        EXPECT_EQ(s.partie(), ouvrirPartie(c.reglages, false).partie) << c.nom;
        EXPECT_TRUE(s.coups().empty()) << c.nom;
        EXPECT_EQ(test::sortes(s.montrer().etapes), "SI") << c.nom;
    }
    // A friend over the network plays Nord: the host's side waits for a press, then the friend.
    Session reseau(reglages(2), Joueur::Personne, Joueur::Distant);
    EXPECT_EQ(reseau.attente(), A::Personne);
    ASSERT_TRUE(reseau.jouer(trou(reseau.partie(), 3)));
    EXPECT_EQ(reseau.attente(), A::Distant);
    EXPECT_TRUE(reseau.ici(true));
    EXPECT_FALSE(reseau.ici(false));
}

// The move of the side to move goes through the turn engine, recorded as its player's; a move
// the rules refuse changes nothing, and only a person here is told why.
TEST(Session, LeCoupDuCampAuTrait) {
    Session s(reglages(1, false));
    const Partie ouverture = s.partie();

    // A refused press: its message, nothing recorded.
    const std::optional<Tour> refus = s.jouer({1, 2});
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->refus, Refus::PasAVous);
    EXPECT_EQ(test::messages(refus->etapes).size(), 1u);
    EXPECT_EQ(s.partie(), ouverture);
    EXPECT_TRUE(s.coups().empty());

    // A press: the turn engine's own turn, recorded as the person's.
    const std::optional<Tour> t = s.jouer(trou(ouverture, 4));
    ASSERT_TRUE(t);
    const Tour attendu = jouerTour(ouverture, trou(ouverture, 4));
    EXPECT_EQ(t->partie, attendu.partie);
    EXPECT_EQ(t->etapes.size(), attendu.etapes.size());
    EXPECT_EQ(s.partie(), attendu.partie);
    ASSERT_EQ(s.coups().size(), 1u);
    EXPECT_EQ(s.coups()[0], (CoupEnregistre{true, 4, false}));
    EXPECT_EQ(s.attente(), A::Ordinateur);

    // The computer's choice, refused by the rules without a word, then played once.
    const Partie avant = s.partie();
    EXPECT_FALSE(s.jouer(trou(avant, 0)));
    EXPECT_FALSE(s.jouer(trou(avant, 7)));
    EXPECT_EQ(s.partie(), avant);
    const std::uint8_t c = coupsPossibles(avant.TableauJeu, avant.TableauFosses, false).coups[0];
    const std::optional<Tour> cpu = s.jouer(trou(avant, c));
    ASSERT_TRUE(cpu);
    ASSERT_EQ(cpu->coups.size(), 1u);
    EXPECT_TRUE(cpu->coups[0].parOrdinateur);
    EXPECT_EQ(s.partie().colonneCPU, c);
    ASSERT_EQ(s.coups().size(), 2u);
    EXPECT_EQ(s.coups()[1], (CoupEnregistre{false, c, true}));

    // A friend's move that the rules refuse is refused without a word too.
    Session reseau(reglages(2), Joueur::Distant, Joueur::Personne);
    const Partie o = reseau.partie();
    EXPECT_FALSE(reseau.jouer(trou(o, 7)));
    EXPECT_FALSE(reseau.jouer({1, 3}));
    EXPECT_EQ(reseau.partie(), o);
    ASSERT_TRUE(reseau.jouer(trou(o, 3)));
    EXPECT_FALSE(reseau.coups()[0].parOrdinateur);
}

// Undo takes back the person's last move with the computer's replies; redo plays them again; a
// new move drops what was undone.
TEST(Session, AnnulerEtRetablirContreLOrdinateur) {
    Session s(reglages(1, true)); // the computer opens
    EXPECT_FALSE(s.peutAnnuler());
    ASSERT_TRUE(s.jouer(trou(s.partie(), 2)));
    EXPECT_FALSE(s.peutAnnuler()) << "the computer's opening move is not the person's";
    std::mt19937 rng(7);
    ASSERT_TRUE(s.jouer(trou(s.partie(), auHasard(s.partie(), rng))));
    while (s.attente() == A::Ordinateur)
        ASSERT_TRUE(s.jouer(trou(s.partie(), auHasard(s.partie(), rng))));
    const Partie apres = s.partie();
    const std::vector<CoupEnregistre> record(s.coups().begin(), s.coups().end());
    ASSERT_GE(record.size(), 3u);

    ASSERT_TRUE(s.annuler());
    EXPECT_EQ(s.coups().size(), 1u);
    EXPECT_EQ(s.partie(), s.partieApres(1));
    EXPECT_EQ(s.attente(), A::Personne);
    EXPECT_FALSE(s.peutAnnuler());
    ASSERT_TRUE(s.peutRetablir());
    ASSERT_TRUE(s.retablir());
    EXPECT_EQ(s.partie(), apres);
    EXPECT_EQ(std::vector<CoupEnregistre>(s.coups().begin(), s.coups().end()), record);
    EXPECT_FALSE(s.peutRetablir());

    // Undone, then another move: the moves undone are gone for good.
    ASSERT_TRUE(s.annuler());
    const Partie ici = s.partie();
    const std::uint8_t autre = coupsPossibles(ici.TableauJeu, ici.TableauFosses, ici.joueur)
                                   .coups[record[1].colonne == 1 ? 1 : 0];
    ASSERT_TRUE(s.jouer(trou(ici, autre)));
    EXPECT_FALSE(s.peutRetablir());
    EXPECT_EQ(s.coups().size(), 2u);
    EXPECT_EQ(s.coups()[1].colonne, autre);
}

// A match resumed from its record is the match played, with its whole history: undo goes back
// to the opening, one person's move at a time, and redo to where it was.
TEST(Session, UneRepriseGardeToutLHistorique) {
    for (int nbJoueurs : {1, 2}) {
        for (std::uint32_t graine = 1; graine <= 6; ++graine) {
            SCOPED_TRACE(std::to_string(nbJoueurs) + " joueur(s), graine " +
                         std::to_string(graine));
            Partie r = reglages(nbJoueurs, graine % 2 == 0);
            r.manchesPourGagner = graine % 3 == 0 ? 3 : 0;
            Session jouee(r);
            std::mt19937 rng(graine);
            jouerAuHasard(jouee, rng, 150);
            if (finie(jouee.partie())) continue;
            RefusRejeu refus;
            std::optional<Session> reprise = Session::reprendre(r, jouee.coups(), &refus);
            ASSERT_TRUE(reprise) << refus.numero;
            EXPECT_EQ(reprise->partie(), jouee.partie());
            EXPECT_EQ(reprise->reglages(), jouee.reglages());
            EXPECT_TRUE(std::equal(reprise->coups().begin(), reprise->coups().end(),
                                   jouee.coups().begin(), jouee.coups().end()));
            int annulations = 0;
            while (reprise->annuler()) ++annulations;
            EXPECT_GT(annulations, 0);
            // Back to the opening, or to the computer's first moves before any person's.
            for (std::size_t i = 0; i < reprise->coups().size(); ++i)
                EXPECT_TRUE(reprise->coups()[i].parOrdinateur);
            while (reprise->retablir()) --annulations;
            EXPECT_EQ(annulations, 0);
            EXPECT_EQ(reprise->partie(), jouee.partie());
        }
    }
}

TEST(Session, UnRecordFauxEstRefuseAuBonCoup) {
    // Two persons, Sud opens: 3 by Sud, then Nord's 4.
    const Partie r = reglages(2);
    const Session base = [&] {
        Session s(r);
        s.jouer({2, 3});
        s.jouer({1, 4});
        return s;
    }();
    ASSERT_EQ(base.coups().size(), 2u);
    using R = RefusRejeu::Raison;
    struct Cas {
        const char* nom;
        std::vector<CoupEnregistre> coups;
        R raison;
        std::size_t numero;
    };
    // A pit of Sud's left empty by the two moves.
    std::uint8_t vide = 1;
    while (base.partie().TableauJeu.Tableau(2, vide) != 0) ++vide;
    ASSERT_LE(vide, 6);
    const Cas cas[] = {
        {"colonne vide",
         {{true, 3, false}, {false, 4, false}, {true, vide, false}},
         R::CoupRefuse,
         3},
        {"hors du plateau", {{true, 7, false}}, R::CoupRefuse, 1},
        {"mauvais camp", {{true, 3, false}, {true, 4, false}}, R::MauvaisCamp, 2},
        {"coup d'ordinateur entre personnes", {{true, 3, true}}, R::MauvaisJoueur, 1},
    };
    for (const Cas& c : cas) {
        RefusRejeu refus;
        EXPECT_FALSE(Session::reprendre(r, c.coups, &refus)) << c.nom;
        EXPECT_EQ(refus.raison, c.raison) << c.nom;
        EXPECT_EQ(refus.numero, c.numero) << c.nom;
    }
    // Against the computer, which plays Nord: its moves must say so.
    RefusRejeu refus;
    EXPECT_FALSE(Session::reprendre(reglages(1, false), base.coups(), &refus));
    EXPECT_EQ(refus.raison, R::MauvaisJoueur);
    EXPECT_EQ(refus.numero, 2u);

    // A move after the end: a record played to its end, then one more.
    Session fin(r);
    std::mt19937 rng(3);
    jouerAuHasard(fin, rng, 100000);
    ASSERT_TRUE(finie(fin.partie()));
    std::vector<CoupEnregistre> trop(fin.coups().begin(), fin.coups().end());
    trop.push_back({true, 1, false});
    EXPECT_FALSE(Session::reprendre(r, trop, &refus));
    EXPECT_EQ(refus.raison, R::CoupApresLaFin);
    EXPECT_EQ(refus.numero, trop.size());
}

TEST(Session, AbandonnerFinitLaPartieEtRienDAutre) {
    struct Cas {
        const char* nom;
        Partie reglages;
        Joueur sud, nord;
        bool trait;        // the side to move when conceding
        bool camp;         // the side that concedes
        IssuePartie issue; // the match's end
    };
    const Cas cas[] = {
        {"contre l'ordinateur, la personne", reglages(1, false), Joueur::Personne,
         Joueur::Ordinateur, false, true, IssuePartie::AbandonSud},
        {"deux personnes, le camp au trait", reglages(2), Joueur::Personne, Joueur::Personne, false,
         false, IssuePartie::AbandonNord},
        {"en reseau, le camp d'ici", reglages(2), Joueur::Distant, Joueur::Personne, true, false,
         IssuePartie::AbandonNord},
    };
    for (const Cas& c : cas) {
        Session s(c.reglages, c.sud, c.nord);
        s.poser([&] {
            Partie p = s.partie();
            p.joueur = c.trait;
            return p;
        }());
        const Partie avant = s.partie();
        EXPECT_EQ(s.campQuiAbandonne(), c.camp) << c.nom;
        ASSERT_TRUE(s.abandonner(s.campQuiAbandonne())) << c.nom;
        Partie attendue = avant;
        attendue.issue = c.issue;
        EXPECT_EQ(s.partie(), attendue) << c.nom;
        EXPECT_EQ(s.attente(), A::Fin) << c.nom;
        EXPECT_EQ(sudGagne(s.partie()), c.issue == IssuePartie::AbandonNord) << c.nom;
        EXPECT_FALSE(s.abandonner(true)) << c.nom;
        EXPECT_FALSE(s.peutAnnuler()) << c.nom;
    }
}

// Over the network an undo is agreed on: back to before the asking side's last move, no redo.
TEST(Session, RevenirAvantLeDernierCoupDUnCamp) {
    Session s(reglages(2), Joueur::Personne, Joueur::Distant);
    EXPECT_FALSE(s.avantDernierCoupDe(true));
    ASSERT_TRUE(s.jouer({2, 1}));
    ASSERT_TRUE(s.jouer({1, 6}));
    ASSERT_TRUE(s.jouer({2, 2}));
    EXPECT_EQ(s.avantDernierCoupDe(true), 2u);
    EXPECT_EQ(s.avantDernierCoupDe(false), 1u);
    EXPECT_EQ(s.cibleAnnulation(), 2u);
    EXPECT_FALSE(s.revenirA(3));
    ASSERT_TRUE(s.revenirA(1));
    EXPECT_EQ(s.coups().size(), 1u);
    EXPECT_EQ(s.partie(), s.partieApres(1));
    EXPECT_FALSE(s.peutRetablir());
    EXPECT_EQ(s.attente(), A::Distant);
}

TEST(Session, UnePartiePoseeALaMainNeSEnregistrePas) {
    Session s(reglages(2));
    EXPECT_TRUE(s.enregistrable());
    ASSERT_TRUE(s.jouer({2, 2}));
    Partie p = s.partie();
    p.TableauJeu.Tableau(1, 1) = 9;
    s.poser(p);
    EXPECT_FALSE(s.enregistrable());
    EXPECT_EQ(s.partie(), p);
    EXPECT_TRUE(s.coups().empty());
    EXPECT_FALSE(s.peutAnnuler());
}

} // namespace
} // namespace nolvara
