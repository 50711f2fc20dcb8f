// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs over loopback in one process, as two players see them: the host's board and the
// friend's show the same match; a press while the friend is to move is dropped; "Annuler" asks
// the friend, who accepts or refuses; a concession ends the match on both boards and counts
// against a person "en réseau".
#include "banc.h"

#include "joueurs/distant.h"
#include "reseau/annonce.h"
#include "ui/reseau.h"
#include "ui/textes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTreeWidget>

using namespace nolvara;
using namespace nolvara::test;

class TestReseau : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> hote, ami;

    // Each side's match at rest, the same on both.
    bool memePartie() const { return hote->partie() == ami->partie(); }
    // Waits until cond holds, letting both sides work.
    bool attendre(const std::function<bool()>& cond, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // The box that b shows of the friend: its question, or else its notice.
    static QMessageBox* boiteReseau(Banc& b) {
        AvisReseau& a = b.programme().avis;
        return a.question() ? a.question() : a.avis();
    }
    // Answers it by button.
    bool repondre(Banc& b, const QString& bouton) {
        if (!attendre([&] { return boiteReseau(b) != nullptr && boiteReseau(b)->isVisible(); }))
            return false;
        for (QAbstractButton* x : boiteReseau(b)->buttons())
            if (x->text() == bouton) {
                x->click();
                return true;
            }
        return false;
    }
    // A press on b's board; nothing waited for (the bench's waits are for one program alone).
    static void cliquer(Banc& b, int ligne, int colonne) {
        QTest::mouseClick(b.form2->PaintBox1, Qt::LeftButton, Qt::NoModifier,
                          centreTrou(ligne, colonne));
    }
    // The side to move's first legal pit, pressed on its own board, and seen by both sides.
    bool jouer(Banc& b) {
        const std::size_t n = b.arbitre->session().coups().size();
        cliquer(b, ligneDe(b.partie().joueur), premierCoup(b.partie()));
        return attendre([&] {
            return hote->arbitre->session().coups().size() == n + 1 &&
                   ami->arbitre->session().coups().size() == n + 1 &&
                   hote->form2->etat() != TForm2::Etat::Lecture &&
                   ami->form2->etat() != TForm2::Etat::Lecture;
        });
    }

    // A host and its friend, "Se souvenir" ticked on both, the host's "Partie :" at longueur;
    // both boards up, the host to move.
    void brancher(int longueur = 0, std::shared_ptr<Memoire> memoireAmi = {}) {
        hote = std::make_unique<Banc>(1);
        ami = std::make_unique<Banc>(2, std::move(memoireAmi));
        for (Banc* b : {hote.get(), ami.get()}) {
            b->form1->show();
            QTest::mouseClick(b->form1->caseSouvenir, Qt::LeftButton);
        }
        hote->form1->choixPartie->setCurrentIndex(longueur);
        QSignalSpy ouvertHote(hote->form2, &TForm2::ouvertureTerminee);
        QSignalSpy ouvertAmi(ami->form2, &TForm2::ouvertureTerminee);
        hote->programme().heberger(0); // a port the system picks
        const std::uint16_t port = hote->programme().distant.port();
        QVERIFY(port != 0);
        ami->programme().rejoindre(QStringLiteral("127.0.0.1"), port);
        QVERIFY(attendre([&] {
            return ouvertHote.count() == 1 && ouvertAmi.count() == 1 &&
                   hote->form2->etat() == TForm2::Etat::Repos &&
                   ami->form2->etat() == TForm2::Etat::Attente;
        }));
        QVERIFY(memePartie());
    }
    // The host's match, with its concession answered "Oui".
    void abandonnerIci(Banc& b) {
        b.fermerLesBoites = false;
        b.surMessage = [&b](const std::string&) {
            for (QAbstractButton* x : b.form2->boiteOuverte()->buttons())
                if (x->text() == QStringLiteral("Oui"))
                    QMetaObject::invokeMethod(x, &QAbstractButton::click, Qt::QueuedConnection);
        };
        QTest::mouseClick(b.form2->boutonAbandonner, Qt::LeftButton);
    }

private slots:
    void init() { brancher(); }
    void cleanup() {
        ami.reset();
        hote.reset();
    }

    // Each board says which side it plays and with whom; the host, Sud, opens.
    void lesDeuxCotes() {
        QCOMPARE(hote->form2->ligneCamp->text(),
                 QStringLiteral("Vous jouez Sud (Joueur 1) contre 127.0.0.1"));
        QCOMPARE(ami->form2->ligneCamp->text(),
                 QStringLiteral("Vous jouez Nord (Joueur 2) contre 127.0.0.1"));
        QVERIFY(hote->partie().joueur);
        // The friend presses while the host is to move: dropped.
        cliquer(*ami, 1, 3);
        QTest::qWait(100);
        QCOMPARE(ami->arbitre->session().coups().size(), std::size_t{0});
        QVERIFY(ami->messages.empty());
        // Moves of both sides, each seen on both boards.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(jouer(hote->partie().joueur ? *hote : *ami));
            QVERIFY(memePartie());
            QCOMPARE(hote->form2->PaintBox1->vue().partie, ami->form2->PaintBox1->vue().partie);
        }
        QCOMPARE(hote->arbitre->session().coups().size(), std::size_t{6});
    }

    // "Annuler" asks the friend: refused, nothing changes; accepted, both go back.
    void annulerDemandeLAccord() {
        QVERIFY(jouer(*hote));
        QVERIFY(hote->form2->boutonAnnuler->isEnabled());
        QVERIFY(!hote->form2->boutonRetablir->isEnabled());
        const Partie apres = hote->partie();

        QTest::mouseClick(hote->form2->boutonAnnuler, Qt::LeftButton);
        QVERIFY(repondre(*ami, QStringLiteral("Non")));
        QVERIFY(repondre(*hote, QStringLiteral("OK")));
        QCOMPARE(hote->partie(), apres);
        QVERIFY(memePartie());

        QTest::mouseClick(hote->form2->boutonAnnuler, Qt::LeftButton);
        QVERIFY(attendre([&] { return boiteReseau(*ami) != nullptr; }));
        QCOMPARE(boiteReseau(*ami)->text(),
                 QStringLiteral("Votre adversaire demande d'annuler son dernier coup. Accepter ?"));
        QVERIFY(repondre(*ami, QStringLiteral("Oui")));
        QVERIFY(attendre([&] {
            return hote->arbitre->session().coups().empty() &&
                   ami->arbitre->session().coups().empty() &&
                   hote->form2->etat() == TForm2::Etat::Repos;
        }));
        QVERIFY(memePartie());
        QCOMPARE(hote->partie().TableauJeu, positionInitiale());
    }

    // A concession ends the match for both and counts against a person "en réseau".
    void abandonPourLesDeux() {
        QVERIFY(jouer(*hote));
        QVERIFY(attendre([&] { return ami->form2->etat() == TForm2::Etat::Repos; }));
        ami->fermerLesBoites = false;
        ami->surMessage = [&](const std::string&) {
            for (QAbstractButton* x : ami->form2->boiteOuverte()->buttons())
                if (x->text() == QStringLiteral("Oui"))
                    QMetaObject::invokeMethod(x, &QAbstractButton::click, Qt::QueuedConnection);
        };
        QTest::mouseClick(ami->form2->boutonAbandonner, Qt::LeftButton);
        QVERIFY(attendre([&] { return !ami->form2->isVisible() && !hote->form2->isVisible(); }));
        QCOMPARE(hote->partie().issue, IssuePartie::AbandonNord);
        QCOMPARE(ami->partie().issue, IssuePartie::AbandonNord);
        QVERIFY(repondre(*hote, QStringLiteral("OK")));
        const Adversaire reseau{false, 0, 0, true};
        QCOMPARE(hote->programme().souvenirs.statistiques().bilans.at(reseau).partiesGagnees, 1);
        QCOMPARE(ami->programme().souvenirs.statistiques().bilans.at(reseau).partiesPerdues, 1);
    }

    // A press on the friend's turn is said under the board; conceding stays possible then.
    void surLeTourDeLAutre() {
        cliquer(*ami, 1, 3);
        QVERIFY(attendre(
            [&] { return ami->form2->ligneConseil->text() == texteAuTourDeLAdversaire(); }));
        QVERIFY(ami->form2->boutonAbandonner->isEnabled());
        QCOMPARE(ami->form2->ligneConseil->text(),
                 QStringLiteral("C'est à votre adversaire de jouer."));
        QVERIFY(jouer(*hote));
        // The match moved on: said no more.
        QVERIFY(ami->form2->ligneConseil->text().isEmpty());
        QVERIFY(hote->form2->boutonAbandonner->isEnabled());
    }

    // The friend sees the length the host chose.
    void laLongueurChoisieParLHote() {
        cleanup();
        brancher(1); // "En 3 manches gagnées"
        QCOMPARE(ami->arbitre->session().reglages().manchesPourGagner, 3);
        for (Banc* b : {hote.get(), ami.get()})
            QCOMPARE(b->form2->ligneConseil->text(), QStringLiteral("Partie en 3 manches gagnées"));
    }

    // The asker sees its request wait; the question says the reply goes too; a concession
    // meanwhile closes the question by itself, and says what happened once.
    void uneQuestionQuiNeTientPlus() {
        QVERIFY(jouer(*hote));
        QVERIFY(jouer(*ami));
        QTest::mouseClick(hote->form2->boutonAnnuler, Qt::LeftButton);
        QVERIFY(attendre([&] { return ami->programme().avis.question() != nullptr; }));
        QCOMPARE(ami->programme().avis.question()->text(),
                 QStringLiteral("Votre adversaire demande d'annuler son dernier coup, et votre "
                                "réponse avec lui. Accepter ?"));
        QCOMPARE(hote->form2->ligneConseil->text(),
                 QStringLiteral("Votre demande d'annulation attend la réponse de votre "
                                "adversaire…"));
        QVERIFY(!ami->programme().avis.question()->isModal());
        abandonnerIci(*hote);
        QVERIFY(attendre([&] { return !ami->form2->isVisible(); }));
        QVERIFY(attendre([&] { return ami->programme().avis.question() == nullptr; }));
        QVERIFY(attendre([&] { return ami->programme().avis.avis() != nullptr; }));
        QCOMPARE(ami->programme().avis.avis()->text(),
                 QStringLiteral("Votre adversaire a abandonné la partie."));
        QCOMPARE(ami->partie().issue, IssuePartie::AbandonSud);
        QCOMPARE(ami->partie(), hote->partie());
    }

    // While it hosts, nothing joins another match, and what a stranger does says nothing where
    // the person's own joining would.
    void rienNeRejointEnHebergeant() {
        cleanup();
        Banc b(3);
        b.form1->show();
        b.programme().ouvrirReseau();
        b.programme().heberger(0);
        TFormReseau* d = b.programme().fenetreReseau;
        QVERIFY(d->heberge());
        QVERIFY(!d->champAdresse->isEnabled());
        QVERIFY(!d->listeHotes->isEnabled());
        QVERIFY(!d->boutonRejoindre->isEnabled());
        // Return in the address field, as a person would press it.
        d->rejoindreA(QStringLiteral("127.0.0.1:1"));
        QVERIFY(b.programme().distant.hote() && b.programme().distant.hote()->ecoute());
        QVERIFY(d->etatInvite->text().isEmpty());
        QTcpSocket etranger;
        etranger.connectToHost(QStringLiteral("127.0.0.1"), b.programme().distant.port());
        QVERIFY(etranger.waitForConnected(5'000));
        etranger.write("\x01 pas un salut\n");
        etranger.flush();
        QVERIFY(attendre([&] { return etranger.state() == QAbstractSocket::UnconnectedState; }));
        QTest::qWait(100);
        QVERIFY(d->etatInvite->text().isEmpty());
        QVERIFY(!b.programme().avis.avis());
        QVERIFY(b.programme().distant.hote()->ecoute());
    }

    // The friend's program stops as a crash stops it, the host's board still up: started again
    // on what it kept on disk at that moment, "Oui" resumes the match over the network, every
    // move there, and play goes on on both boards.
    void reprisesApresUnPlantage() {
        for (int i = 0; i < 5; ++i) QVERIFY(jouer(hote->partie().joueur ? *hote : *ami));
        const std::vector<CoupEnregistre> coups(hote->arbitre->session().coups().begin(),
                                                hote->arbitre->session().coups().end());
        // What the friend's disk holds when it is killed.
        auto copie = std::make_shared<Memoire>();
        QVERIFY(attendre([&] {
            QFile f(ami->memoire()->dossier.filePath(QStringLiteral("donnees/partie.json")));
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"reseau\"");
        }));
        ami->programme().souvenirs.attendre();
        for (const QString& chemin :
             {QStringLiteral("donnees/partie.json"), QStringLiteral("config/nolvara.conf")}) {
            QDir().mkpath(QFileInfo(copie->dossier.filePath(chemin)).path());
            QVERIFY(QFile::copy(ami->memoire()->dossier.filePath(chemin),
                                copie->dossier.filePath(chemin)));
        }
        ami->programme().distant.connexion()->socket()->abort();
        ami.reset();
        QVERIFY(attendre(
            [&] { return hote->programme().distant.etat() == JoueurDistant::Etat::Rupture; }));
        QVERIFY(!hote->programme().avis.avis()); // a lost connection brings no box
        // Nothing can be asked of a friend who cannot hear: the button says so at once.
        QVERIFY(!hote->form2->boutonAnnuler->isEnabled());
        QCOMPARE(hote->form2->ligneCamp->text(),
                 QStringLiteral("Vous jouez Sud (Joueur 1) contre 127.0.0.1, en attente de votre "
                                "adversaire"));

        ami = std::make_unique<Banc>(2, copie);
        QVERIFY(attendre([&] { return ami->form1->offre() != nullptr; }));
        for (QAbstractButton* x : ami->form1->offre()->buttons())
            if (x->text() == QStringLiteral("Oui")) x->click();
        QVERIFY(attendre(
            [&] {
                return hote->programme().distant.etat() == JoueurDistant::Etat::EnJeu &&
                       ami->programme().distant.etat() == JoueurDistant::Etat::EnJeu;
            },
            20'000));
        QVERIFY(std::ranges::equal(ami->arbitre->session().coups(), coups));
        QVERIFY(memePartie());
        QCOMPARE(ami->form2->ligneCamp->text(),
                 QStringLiteral("Vous jouez Nord (Joueur 2) contre 127.0.0.1"));
        for (int i = 0; i < 2; ++i) QVERIFY(jouer(hote->partie().joueur ? *hote : *ami));
        QVERIFY(memePartie());
        QVERIFY(!hote->programme().avis.avis());
        QVERIFY(!ami->programme().avis.avis());
    }

    // Names heard on the network cannot pretend: no line breaks, no turning round, no padding
    // that pushes the address out of view, no fake address that passes for the real one.
    void lesNomsEntendus() {
        using reseau::HoteEntendu;
        const QHostAddress a(QStringLiteral("192.168.1.7"));
        const QList<HoteEntendu> hotes{
            {a, 47731, QStringLiteral("Salon\u2028Cuisine"), QStringLiteral("p1"), 0, true, true},
            {a, 47732, QStringLiteral("\u202eEVIL"), QStringLiteral("p2"), 0, false, true},
            {a, 47733, QString(64, QLatin1Char(' ')) + QStringLiteral("Alice"),
             QStringLiteral("p3"), 0, false, true},
            {a, 47734, QStringLiteral("Alice (10.0.0.9:47731)"), QStringLiteral("p4"), 0, false,
             true},
            {QHostAddress(QStringLiteral("fd00::2")), 47735, QStringLiteral("\u200b\u200b"),
             QStringLiteral("p5"), 0, false, true},
            {a, 47736, QStringLiteral("moi"), QStringLiteral("la-mienne"), 0, true, true},
        };
        const ListeHotes l = listeDesHotes(hotes, QStringLiteral("la-mienne"));
        QCOMPARE(l.lignes.size(), std::size_t{5});
        QCOMPARE(l.lignes[0].nom, QStringLiteral("SalonCuisine"));
        QCOMPARE(l.lignes[0].adresse, QStringLiteral("192.168.1.7:47731"));
        QCOMPARE(l.lignes[1].nom, QStringLiteral("EVIL"));
        QCOMPARE(l.lignes[2].nom, QStringLiteral("Alice"));
        QCOMPARE(l.lignes[3].nom, QStringLiteral("Alice (10.0.0.9:47731)"));
        QCOMPARE(l.lignes[3].adresse, QStringLiteral("192.168.1.7:47734"));
        QCOMPARE(l.lignes[4].nom, QString());
        QCOMPARE(l.lignes[4].adresse, QStringLiteral("[fd00::2]:47735"));
        for (const LigneHote& x : l.lignes) QVERIFY(!x.nom.contains(QChar(0x2028)));
        // Past the list's length, counted.
        QList<HoteEntendu> beaucoup;
        for (int i = 0; i < 65; ++i)
            beaucoup.push_back({a, static_cast<quint16>(40000 + i), QStringLiteral("h"),
                                QString::number(i), 0, false, true});
        const ListeHotes m = listeDesHotes(beaucoup, {});
        QCOMPARE(static_cast<int>(m.lignes.size()), kHotesAffichesMax);
        QCOMPARE(m.masques, 65 - kHotesAffichesMax);
    }
};

QTEST_MAIN(TestReseau)
#include "test_reseau.moc"
