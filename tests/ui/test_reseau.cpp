// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs over loopback in one process, as two players see them: the host's board and the
// friend's show the same match; a press while the friend is to move is dropped; "Annuler" asks
// the friend, who accepts or refuses; a concession ends the match on both boards and counts
// against a person "en réseau".
#include "banc.h"

#include "joueurs/distant.h"
#include "ui/reseau.h"

#include <QCheckBox>
#include <QPushButton>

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

private slots:
    void init() {
        hote = std::make_unique<Banc>(1);
        ami = std::make_unique<Banc>(2);
        for (Banc* b : {hote.get(), ami.get()}) {
            b->form1->show();
            QTest::mouseClick(b->form1->caseSouvenir, Qt::LeftButton);
        }
        hote->programme().heberger(0); // a port the system picks
        const std::uint16_t port = hote->programme().distant.port();
        QVERIFY(port != 0);
        ami->programme().rejoindre(QStringLiteral("127.0.0.1"), port);
        QVERIFY(attendre([&] {
            return hote->form2->etat() == TForm2::Etat::Repos &&
                   ami->form2->etat() == TForm2::Etat::Attente;
        }));
        QVERIFY(memePartie());
    }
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
};

QTEST_MAIN(TestReseau)
#include "test_reseau.moc"
