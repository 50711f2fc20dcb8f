// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The friend over the network as a player, two programs' worth in one process over loopback:
// each side an arbitre, a person who plays at once whenever it has the turn, and its friend. How a
// connection ends, is left and comes back: what each side is told, and how often.
#include "joueurs/arbitre.h"
#include "joueurs/distant.h"
#include "joueurs/personne.h"
#include "reseau/protocole.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <random>
#include <vector>

using namespace nolvara;
using reseau::Raison;

namespace {

// One program's side: its arbitre, whose view shows every turn at once, its person, who plays a
// random legal pit whenever the turn is its (unless held), and its friend.
struct Cote {
    explicit Cote(unsigned graine) : rng(graine) {
        QObject::connect(&arbitre, &Arbitre::aMontrer, &arbitre, [this](const Tour&) {
            QMetaObject::invokeMethod(
                &arbitre, [this] { arbitre.lectureFinie(); }, Qt::QueuedConnection);
        });
        QObject::connect(&personne, &JoueurPersonne::mainChangee, &arbitre, [this] {
            if (!personne.aLaMain() || tenu) return;
            QMetaObject::invokeMethod(
                &arbitre, [this] { jouer(); }, Qt::QueuedConnection);
        });
        QObject::connect(&distant, &JoueurDistant::avis, &arbitre,
                         [this](Raison r, bool) { avis.push_back(r); });
    }
    ~Cote() { arbitre.fermer(); }

    void jouer() {
        if (!personne.aLaMain() || tenu) return;
        const Partie& p = arbitre.session().partie();
        const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
        if (cp.nb_coups == 0) return;
        personne.presser(trouDe(p.joueur, cp.coups[rng() % cp.nb_coups]));
    }
    void lacher() {
        tenu = false;
        jouer();
    }

    Arbitre arbitre;
    JoueurPersonne personne;
    JoueurDistant distant{arbitre.session()};
    std::mt19937 rng;
    bool tenu = true; // the person holds still until told
    std::vector<Raison> avis;
};

Partie reglages(int manches = 0) {
    Partie r;
    r.nbJoueurs = 2;
    r.manchesPourGagner = manches;
    return r;
}

} // namespace

class TestDistant : public QObject {
    Q_OBJECT

    std::unique_ptr<Cote> hote, ami;
    quint16 port = 0;
    std::string id;

    // The host waits, the friend joins; both in play.
    void brancher(int manches = 0) {
        hote = std::make_unique<Cote>(1);
        ami = std::make_unique<Cote>(2);
        hote->arbitre.commencer(
            Session(reglages(manches), SorteJoueur::Personne, SorteJoueur::Distant), hote->personne,
            hote->distant);
        hote->arbitre.vuePrete();
        QString erreur;
        id = reseau::nouvelIdentifiant();
        QVERIFY(hote->distant.heberger(id, true, 0, erreur));
        port = hote->distant.port();
        connect(&ami->distant, &JoueurDistant::ouverture, &ami->arbitre, [this](const Partie& r) {
            ami->arbitre.commencer(Session(r, SorteJoueur::Distant, SorteJoueur::Personne),
                                   ami->distant, ami->personne);
            ami->arbitre.vuePrete();
        });
        ami->distant.rejoindre(QStringLiteral("127.0.0.1"), port);
        QTRY_VERIFY_WITH_TIMEOUT(hote->distant.etat() == JoueurDistant::Etat::EnJeu &&
                                     ami->distant.etat() == JoueurDistant::Etat::EnJeu,
                                 5'000);
    }
    // Some moves of both sides, then both hold still.
    void quelquesCoups(std::size_t n) {
        hote->lacher();
        ami->lacher();
        QTRY_VERIFY_WITH_TIMEOUT(hote->arbitre.session().coups().size() >= n, 10'000);
        hote->tenu = ami->tenu = true;
        QTRY_VERIFY_WITH_TIMEOUT(
            std::ranges::equal(hote->arbitre.session().coups(), ami->arbitre.session().coups()),
            5'000);
    }
    // The friend's program stops as a crash stops it: its socket gone, not a word said.
    void plantageDeLAmi() {
        ami->distant.connexion()->socket()->abort();
        ami->distant.delais = {60'000, 60'000, 0}; // no more tries
        ami.reset();
    }

private slots:
    void cleanup() {
        ami.reset();
        hote.reset();
    }

    // The host's concession reaches the friend, whose match ends as conceded by Sud: nothing
    // is said of the connection on either side.
    void lAbandonDeLHote() {
        brancher();
        quelquesCoups(4);
        QSignalSpy recu(&ami->arbitre, &Arbitre::abandonRecu);
        QTRY_VERIFY_WITH_TIMEOUT(hote->arbitre.peutAbandonner(), 5'000);
        hote->arbitre.abandonner();
        hote->arbitre.fermer(); // its board closes
        QTRY_COMPARE_WITH_TIMEOUT(recu.count(), 1, 5'000);
        QCOMPARE(ami->arbitre.session().partie().issue, IssuePartie::AbandonSud);
        QTest::qWait(200);
        QVERIFY(hote->avis.empty());
        QVERIFY(ami->avis.empty());
        QVERIFY(ami->distant.etat() != JoueurDistant::Etat::Rupture);
    }

    // Either side leaves in the middle of a match: the other is told once; the host waits again
    // for its friend, the friend stops.
    void unDepart_data() {
        QTest::addColumn<bool>("hotePart");
        QTest::newRow("l'hôte part") << true;
        QTest::newRow("l'ami part") << false;
    }
    void unDepart() {
        QFETCH(bool, hotePart);
        brancher();
        quelquesCoups(3);
        Cote& part = hotePart ? *hote : *ami;
        Cote& reste = hotePart ? *ami : *hote;
        part.arbitre.fermer();
        QTRY_COMPARE_WITH_TIMEOUT(reste.avis, std::vector{Raison::Depart}, 5'000);
        QTest::qWait(300);
        QCOMPARE(reste.avis.size(), std::size_t{1});
        QCOMPARE(reste.distant.etat(),
                 hotePart ? JoueurDistant::Etat::Terminee : JoueurDistant::Etat::Rupture);
        if (!hotePart) QVERIFY(reste.distant.hote()->ecoute());
    }

    // A match ended by the rules ends the connection quietly, whoever closes first: nobody is
    // told anything, and the host neither waits again nor announces the match.
    void uneFinParLesRegles_data() {
        QTest::addColumn<bool>("hoteFermeDAbord");
        QTest::newRow("l'hôte ferme d'abord") << true;
        QTest::newRow("l'ami ferme d'abord") << false;
    }
    void uneFinParLesRegles() {
        QFETCH(bool, hoteFermeDAbord);
        brancher(3);
        hote->lacher();
        ami->lacher();
        QTRY_VERIFY_WITH_TIMEOUT(finie(hote->arbitre.session().partie()) &&
                                     finie(ami->arbitre.session().partie()),
                                 30'000);
        QVERIFY(
            std::ranges::equal(hote->arbitre.session().coups(), ami->arbitre.session().coups()));
        (hoteFermeDAbord ? hote : ami)->arbitre.fermer();
        QTest::qWait(300);
        (hoteFermeDAbord ? ami : hote)->arbitre.fermer();
        QTest::qWait(100);
        QVERIFY(hote->avis.empty());
        QVERIFY(ami->avis.empty());
        QVERIFY(!hote->distant.hote() || !hote->distant.hote()->ecoute());
    }

    // The host gone without a word: the friend tries again, less and less often, and stops after
    // the delay with one notice; told to try again once the host is back, it rejoins.
    void lHoteInjoignable() {
        brancher();
        quelquesCoups(4);
        ami->distant.delais = {40, 160, 700};
        const std::size_t coups = ami->arbitre.session().coups().size();
        // The host's program stops as a crash stops it.
        hote->distant.connexion()->socket()->abort();
        hote->distant.hote()->arreter();
        int essais = 0;
        QObject contexte;
        connect(&ami->distant, &JoueurDistant::etatChange, &contexte, [&] {
            if (ami->distant.connexion() && ami->distant.etat() == JoueurDistant::Etat::Rupture)
                ++essais;
        });
        QTRY_COMPARE_WITH_TIMEOUT(ami->distant.etat(), JoueurDistant::Etat::Injoignable, 5'000);
        QCOMPARE(ami->avis, std::vector{Raison::Injoignable});
        QTest::qWait(500);
        QCOMPARE(ami->avis.size(), std::size_t{1}); // said once, then nothing
        QCOMPARE(ami->arbitre.session().coups().size(), coups);
        // The host's match comes back on its port, and the friend is asked to try again.
        QString erreur;
        QVERIFY(hote->distant.heberger(id, false, port, erreur));
        ami->distant.reessayer();
        QTRY_COMPARE_WITH_TIMEOUT(ami->distant.etat(), JoueurDistant::Etat::EnJeu, 5'000);
        QTRY_COMPARE_WITH_TIMEOUT(hote->distant.etat(), JoueurDistant::Etat::EnJeu, 5'000);
        QCOMPARE(ami->avis.size(), std::size_t{1});
        QVERIFY(hote->avis.empty());
    }

    // While the host waits for its friend to come back, twenty strangers come and go, some with
    // garbage, some silent: nobody is told anything, and the friend's rejoin is taken.
    void uneTempeteDInconnus() {
        brancher();
        quelquesCoups(4);
        const auto enregistrement = std::vector<CoupEnregistre>(
            ami->arbitre.session().coups().begin(), ami->arbitre.session().coups().end());
        ami->distant.connexion()->socket()->abort();
        QTRY_COMPARE_WITH_TIMEOUT(hote->distant.etat(), JoueurDistant::Etat::Rupture, 5'000);
        std::vector<std::unique_ptr<QTcpSocket>> foule;
        for (int i = 0; i < 20; ++i) {
            foule.push_back(std::make_unique<QTcpSocket>());
            foule.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
        }
        for (int i = 0; i < 20; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(foule[i]->state() != QAbstractSocket::ConnectingState, 5'000);
            if (i % 3 == 0) foule[i]->write("\x01garbage\n");
            if (i % 3 == 1)
                foule[i]->write(R"({"type":"bonjour","protocole":1})"
                                "\n");
            if (i % 2 == 0) foule[i]->close();
        }
        QTest::qWait(300);
        QVERIFY(hote->avis.empty());
        // The friend comes back, the silent strangers still there.
        QTRY_COMPARE_WITH_TIMEOUT(ami->distant.etat(), JoueurDistant::Etat::EnJeu, 10'000);
        QTRY_COMPARE_WITH_TIMEOUT(hote->distant.etat(), JoueurDistant::Etat::EnJeu, 5'000);
        QVERIFY(hote->avis.empty());
        QVERIFY(ami->avis.empty());
        QVERIFY(std::ranges::equal(hote->arbitre.session().coups(), enregistrement));
    }
};

QTEST_GUILESS_MAIN(TestDistant)
#include "distant_test.moc"
