// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The arbitre between players made for the test: each notes what it is told and answers when the
// test says so. The view is the test too: it says it has shown a turn when the test lets it.
#include "joueurs/arbitre.h"
#include "joueurs/joueur.h"
#include "joueurs/personne.h"

#include <QSignalSpy>
#include <QtTest>

#include <string>
#include <vector>

using namespace nolvara;

namespace {

// A player that plays nothing by itself: the test makes it move, ask or answer.
class Automate : public Joueur {
    Q_OBJECT
public:
    std::vector<std::string> journal; // what it was told, in order
    int tours = 0;                    // times it was asked to play
    bool consentAuto = true;          // grants an undo at once
    bool joignable_ = true;
    bool retablir_ = true;

    void preparer(const Session&, bool camp) override {
        journal.push_back(camp ? "preparer sud" : "preparer nord");
    }
    void jouer(const Session&) override {
        ++tours;
        journal.push_back("jouer");
    }
    void passer() override { journal.push_back("passer"); }
    void coupJoue(const Session& s) override {
        journal.push_back("coup " + std::to_string(s.coups().size()));
    }
    void revenu(const Session& s) override {
        journal.push_back("revenu " + std::to_string(s.coups().size()));
    }
    void annulationDemandee(const Session&, std::size_t n) override {
        journal.push_back("demande " + std::to_string(n));
        if (consentAuto) emit reponseAnnulation(true);
    }
    void annulationRepondue(const Session&, bool accepte) override {
        journal.push_back(accepte ? "reponse oui" : "reponse non");
    }
    void annulationCaduque() override { journal.push_back("caduque"); }
    bool joignable() const override { return joignable_; }
    bool permetRetablir() const override { return retablir_; }
    void finPartie(const Session&) override { journal.push_back("fin"); }
    void quitter() override { journal.push_back("quitter"); }

    void jouerColonne(const Session& s, int c) { emit coup(trouDe(s.partie().joueur, c)); }
    int compte(const std::string& x) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), x));
    }
};

Partie reglages(int nbJoueurs, bool joueurCPU = false) {
    Partie r;
    r.nbJoueurs = nbJoueurs;
    r.joueurCPU = joueurCPU;
    r.joueurQuiCommence = r.joueur = !(nbJoueurs == 1 && joueurCPU);
    return r;
}

int premierCoup(const Partie& p) {
    return coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur).coups[0];
}

Trou trou(const Partie& p, int c) {
    return trouDe(p.joueur, c);
}

// Closes the match at the end of a test, before its players go.
struct Fermeture {
    Arbitre& a;
    ~Fermeture() { a.fermer(); }
};

} // namespace

class TestArbitre : public QObject {
    Q_OBJECT

    Arbitre arbitre;
    std::vector<Tour> montres; // every turn the view was given
    bool lectureAuto = true;   // the view shows a turn at once

    // The view: each turn given is shown, at once or when montrerTout() says.
    void brancherVue() {
        connect(&arbitre, &Arbitre::aMontrer, this, [this](const Tour& t) {
            montres.push_back(t);
            if (lectureAuto) QMetaObject::invokeMethod(this, [this] { arbitre.lectureFinie(); });
        });
    }
    void montrerTout() { QCoreApplication::processEvents(); }

private slots:
    void init() {
        montres.clear();
        lectureAuto = true;
        arbitre.disconnect(this);
        brancherVue();
    }

    // Each player is prepared, then only the player of the side to move is asked, once
    // everything is shown; the other is never asked.
    void seulLeJoueurAuTraitEstInterroge() {
        Automate sud, nord;
        const Fermeture fermeture{arbitre};
        arbitre.commencer(Session(reglages(2)), sud, nord);
        QCOMPARE(sud.journal, (std::vector<std::string>{"preparer sud"}));
        QCOMPARE(nord.journal, (std::vector<std::string>{"preparer nord"}));
        arbitre.vuePrete();
        montrerTout();
        QCOMPARE(sud.tours, 1);
        QCOMPARE(nord.tours, 0);
        // Nord plays out of turn: nothing.
        nord.jouerColonne(arbitre.session(), 3);
        QVERIFY(arbitre.session().coups().empty());
        sud.jouerColonne(arbitre.session(), premierCoup(arbitre.session().partie()));
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
        montrerTout();
        QCOMPARE(nord.tours, 1);
        QCOMPARE(sud.tours, 1);
        // Both told of the move, once.
        QCOMPARE(sud.compte("coup 1"), 1);
        QCOMPARE(nord.compte("coup 1"), 1);
    }

    // A move that comes unasked (a friend's, over the network) is played at once, once, and
    // shown after what is being shown; the next player is asked only once both are shown.
    void unCoupNonDemandeEstJoueUneFois() {
        Automate ici, ami;
        lectureAuto = false;
        const Fermeture fermeture{arbitre};
        arbitre.commencer(Session(reglages(2), SorteJoueur::Distant, SorteJoueur::Personne), ami,
                          ici);
        arbitre.vuePrete();
        QCOMPARE(montres.size(), std::size_t{1});
        // Before the opening is shown, the friend's move comes.
        const Partie o = arbitre.session().partie();
        ami.jouerColonne(arbitre.session(), premierCoup(o));
        ami.jouerColonne(arbitre.session(), premierCoup(o)); // the same line twice: once only
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
        QCOMPARE(ici.compte("coup 1"), 1);
        QCOMPARE(ami.compte("coup 1"), 1);
        QCOMPARE(ici.tours, 0);
        arbitre.lectureFinie(); // the opening shown: the move comes next
        QCOMPARE(montres.size(), std::size_t{2});
        QCOMPARE(montres[1].coups.size(), std::size_t{1});
        QCOMPARE(ici.tours, 0);
        arbitre.lectureFinie();
        QCOMPARE(ici.tours, 1);
    }

    // A person here: a press counts only while it has the turn, never while the computer thinks
    // or a move is shown.
    void unePresseNeCompteQueSurSonTour() {
        JoueurPersonne personne;
        Automate ordinateur;
        lectureAuto = false;
        const Fermeture fermeture{arbitre};
        arbitre.commencer(Session(reglages(1, false)), personne, ordinateur);
        arbitre.vuePrete();
        const Partie o = arbitre.session().partie();
        personne.presser(trou(o, 3)); // the opening is being shown
        QVERIFY(arbitre.session().coups().empty());
        arbitre.lectureFinie();
        QVERIFY(personne.aLaMain());
        personne.presser(trou(o, 3));
        QVERIFY(!personne.aLaMain());
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
        // The move is shown, then the computer thinks: presses count for nothing.
        personne.presser(trou(arbitre.session().partie(), 1));
        arbitre.lectureFinie();
        QCOMPARE(ordinateur.tours, 1);
        personne.presser(trou(arbitre.session().partie(), 1));
        personne.presser({1, 1});
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
        QVERIFY(!personne.aLaMain());
        // The computer's move, shown: the person's turn again.
        ordinateur.jouerColonne(arbitre.session(), premierCoup(arbitre.session().partie()));
        arbitre.lectureFinie();
        QVERIFY(personne.aLaMain());
        // A refused press: its message, then the turn again.
        personne.presser({0, -1});
        QVERIFY(!personne.aLaMain());
        QCOMPARE(montres.back().refus, Refus::PasUnTrou);
        arbitre.lectureFinie();
        QVERIFY(personne.aLaMain());
    }

    // The computer plays again when the person has no move after its move: asked twice in a row.
    void lOrdinateurRejoue() {
        JoueurPersonne personne;
        Automate ordinateur;
        const Fermeture fermeture{arbitre};
        Session s(reglages(1, true));
        Partie p = s.partie();
        // Nord (the person) owns only (1,6), empty after Sud's move from (2,1).
        p.TableauFosses = T_Fosses{};
        p.TableauFosses(1, 6) = kNord;
        p.TableauFosses(2, 1) = p.TableauFosses(2, 2) = kSud;
        p.TableauJeu = T_TableauJeu{};
        const int rang1[] = {3, 3, 3, 3, 2, 0}, rang2[] = {2, 0, 0, 0, 0, 0};
        for (int c = 1; c <= 6; ++c) {
            p.TableauJeu.Tableau(1, c) = rang1[c - 1];
            p.TableauJeu.Tableau(2, c) = rang2[c - 1];
        }
        p.TableauJeu.score_nord = p.TableauJeu.score_sud = 16;
        p.joueur = true;
        s.poser(p);
        arbitre.commencer(std::move(s), ordinateur, personne);
        arbitre.vuePrete();
        montrerTout();
        QCOMPARE(ordinateur.tours, 1);
        ordinateur.jouerColonne(arbitre.session(), 1);
        montrerTout();
        QCOMPARE(ordinateur.tours, 2);
        QVERIFY(!personne.aLaMain());
    }

    // Undo at this screen: the computer grants it at once, the match goes back to before the
    // person's move, and redo brings it again; the computer's search, if any, is dropped first.
    void annulerContreLOrdinateur() {
        JoueurPersonne personne;
        Automate ordinateur;
        const Fermeture fermeture{arbitre};
        arbitre.commencer(Session(reglages(1, false)), personne, ordinateur);
        arbitre.vuePrete();
        montrerTout();
        personne.presser(trou(arbitre.session().partie(), 3));
        montrerTout();
        ordinateur.jouerColonne(arbitre.session(), premierCoup(arbitre.session().partie()));
        montrerTout();
        QVERIFY(arbitre.peutAnnuler());
        arbitre.annuler();
        QCOMPARE(ordinateur.compte("demande 0"), 1);
        QVERIFY(arbitre.session().coups().empty());
        QCOMPARE(ordinateur.compte("revenu 0"), 1);
        montrerTout();
        QVERIFY(personne.aLaMain());
        QVERIFY(arbitre.peutRetablir());
        arbitre.retablir();
        QCOMPARE(arbitre.session().coups().size(), std::size_t{2});
    }

    // Undo asked of a player that answers later (a friend): nobody is asked to move meanwhile;
    // refused, the turn comes back; a player that forbids redo forbids it.
    void annulerDemandeLAccord() {
        JoueurPersonne personne;
        Automate ami;
        ami.consentAuto = false;
        ami.retablir_ = false;
        const Fermeture fermeture{arbitre};
        arbitre.commencer(Session(reglages(2), SorteJoueur::Personne, SorteJoueur::Distant),
                          personne, ami);
        arbitre.vuePrete();
        montrerTout();
        personne.presser(trou(arbitre.session().partie(), 3));
        montrerTout();
        QVERIFY2(arbitre.peutAnnuler(), "while the friend is to move");
        QSignalSpy refus(&arbitre, &Arbitre::annulationRefusee);
        arbitre.annuler();
        QCOMPARE(ami.compte("demande 0"), 1);
        QVERIFY(!arbitre.peutAnnuler());
        emit ami.reponseAnnulation(false);
        QCOMPARE(refus.count(), 1);
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
        // Unreachable, it cannot be asked.
        ami.joignable_ = false;
        QVERIFY(!arbitre.peutAnnuler());
        ami.joignable_ = true;
        arbitre.annuler();
        emit ami.reponseAnnulation(true);
        QVERIFY(arbitre.session().coups().empty());
        montrerTout();
        QVERIFY(personne.aLaMain());
        QVERIFY(!arbitre.peutRetablir());
        // A request that no longer stands is dropped.
        personne.presser(trou(arbitre.session().partie(), 3));
        montrerTout();
        arbitre.annuler();
        emit ami.caduque();
        QVERIFY(arbitre.peutAnnuler());
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
    }

    // A player asks the persons here: the question comes once the board is at rest; the person
    // may not move meanwhile; the answer goes back to the asker; a void request closes itself.
    void uneDemandeDUnJoueur() {
        JoueurPersonne personne;
        Automate ami;
        const Fermeture fermeture{arbitre};
        arbitre.commencer(Session(reglages(2), SorteJoueur::Distant, SorteJoueur::Personne), ami,
                          personne);
        arbitre.vuePrete();
        montrerTout();
        ami.jouerColonne(arbitre.session(), 3);
        montrerTout();
        QVERIFY(personne.aLaMain());
        QSignalSpy question(&arbitre, &Arbitre::demandeAnnulation);
        QSignalSpy caduque(&arbitre, &Arbitre::demandeCaduque);
        emit ami.demandeAnnulation();
        QCOMPARE(question.count(), 1);
        QVERIFY(!personne.aLaMain());
        arbitre.repondreAnnulation(true);
        QCOMPARE(ami.compte("reponse oui"), 1);
        QVERIFY(arbitre.session().coups().empty());
        montrerTout();
        QCOMPARE(ami.tours, 2); // Sud, the friend, to move again
        // Asked again, then the friend's connection ends: the question closes itself.
        ami.jouerColonne(arbitre.session(), 3);
        montrerTout();
        emit ami.demandeAnnulation();
        QCOMPARE(question.count(), 2);
        emit ami.caduque();
        QCOMPARE(caduque.count(), 1);
        QVERIFY(personne.aLaMain());
        arbitre.repondreAnnulation(true); // too late: nothing
        QCOMPARE(arbitre.session().coups().size(), std::size_t{1});
    }

    // A concession, of the persons here or of a player: every player told the end once; the
    // board is told to close.
    void lesAbandons() {
        for (bool parLAmi : {false, true}) {
            JoueurPersonne personne;
            Automate ami;
            const Fermeture fermeture{arbitre};
            arbitre.commencer(Session(reglages(2), SorteJoueur::Personne, SorteJoueur::Distant),
                              personne, ami);
            arbitre.vuePrete();
            montrerTout();
            QSignalSpy fin(&arbitre, &Arbitre::terminee), recu(&arbitre, &Arbitre::abandonRecu);
            if (parLAmi)
                emit ami.abandon();
            else
                arbitre.abandonner();
            QCOMPARE(arbitre.session().partie().issue,
                     parLAmi ? IssuePartie::AbandonNord : IssuePartie::AbandonSud);
            QCOMPARE(fin.count(), 1);
            QCOMPARE(recu.count(), parLAmi ? 1 : 0);
            QCOMPARE(ami.compte("fin"), 1);
            QVERIFY(!personne.aLaMain());
            arbitre.fermer();
            QCOMPARE(ami.compte("quitter"), 1);
            // Closed: what a player says reaches nothing.
            emit ami.abandon();
            ami.jouerColonne(arbitre.session(), 3);
            QCOMPARE(ami.compte("fin"), 1);
        }
    }

    // A match ended by the rules: the players are told once the last move is played, and the
    // board once it is shown.
    void laFinParLesRegles() {
        Automate sud, nord;
        lectureAuto = false;
        const Fermeture fermeture{arbitre};
        Session s(reglages(2));
        Partie p = s.partie();
        // Sud's move from (2,1) captures and leaves few seeds: domination.
        p.TableauJeu = T_TableauJeu{};
        const int rang1[] = {4, 0, 0, 0, 0, 0}, rang2[] = {2, 3, 3, 0, 0, 0};
        for (int c = 1; c <= 6; ++c) {
            p.TableauJeu.Tableau(1, c) = rang1[c - 1];
            p.TableauJeu.Tableau(2, c) = rang2[c - 1];
        }
        p.TableauJeu.score_nord = 4;
        p.TableauJeu.score_sud = 32;
        s.poser(p);
        arbitre.commencer(std::move(s), sud, nord);
        arbitre.vuePrete();
        arbitre.lectureFinie();
        QSignalSpy fin(&arbitre, &Arbitre::terminee);
        sud.jouerColonne(arbitre.session(), 1);
        QVERIFY(finie(arbitre.session().partie()));
        QCOMPARE(sud.compte("fin"), 1);
        QCOMPARE(nord.compte("fin"), 1);
        QCOMPARE(fin.count(), 0);
        arbitre.lectureFinie();
        QCOMPARE(fin.count(), 1);
        QCOMPARE(nord.tours, 0);
    }
};

QTEST_GUILESS_MAIN(TestArbitre)
#include "arbitre_test.moc"
