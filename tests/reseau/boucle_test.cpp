// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs' worth of network play in one process, over loopback: a host and a friend, each
// with its own session, play whole matches at random through real sockets; a third comer is
// turned away; a cut socket, then a rejoin that resumes where the match stopped.
#include "reseau/annonce.h"
#include "reseau/hote.h"
#include "tests/reseau/liaison.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <random>

using namespace nolvara;
using namespace nolvara::reseau;

namespace {

// One side played by a person who clicks at random as soon as it may, never faster than the
// other side takes lines, and accepts every other undo request; it follows the connection it is
// given, and plays what it reports into its match, as the board and its arbitre would.
class Automate : public QObject {
    Q_OBJECT

public:
    // session: the host's match; none for a friend, whose match comes with the opening.
    Automate(std::unique_ptr<Session> s, unsigned graine)
        : ouverte(s != nullptr), session(s ? std::move(s) : std::make_unique<Session>(Partie{})),
          rng(graine) {
        horloge.start();
    }

    void brancher(Connexion* c) {
        connexion = c;
        fin.reset();
        connect(c, &Connexion::ouverture, this, [this, c](const Partie& reglages, const QString&) {
            *session = Session(reglages, SorteJoueur::Distant, SorteJoueur::Personne);
            ouverte = true;
            QVERIFY(c->attacher());
        });
        connect(c, &Connexion::enJeu, this, &Automate::plusTard);
        connect(c, &Connexion::coupDistant, this, [this](int colonne) {
            QVERIFY(session->jouer(test::trouDe(session->partie(), colonne)));
            ++coupsRecus;
            plusTard();
        });
        connect(c, &Connexion::annulationDemandee, this, [this, c](qulonglong n) {
            jetons -= 1;
            const bool oui = rng() % 2 == 0;
            QVERIFY(c->repondreAnnulation(oui));
            if (oui) QVERIFY(session->revenirA(n));
            plusTard();
        });
        connect(c, &Connexion::annulationRepondue, this, [this](bool oui) {
            if (oui && demande) QVERIFY(session->revenirA(*demande));
            demande.reset();
            plusTard();
        });
        connect(c, &Connexion::abandonDistant, this,
                [this] { session->abandonner(!connexion->dialogue().estHote()); });
        connect(c, &Connexion::finie, this, [this](Raison r, bool) { fin = r; });
        // The host's friend comes once in play.
        if (c->dialogue().enJeu()) plusTard();
    }

    // Plays when the person here may, a moment later as a person would.
    void plusTard() { QTimer::singleShot(0, this, &Automate::jouer); }

    // A line may be sent now, within the flood limit with a margin for the pings; otherwise
    // the move waits.
    bool ligneDisponible() {
        const qint64 t = horloge.elapsed();
        jetons =
            std::min(kSeauLignes - 8.0, jetons + (t - dernier) * (kLignesParSeconde - 2) / 1000.0);
        dernier = t;
        if (jetons >= 1) {
            jetons -= 1;
            return true;
        }
        QTimer::singleShot(100, this, &Automate::jouer);
        return false;
    }

    void jouer() {
        if (enPause || !connexion || !ouverte || !connexion->peutJouer() ||
            session->attente() != Session::Attente::Personne || session->coups().size() >= arretA)
            return;
        if (!ligneDisponible()) return;
        if (annulations && rng() % 10 == 0) {
            demande = connexion->demanderAnnulation();
            if (demande) return;
        }
        const Partie& p = session->partie();
        QVERIFY(session->jouer(test::trouDe(p, test::colonneAuHasard(p, rng))));
        QVERIFY(connexion->coupJoue());
        ++coupsJoues;
        // The other side may have no move: then this one plays again.
        plusTard();
    }

    bool ouverte;                     // the match is there: the host's, or the friend's once opened
    std::unique_ptr<Session> session; // kept where it is: the connection reads it
    std::mt19937 rng;
    QPointer<Connexion> connexion;
    std::optional<Raison> fin;
    std::optional<std::size_t> demande; // ours, waiting for its answer
    bool enPause = false;
    std::size_t arretA = static_cast<std::size_t>(-1); // holds still once the record is this long
    bool annulations = true;
    int coupsJoues = 0, coupsRecus = 0;
    QElapsedTimer horloge;
    double jetons = kSeauLignes - 8.0;
    qint64 dernier = 0;
};

bool memes(const Session& a, const Session& b) {
    return std::ranges::equal(a.coups(), b.coups()) && a.partie() == b.partie();
}

} // namespace

class Boucle : public QObject {
    Q_OBJECT

private slots:
    void partiesCompletes();
    void unTroisiemeEstRefuse();
    void coupureEtReprise_data();
    void coupureEtReprise();
    void repriseSansNouveauVenu();
    void uneLigneSansFin();
    void lHoteSArrete();
    void adresses();
    void lesHotesQuiRepondentDAbord();
};

void Boucle::partiesCompletes() {
    for (unsigned graine = 1; graine <= 6; ++graine) {
        const int manches[] = {3, 0, 5, 1, 10, 0};
        const Partie reglages = test::reglagesReseau(graine % 3 != 2, manches[graine - 1]);
        Automate hote(
            std::make_unique<Session>(reglages, SorteJoueur::Personne, SorteJoueur::Distant),
            graine);
        Automate invite(nullptr, graine + 100);
        Hote h(*hote.session);
        QVERIFY(h.attendre(nouvelIdentifiant(), true, 0, QHostAddress::LocalHost));
        connect(&h, &Hote::arrivee, &hote, &Automate::brancher);
        invite.brancher(Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::invite(),
                                             *invite.session, &invite));
        QTRY_VERIFY_WITH_TIMEOUT(invite.ouverte &&
                                     hote.session->attente() == Session::Attente::Fin &&
                                     invite.session->attente() == Session::Attente::Fin,
                                 30'000);
        QVERIFY(memes(*hote.session, *invite.session));
        Partie attendue = test::rejouer(reglages, hote.session->coups());
        QCOMPARE(hote.session->partie(), attendue);
        QVERIFY(!hote.fin);
        QVERIFY(!invite.fin);
        QVERIFY(hote.coupsRecus > 0 && invite.coupsRecus > 0);
        // The friend leaves: the host hears it, the match stays on both boards.
        invite.connexion->partir();
        QTRY_COMPARE_WITH_TIMEOUT(hote.fin, std::optional(Raison::Depart), 5'000);
        QVERIFY(memes(*hote.session, *invite.session));
    }
}

void Boucle::unTroisiemeEstRefuse() {
    Automate hote(std::make_unique<Session>(test::reglagesReseau(), SorteJoueur::Personne,
                                            SorteJoueur::Distant),
                  7);
    Automate invite(nullptr, 8);
    hote.enPause = true;
    Hote h(*hote.session);
    QVERIFY(h.attendre(nouvelIdentifiant(), true, 0, QHostAddress::LocalHost));
    connect(&h, &Hote::arrivee, &hote, &Automate::brancher);
    invite.brancher(
        Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::invite(), *invite.session, &invite));
    QTRY_VERIFY_WITH_TIMEOUT(invite.ouverte && invite.connexion->dialogue().enJeu(), 5'000);

    // A bare socket: one line, then the host closes it.
    QTcpSocket brut;
    brut.connectToHost("127.0.0.1", h.port());
    QTRY_COMPARE_WITH_TIMEOUT(brut.state(), QAbstractSocket::UnconnectedState, 5'000);
    QCOMPARE(brut.readAll(), QByteArray("{\"type\":\"occupe\"}\n"));

    // A friend's program: it hears why.
    Automate troisieme(nullptr, 9);
    troisieme.brancher(Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::invite(),
                                            *troisieme.session, &troisieme));
    QTRY_COMPARE_WITH_TIMEOUT(troisieme.fin, std::optional(Raison::Occupe), 5'000);
    QVERIFY(!troisieme.ouverte);

    // Many at once: each is turned away, and the match goes on untouched.
    std::vector<std::unique_ptr<QTcpSocket>> foule;
    for (int i = 0; i < 3 * Hote::kRefusesMax; ++i) {
        foule.push_back(std::make_unique<QTcpSocket>());
        foule.back()->connectToHost("127.0.0.1", h.port());
    }
    for (const auto& s : foule)
        QTRY_COMPARE_WITH_TIMEOUT(s->state(), QAbstractSocket::UnconnectedState, 5'000);
    QVERIFY(!hote.fin);
    QVERIFY(!invite.fin);
    hote.enPause = false;
    hote.plusTard();
    QTRY_VERIFY_WITH_TIMEOUT(hote.session->attente() == Session::Attente::Fin, 30'000);
    QVERIFY(memes(*hote.session, *invite.session));
}

void Boucle::coupureEtReprise_data() {
    QTest::addColumn<int>("enAvance"); // 1: the host's last move is lost, -1: the friend's
    QTest::newRow("à égalité") << 0;
    QTest::newRow("l'hôte en avance") << 1;
    QTest::newRow("l'invité en avance") << -1;
}

void Boucle::coupureEtReprise() {
    QFETCH(int, enAvance);
    const Partie reglages = test::reglagesReseau(true, 5);
    Automate hote(std::make_unique<Session>(reglages, SorteJoueur::Personne, SorteJoueur::Distant),
                  21);
    Automate invite(nullptr, 22);
    hote.annulations = invite.annulations = false;
    Hote h(*hote.session);
    const std::string id = nouvelIdentifiant();
    QVERIFY(h.attendre(id, true, 0, QHostAddress::LocalHost));
    connect(&h, &Hote::arrivee, &hote, &Automate::brancher);
    invite.brancher(
        Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::invite(), *invite.session, &invite));

    // Some moves, then both hold still at the side's turn that is to get ahead.
    hote.arretA = invite.arretA = 12;
    QTRY_VERIFY_WITH_TIMEOUT(invite.ouverte && hote.session->coups().size() >= 12, 10'000);
    hote.enPause = invite.enPause = true;
    hote.arretA = invite.arretA = static_cast<std::size_t>(-1);
    QTRY_VERIFY_WITH_TIMEOUT(memes(*hote.session, *invite.session), 5'000);
    const auto pret = [&] {
        const bool sud = hote.session->partie().joueur;
        return enAvance == 0 || (enAvance > 0) == sud;
    };
    while (!pret()) {
        Automate& a = hote.session->partie().joueur ? hote : invite;
        a.enPause = false;
        a.jouer();
        a.enPause = true;
        QTRY_VERIFY_WITH_TIMEOUT(memes(*hote.session, *invite.session), 5'000);
    }
    QVERIFY(hote.session->attente() != Session::Attente::Fin);
    const std::size_t avant = hote.session->coups().size();

    // The friend's socket cut; then, before either side hears of it, a move played that will
    // not reach the other side.
    invite.connexion->socket()->abort();
    if (enAvance != 0) {
        Automate& a = enAvance > 0 ? hote : invite;
        const Partie& p = a.session->partie();
        QVERIFY(a.session->jouer(test::trouDe(p, test::colonneAuHasard(p, a.rng))));
        a.connexion->coupJoue();
    }
    QTRY_COMPARE_WITH_TIMEOUT(invite.fin, std::optional(Raison::ConnexionPerdue), 5'000);
    QTRY_COMPARE_WITH_TIMEOUT(hote.fin, std::optional(Raison::ConnexionPerdue), 5'000);
    QCOMPARE(hote.session->coups().size(), avant + (enAvance > 0 ? 1 : 0));
    QCOMPARE(invite.session->coups().size(), avant + (enAvance < 0 ? 1 : 0));
    QVERIFY(h.ecoute());
    QVERIFY(!h.accepteNouvelle());

    // A friend without the match is not taken now.
    Automate autre(nullptr, 23);
    autre.brancher(
        Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::invite(), *autre.session, &autre));
    QTRY_COMPARE_WITH_TIMEOUT(autre.fin, std::optional(Raison::AutrePartie), 5'000);

    // The rejoin: the missing move comes, and the match goes on to its end.
    const int recus = (enAvance > 0 ? invite : hote).coupsRecus;
    invite.brancher(Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::inviteReprise(id),
                                         *invite.session, &invite));
    QTRY_VERIFY_WITH_TIMEOUT(invite.connexion && invite.connexion->dialogue().enJeu(), 5'000);
    QTRY_VERIFY_WITH_TIMEOUT(memes(*hote.session, *invite.session), 5'000);
    QCOMPARE((enAvance > 0 ? invite : hote).coupsRecus, recus + (enAvance != 0 ? 1 : 0));
    QCOMPARE(hote.session->coups().size(), avant + (enAvance != 0 ? 1 : 0));
    hote.enPause = invite.enPause = false;
    hote.plusTard();
    invite.plusTard();
    QTRY_VERIFY_WITH_TIMEOUT(hote.session->attente() == Session::Attente::Fin, 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(memes(*hote.session, *invite.session), 5'000);
    QCOMPARE(hote.session->partie(), test::rejouer(reglages, hote.session->coups()));
    QVERIFY(!hote.fin);
}

// A host that takes its match up again, its program started anew, lets in its own friend
// rejoining, never a new one: not even before anyone has played since.
void Boucle::repriseSansNouveauVenu() {
    const Partie reglages = test::reglagesReseau(true, 3);
    auto match = std::make_unique<Session>(reglages, SorteJoueur::Personne, SorteJoueur::Distant);
    std::mt19937 rng(5);
    for (int i = 0; i < 3; ++i) {
        const Partie& p = match->partie();
        QVERIFY(match->jouer(test::trouDe(p, test::colonneAuHasard(p, rng))));
    }
    std::optional<Session> chezLAmi =
        Session::reprendre(reglages, match->coups(), SorteJoueur::Distant, SorteJoueur::Personne);
    QVERIFY(chezLAmi);
    Automate hote(std::move(match), 51);
    Automate invite(std::make_unique<Session>(std::move(*chezLAmi)), 53);
    hote.enPause = invite.enPause = true;
    Hote h(*hote.session);
    const std::string id = nouvelIdentifiant();
    QVERIFY(h.attendre(id, false, 0, QHostAddress::LocalHost));
    QVERIFY(!h.accepteNouvelle());
    connect(&h, &Hote::arrivee, &hote, &Automate::brancher);

    Automate autre(nullptr, 52);
    autre.brancher(
        Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::invite(), *autre.session, &autre));
    QTRY_COMPARE_WITH_TIMEOUT(autre.fin, std::optional(Raison::AutrePartie), 5'000);
    QVERIFY(!autre.ouverte);

    invite.brancher(Connexion::rejoindre("127.0.0.1", h.port(), Dialogue::inviteReprise(id),
                                         *invite.session, &invite));
    QTRY_VERIFY_WITH_TIMEOUT(invite.connexion && invite.connexion->dialogue().enJeu(), 5'000);
    QVERIFY(memes(*hote.session, *invite.session));
    QCOMPARE(hote.session->coups().size(), std::size_t{3});
}

// A peer that sends bytes without a newline is cut once the line passes the limit, and its
// bytes are not kept beyond it.
void Boucle::uneLigneSansFin() {
    Automate hote(std::make_unique<Session>(test::reglagesReseau(), SorteJoueur::Personne,
                                            SorteJoueur::Distant),
                  31);
    Hote h(*hote.session);
    QVERIFY(h.attendre(nouvelIdentifiant(), true, 0, QHostAddress::LocalHost));
    connect(&h, &Hote::arrivee, &hote, &Automate::brancher);
    QTcpSocket brut;
    brut.connectToHost("127.0.0.1", h.port());
    QTRY_COMPARE_WITH_TIMEOUT(brut.state(), QAbstractSocket::ConnectedState, 5'000);
    QTRY_COMPARE_WITH_TIMEOUT(h.candidats(), 1, 5'000);
    brut.write(QByteArray(static_cast<qsizetype>(kLigneMax), 'x'));
    // Cut at once; it never became the match's, so the host's player hears nothing of it.
    QTRY_COMPARE_WITH_TIMEOUT(h.candidats(), 0, 5'000);
    QTRY_COMPARE_WITH_TIMEOUT(brut.state(), QAbstractSocket::UnconnectedState, 10'000);
    // Its greeting came first; the line that says why may be lost with the bytes left unread.
    QVERIFY(brut.readAll().startsWith("{\"type\":\"bonjour\""));
    QVERIFY(!hote.connexion);
    QVERIFY(hote.session->coups().empty());
}

// The host that stops hosting tells its friend, and takes nobody after.
void Boucle::lHoteSArrete() {
    Automate hote(std::make_unique<Session>(test::reglagesReseau(), SorteJoueur::Personne,
                                            SorteJoueur::Distant),
                  41);
    Automate invite(nullptr, 42);
    hote.enPause = invite.enPause = true;
    Hote h(*hote.session);
    QVERIFY(h.attendre(nouvelIdentifiant(), true, 0, QHostAddress::LocalHost));
    const quint16 port = h.port();
    connect(&h, &Hote::arrivee, &hote, &Automate::brancher);
    invite.brancher(
        Connexion::rejoindre("127.0.0.1", port, Dialogue::invite(), *invite.session, &invite));
    QTRY_VERIFY_WITH_TIMEOUT(invite.connexion && invite.connexion->dialogue().enJeu(), 5'000);
    h.arreter();
    QVERIFY(!h.ecoute());
    QTRY_COMPARE_WITH_TIMEOUT(invite.fin, std::optional(Raison::Depart), 5'000);
    QTRY_VERIFY_WITH_TIMEOUT(invite.connexion.isNull() || invite.connexion->fermee(), 5'000);

    Automate personne(nullptr, 43);
    personne.brancher(
        Connexion::rejoindre("127.0.0.1", port, Dialogue::invite(), *personne.session, &personne));
    QTRY_COMPARE_WITH_TIMEOUT(personne.fin, std::optional(Raison::Injoignable), 5'000);
    QVERIFY(!personne.ouverte);
}

// The addresses a host shows: the networks' first, IPv4 before IPv6, loopback last.
void Boucle::adresses() {
    const QList<QHostAddress> a = adressesLocales();
    QVERIFY(a.contains(QHostAddress(QHostAddress::LocalHost)));
    const auto rang = [](const QHostAddress& x) {
        return x.isLoopback() ? 2 : x.protocol() == QAbstractSocket::IPv4Protocol ? 0 : 1;
    };
    for (qsizetype i = 1; i < a.size(); ++i)
        QVERIFY2(rang(a[i - 1]) <= rang(a[i]),
                 qPrintable(a[i - 1].toString() + " " + a[i].toString()));
}

// Anybody can send an announcement: 64 that name ports where nobody answers, then a real host's,
// are all heard; the host that answers as a host of this program comes first.
void Boucle::lesHotesQuiRepondentDAbord() {
    // A port free for the listener: one the system gave, given back.
    quint16 portEcoute = 0;
    {
        QUdpSocket libre;
        QVERIFY(libre.bind(QHostAddress::AnyIPv4, 0));
        portEcoute = libre.localPort();
    }
    EcouteAnnonces ecoute;
    QVERIFY(ecoute.ecouter(portEcoute));
    QUdpSocket sonde;
    Session s(test::reglagesReseau(), SorteJoueur::Personne, SorteJoueur::Distant);
    Hote vrai(s);
    const std::string id = nouvelIdentifiant();
    QVERIFY(vrai.attendre(id, true, 0, QHostAddress::LocalHost));
    // Ports where nothing listens: closed at once after being taken.
    std::vector<quint16> morts;
    for (int i = 0; i < 64; ++i) {
        QTcpServer x;
        QVERIFY(x.listen(QHostAddress::LocalHost, 0));
        morts.push_back(x.serverPort());
    }
    const auto envoyer = [&](quint16 port, const std::string& partie, const std::string& nom) {
        const std::string d = ecrireAnnonce(Annonce{port, partie, nom});
        sonde.writeDatagram(d.data(), static_cast<qint64>(d.size()), QHostAddress::LocalHost,
                            portEcoute);
    };
    for (quint16 p : morts) envoyer(p, nouvelIdentifiant(), "leurre");
    envoyer(vrai.port(), id, "vrai");
    QTRY_COMPARE_WITH_TIMEOUT(ecoute.hotes().size(), qsizetype{65}, 5'000);
    QTRY_VERIFY_WITH_TIMEOUT(ecoute.hotes().front().repond, 10'000);
    QCOMPARE(ecoute.hotes().front().nom, QStringLiteral("vrai"));
    QCOMPARE(ecoute.hotes().front().port, vrai.port());
    for (qsizetype i = 1; i < ecoute.hotes().size(); ++i) QVERIFY(!ecoute.hotes()[i].repond);
    // The real host was asked and answered: nobody became its friend.
    QVERIFY(!vrai.connexion());
    QTRY_COMPARE_WITH_TIMEOUT(vrai.candidats(), 0, 5'000);
}

QTEST_GUILESS_MAIN(Boucle)
#include "boucle_test.moc"
